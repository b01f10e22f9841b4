/*
 * Draws each canvas feature into a recording, turns the recording into pixels with the rasteriser,
 * and checks single points of the picture. The table of features drives the first test: each entry
 * is drawn in its own 100-unit cell, then its points are looked up relative to that cell's corner.
 * The later tests check blending, the extent of text, and arc outlines, the last of these on path
 * vertices without any pixels. A new feature needs a table entry alone, since the grid grows with
 * the table.
 */
#include "support/canvas.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <thread>

#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "host/gauges/rasteriser.h"

namespace k40 {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kWhite{255, 255, 255};
constexpr int kCell = 100;

// Each feature is drawn in a cell of its own, and probed at points that it must and must not cover.
struct Feature {
  const char* name;
  void (*draw)(Canvas&);
  std::vector<Point> red;
  std::vector<Point> empty;
};

// The 1 by 1 recording is stretched over all 8 by 8 pixels, so the image is red throughout.
std::shared_ptr<sim::Image> RedSquare() {
  auto image = std::make_shared<sim::Image>(Size{8, 8});
  Canvas canvas;
  canvas.Begin({1, 1});
  canvas.Clear(kRed);
  sim::Rasterise(canvas.recording(), *image, {0, 0, 8, 8});
  return image;
}

const Feature kFeatures[] = {
    {"line",
     [](Canvas& c) {
       // A pen 6 wide covers y from 47 to 53, so 48 is painted and 54 is not. The point at x = 92
       // checks that the line stops at its end.
       c.Line({10, 50}, {90, 50}, {kRed, 6});
     },
     {{50, 48}},
     {{50, 54}, {92, 50}}},
    {"dashes",
     [](Canvas& c) {
       // One dash must reach past x = 20, leave a gap at 24, and the next must have begun by 27.
       c.Line({10, 50}, {90, 50}, {kRed, 4, kDashed});
     },
     {{20, 50}, {27, 50}},
     {{24, 50}}},
    {"tiny dashes",
     [](Canvas& c) {
       // A pattern this short would need billions of dashes over 80 units. The entry shows that
       // drawing still comes to an end and stays near the line.
       c.Line({10, 50}, {90, 50}, {kRed, 4, {1e-9F, 0}});
     },
     {},
     {{50, 60}}},
    {"edge lines",
     [](Canvas& c) {
       Pen pen{kRed, 20};
       // The edge is a fraction of the width: 0.2 of 20 paints 4 units along either side, y 40 to
       // 44 and 56 to 60, and leaves the middle open.
       pen.edge = 0.2;
       c.Line({10, 50}, {90, 50}, pen);
     },
     {{50, 41}, {50, 58}},
     {{50, 50}}},
    {"edge lines ending inside a pixel",
     [](Canvas& c) {
       Pen pen{kRed, 20};
       pen.edge = 0.2;
       // The ends fall halfway through pixels 10 and 60, where a stray sliver of cover would close
       // the hollow middle.
       c.Line({10.5, 50}, {60.5, 50}, pen);
     },
     {{30, 41}},
     {{10, 50}, {60, 50}}},
    {"even-odd star",
     [](Canvas& c) {
       // The outline winds twice round the central pentagon, so the even-odd rule leaves it empty,
       // where a nonzero rule would fill it.
       c.FillPolygon({{50, 5}, {77, 88}, {6, 36}, {94, 36}, {23, 88}}, kRed);
     },
     {{50, 20}},
     {{50, 50}}},
    {"ellipse",
     [](Canvas& c) {
       c.FillEllipse({10, 30, 80, 40}, kRed);
     },
     {{13, 50}},
     {{15, 33}}},
    {"clockwise arc",
     [](Canvas& c) {
       // Angles start at the right and grow clockwise, as y runs downwards: 45 degrees on a radius
       // of 40 is (78, 78).
       c.Arc({10, 10, 80, 80}, 0, 90, {kRed, 6});
     },
     {{78, 78}},
     {{78, 22}}},
    {"negative sweep",
     [](Canvas& c) {
       c.FillPie({10, 10, 80, 80}, 0, -90, kRed);
     },
     {{70, 30}},
     {{70, 70}}},
    {"pie of an ellipse",
     [](Canvas& c) {
       // Angles are true directions from the centre, not the ellipse's own parameter. The point
       // (68, 64) lies at about 38 degrees and is inside, (64, 68) at about 52 and is outside; a
       // parametric 45 would end near 27 degrees and miss both.
       c.FillPie({2, 25, 96, 50}, 0, 45, kRed);
     },
     {{68, 64}},
     {{64, 68}}},
    {"spline",
     [](Canvas& c) {
       // The straight chord passes x = 30 at y = 50, so paint at y = 42 shows that the curve bows
       // outwards between its points.
       c.Spline({{10, 80}, {50, 20}, {90, 80}}, {kRed, 5});
     },
     {{50, 20}, {30, 42}},
     {{50, 80}}},
    {"closed spline",
     [](Canvas& c) {
       c.FillClosedSpline({{25, 25}, {75, 25}, {75, 75}, {25, 75}}, kRed);
     },
     {{50, 21}},
     {{50, 16}}},
    {"path",
     [](Canvas& c) {
       // Both figures belong to one path, so the ellipse is a hole in the rectangle.
       c.Fill(Path().RoundedRectangle({10, 10, 80, 80}, 20).Ellipse({40, 40, 20, 20}), kRed);
     },
     {{20, 50}},
     {{50, 50}, {12, 12}}},
    {"turn and uneven scale",
     [](Canvas& c) {
       c.Translate({50, 50});
       c.Rotate(90);
       // The last transform acts first: the rectangle is stretched to 40 long, then turned to
       // point down, and covers x 45 to 55 and y 50 to 90. In the opposite order it would be 40
       // wide and miss (50, 85).
       c.Scale(4, 1);
       c.FillRectangle({0, -5, 10, 10}, kRed);
     },
     {{50, 85}},
     {{50, 45}, {60, 70}}},
    {"clips stay put",
     [](Canvas& c) {
       c.Clip({10, 10, 50, 80});
       c.ClipOut(Path().Ellipse({20, 40, 20, 20}));
       // Clips keep the coordinates in force when they were set. Had they moved by 30 too, (15,
       // 15) would be empty.
       c.Translate({30, 0});
       c.FillRectangle({-30, 0, 100, 100}, kRed);
     },
     {{15, 15}},
     {{30, 50}, {70, 50}}},
    {"batches",
     [](Canvas& c) {
       // The boxes overlap from 20 to 40, and the overlap must be painted, not cancelled as within
       // a single even-odd path.
       const Rect boxes[] = {{10, 10, 30, 30}, {20, 20, 30, 30}};
       c.FillRectangles(boxes, kRed);
       c.Translate({45, 45});
       c.FillEllipses(boxes, kRed);
     },
     {{30, 30}, {75, 75}},
     {{45, 15}, {56, 56}}},
    {"image",
     [](Canvas& c) {
       c.Image(RedSquare(), {20, 20, 60, 60});
     },
     {{50, 50}},
     {{10, 10}}},
    {"bad numbers",
     [](Canvas& c) {
       c.Line({std::numeric_limits<double>::quiet_NaN(), 0}, {1e30, 50}, kGreen);
       {
         // The scope ends the zero scale before the red rectangle, which must appear in spite of
         // all the unusable input ahead of it.
         const auto scope = c.Save();
         c.Scale(0, 0);
         c.Text("X", {0, 0}, {kGreen});
       }
       c.FillRectangle({40, 40, 20, 20}, kRed);
     },
     {{50, 50}},
     {}},
    {"hatch",
     [](Canvas& c) {
       c.FillRectangle({8, 8, 80, 80}, {kGreen, Pattern::WideHatchUp, kRed});
     },
     {{19, 16}},
     {}},
    {"gradient",
     [](Canvas& c) {
       c.FillRectangle({10, 10, 80, 80}, {kRed, Pattern::Gradient, kGreen});
     },
     {},
     {{5, 5}}},
    {"texts",
     [](Canvas& c) {
       // Leading spaces keep their width, so (10, 8) stays empty.
       c.Text("  15\xB0\nTWO", {0, 0}, {kWhite, 15.5});
       c.TextInBox("right", {0, 40, 100, 20}, {kWhite, 14, true, "Arial"}, Align::Right);
       c.RotateAbout({50, 80}, -15);
       c.CentredText("12 34", {50, 80}, {kWhite, 24, false, "Quartz"});
     },
     {},
     {{10, 8}, {20, 48}}},
};

sim::Image Rasterised(const Canvas& canvas) {
  const Size size = canvas.recording().size;
  sim::Image image(size);
  sim::Rasterise(canvas.recording(), image, {0, 0, size.width, size.height});
  return image;
}

// The box round all that was painted.
Rect Ink(const sim::Image& image) {
  // The sides start crossed, so the first inked pixel sets all four. Right and bottom are one past
  // the last inked pixel.
  int left = kCell, top = kCell, right = 0, bottom = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (image.PixelAt(x, y).a < 100) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  return Rect::Between({left, top}, {right, bottom});
}

TEST(Canvas, EveryFeatureCoversWhatItShould) {
  K40_NEEDS_PIXELS();
  constexpr int kColumns = 5;
  // Index 7 gives column 2, row 1, and so the corner (200, 100).
  const auto corner = [](int index) { return Point{index % kColumns * kCell, index / kColumns * kCell}; };
  Canvas canvas;
  constexpr int kRows = (std::ssize(kFeatures) + kColumns - 1) / kColumns;
  canvas.Begin({kColumns * kCell, kRows * kCell});
  for (int index = 0; const Feature& feature : kFeatures) {
    // Restores transform and clips after each feature; otherwise the offsets would add up from
    // cell to cell.
    const auto scope = canvas.Save();
    canvas.Translate(corner(index++));
    feature.draw(canvas);
  }
  const sim::Image image = Rasterised(canvas);
  EXPECT_TRUE(image.SavePng(testing::TempDir() + "k40-canvas-features.png"));  // to look at

  for (int index = 0; const Feature& feature : kFeatures) {
    // The index advances once, when the lambda is made, and not at each probe.
    const auto pixel = [&, origin = corner(index++)](Point p) { return image.PixelAt(origin.x + p.x, origin.y + p.y); };
    for (const Point p : feature.red) EXPECT_EQ(pixel(p), kRed) << feature.name << " at " << p.x << "," << p.y;
    for (const Point p : feature.empty) EXPECT_EQ(pixel(p).a, 0) << feature.name << " at " << p.x << "," << p.y;
  }
}

TEST(Canvas, TranslucentFillsBlend) {
  K40_NEEDS_PIXELS();
  Canvas canvas;
  canvas.Begin({4, 4});
  canvas.Clear(kRed);
  // An alpha of 51 is a fifth: red falls to 204 and green rises to 51.
  canvas.FillRectangle({0, 0, 4, 4}, kGreen.WithAlpha(51));
  EXPECT_EQ(Rasterised(canvas).PixelAt(1, 1), (Color{204, 51, 0}));
}

TEST(Canvas, TextTakesSixUnitsACharacterAtTenInAnyUnknownFamily) {
  K40_NEEDS_PIXELS();
  for (const char* family : {"", "No Such Font"}) {
    Canvas canvas;
    canvas.Begin({kCell, kCell});
    // Ten characters of 6 units advance 60, which puts the ink between about 22 and 81.
    canvas.Text("HHHHHHHHHH", {20, 30}, {kWhite, 10, true, family});
    const Rect ink = Ink(Rasterised(canvas));
    EXPECT_NEAR(ink.x, 22, 1);
    EXPECT_NEAR(ink.Right(), 81, 1);
    EXPECT_NEAR(ink.y, 32, 1);
    EXPECT_NEAR(ink.Bottom(), 39, 1);
  }
}

// More arcs than are kept between calls, each differing from another in one thing alone, drawn in turn and then again
// in the opposite order: each outline is the one that a thread of its own draws the first time, and runs from the
// start angle to the end angle over its ellipse.
TEST(Canvas, ArcsKeepTheirShapeWhateverWasDrawnBefore) {
  struct Case {
    Rect box;
    double start, sweep;
  };
  std::vector<Case> cases;
  for (const double width : {6, 9}) {
    for (const double height : {6, 12}) {
      for (const double start : {0, 90}) {
        for (const double sweep : {360, -75}) cases.push_back({{20, 5, width, height}, start, sweep});
      }
    }
  }
  const auto outline = [](const Case& arc) { return Path().Arc(arc.box, arc.start, arc.sweep).vertices(); };
  std::vector<std::vector<Vertex>> alone;
  // Joining at once keeps the outlines in the order of the cases and needs no lock.
  for (const Case& arc : cases) std::thread([&] { alone.push_back(outline(arc)); }).join();

  const auto direction = [](const Case& arc, Point p) {
    const Point from_centre = p - arc.box.Centre();
    return std::atan2(from_centre.y, from_centre.x) * 180 / std::numbers::pi;
  };
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::size_t which = round == 0 ? i : cases.size() - 1 - i;
      const Case& arc = cases[which];
      const std::vector<Vertex> drawn = outline(arc);
      EXPECT_EQ(drawn, alone[which]) << which;
      // Stops the test before front and back are read from an empty outline.
      ASSERT_GE(drawn.size(), 4U);
      // The remainder folds whole turns away, so a sweep of 360 may end in the direction where it
      // started.
      EXPECT_NEAR(std::remainder(direction(arc, drawn.front().at) - arc.start, 360), 0, 1e-6) << which;
      EXPECT_NEAR(std::remainder(direction(arc, drawn.back().at) - arc.start - arc.sweep, 360), 0, 1e-6) << which;
    }
  }
}

}  // namespace
}  // namespace k40
