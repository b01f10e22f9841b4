#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture/what_is_drawn.h"
#include "support/canvas.h"

namespace k40 {
namespace {

// Some of everything: each kind of command and of move, scopes within scopes, a style that the drawing before it used
// last, a text of two lines in a font of its own, and an empty run of boxes.
void DrawEverything(Canvas& canvas) {
  const Pen pen{Color{1, 2, 3}, 2, kDashed};
  canvas.Line({0, 0}, {10, 5}, pen);
  {
    const auto scope = canvas.Save();
    canvas.Translate({7.25, -3.5});
    canvas.Rotate(33.3);
    canvas.Clip(Rect{-20, -20, 40, 40});
    canvas.Polygon({{0, 0}, {4, 1}, {2, 6}}, Pen(Color{9, 9, 9}));
    {
      const auto inner = canvas.Save();
      canvas.Scale(1.5, 0.75);
      canvas.RotateAbout({3, 4}, -71.9);
      canvas.Spline({{0, 0}, {5, 5}, {10, 0}}, pen);
      canvas.Text("TWO\nLINES", {1, 2}, {Color{200, 10, 10}, 9, true, "Courier New"});
    }
    canvas.FillEllipses(std::vector<Rect>{{1, 1, 3, 3}, {5, 5, 2, 2}}, Color{0, 255, 0});
    canvas.FillRectangles({}, Color{4, 4, 4});
    canvas.ClipOut(Rect{0, 0, 2, 2});
    canvas.Arc({-5, -5, 10, 10}, 30, 120, pen);
  }
  canvas.CentredText("MID", {3, 3}, {Color{5, 5, 5}});
  canvas.SetTransform({2, 0, 0, 2, 1, 1});
  canvas.FillRectangle({0, 0, 1, 1}, Color{6, 6, 6});
}

void DrawBefore(Canvas& canvas) {
  canvas.Begin({100, 100});
  canvas.Text("BEFORE", {0, 0}, {Color{7, 7, 7}});
  canvas.Line({1, 1}, {2, 2}, Pen{Color{1, 2, 3}, 2, kDashed});
}

// The part, kept from a canvas where it was drawn elsewhere, and drawn again from each of these transforms.
TEST(CanvasPart, DrawnAgainRecordsWhatDrawingItThereWould) {
  Canvas source;
  DrawBefore(source);
  source.Translate({40, 40});
  source.StartPart();
  DrawEverything(source);
  CanvasPart part;
  source.EndPart(part);

  const Transform kEntries[] = {{}, {1, 0, 0, 1, 182.5, -3}, {0.8, 0.6, -0.6, 0.8, 13, 17}};
  for (const Transform& entry : kEntries) {
    Canvas direct;
    DrawBefore(direct);
    direct.SetTransform(entry);
    DrawEverything(direct);

    Canvas again;
    DrawBefore(again);
    again.SetTransform(entry);
    again.DrawPart(part);
    EXPECT_EQ(WhatIsDrawn(again.recording()), WhatIsDrawn(direct.recording())) << entry.x0;
    EXPECT_EQ(again.recording().transforms, direct.recording().transforms) << entry.x0;
    EXPECT_EQ(again.transform(), direct.transform()) << entry.x0;
  }
}

}  // namespace
}  // namespace k40
