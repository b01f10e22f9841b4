/*
 * Draws the display units' buttons, label boxes and shapes without a flight deck and looks up
 * texts, fills and strokes in the recorded picture. Places are matched exactly, so a change of one
 * unit in a shape's layout fails here. Most expected places follow from the one key rectangle that
 * the button and label tests share.
 */
#include "displays/units/buttons.h"

#include <gtest/gtest.h>

#include "displays/drawn_picture.h"
#include "displays/units/shapes.h"

namespace k40::deck {
namespace {

constexpr Color kWhite{222, 230, 233};
constexpr Color kAmber{233, 183, 62};
constexpr Rect kKey{10, 20, 43, 20};

// The look's amber is a request that the label can overrule: it colours ELEC but leaves CTR ON and
// Cancel white. Places depend on the text itself and not on its length alone, as ELEC and SEND
// differ. The 300 letters fall back to the key's corner plus one, {11, 21}, and must be drawn
// whole for Find to match them.
TEST(MfdButton, PlacesAndColoursItsLabel) {
  const struct {
    std::string label;
    MfdButtonLook look;
    Point at;
    double size;
    Color color;
  } cases[] = {
      {"ELEC", {.amber = true}, {17, 27}, 9, kAmber},
      {"elec", {}, {17, 27}, 9, kWhite},
      {"CTR ON", {.amber = true}, {21, 22}, 9, kWhite},
      {"Cancel", {.amber = true, .compact = true}, {11, 26}, 8, kWhite},
      {"CANCEL", {}, {11, 21}, 9, kWhite},
      {"SEND", {}, {16, 26}, 9, kWhite},
      {"SEND", {.compact = true}, {14, 23}, 9, kWhite},
      {"+", {}, {26, 26}, 12, kWhite},
      {std::string(300, 'X'), {}, {11, 21}, 9, kWhite},
  };
  for (const auto& c : cases) {
    const auto label =
        DrawnPicture([&](Canvas& canvas) { DrawMfdButton(canvas, kKey, c.label, c.look); }).Find(c.label);
    EXPECT_EQ(label.at, c.at) << c.label;
    EXPECT_EQ(label.size, c.size) << c.label;
    EXPECT_EQ(label.color, c.color) << c.label;
  }
}

TEST(MfdButton, SinksAndTurnsGreenWhenSelected) {
  const DrawnPicture raised([](Canvas& canvas) { DrawMfdButton(canvas, kKey); });
  const DrawnPicture pressed([](Canvas& canvas) { DrawMfdButton(canvas, kKey, "", {.selected = true}); });
  // The face is the key moved by one unit each way: 10 + 1 and 20 + 1, to 10 + 43 + 1 = 54 and 20
  // + 20 + 1 = 41.
  EXPECT_EQ(raised.FillThrough({{11, 21}, {54, 41}}), (Color{82, 82, 82}));
  EXPECT_EQ(raised.FillThrough({{9, 19}}), (Color{161, 161, 161}));
  EXPECT_EQ(pressed.FillThrough({{11, 21}, {54, 41}}), (Color{0, 200, 0}));
  EXPECT_EQ(pressed.FillThrough({{9, 19}}), (Color{42, 42, 42}));
}

TEST(MfdLabelBox, AnEntryIgnoresTheHeadingPlaces) {
  const DrawnPicture heading([](Canvas& canvas) { DrawMfdLabelBox(canvas, kKey, "STAT"); });
  const DrawnPicture entry([](Canvas& canvas) { DrawMfdLabelBox(canvas, kKey, "STAT", LabelBoxText::Entry); });
  EXPECT_EQ(heading.TextAt({19, 25}), "STAT");
  EXPECT_EQ(entry.TextAt({10, 23}), "STAT");
}

TEST(Shapes, ACapsuleKeepsItsColoursWhileOtherShapesDim) {
  // Half brightness takes the box's white from 222, 230, 233 to 111, 115, 116, with the fraction
  // dropped.
  config.DisplayUnitBrightness = 0.5;
  const DrawnPicture picture([](Canvas& canvas) {
    DrawCapsuleFrame(canvas, {30, 100, 50, 20}, nominal::kWhite, CapsuleFill::Green);
    DrawChamferedBox(canvas, {10, 20, 30, 40}, White());
  });
  // The capsule's ends reach 6 units past its rectangle on either side: 30 - 6 = 24 and 80 + 6 =
  // 86.
  EXPECT_EQ(picture.FillThrough({{24, 100}, {86, 120}}), (Color{20, 200, 20}));
  EXPECT_EQ(picture.PenThrough({{30, 120}, {80, 120}}), Pen(kWhite, 2));
  EXPECT_EQ(picture.PenThrough({{11, 20}, {40, 59}}), Pen(Color{111, 115, 116}));
  EXPECT_FALSE(picture.FillThrough({{11, 20}}));
}

}  // namespace
}  // namespace k40::deck
