/*
 * Checks the two-way mapping between content codes and pairs of half formats, then sets unit modes
 * and reads back what gets drawn. The drawing tests start the flight deck, write a mode into the
 * shared display state and inspect a DrawnPicture by coordinates, colour and text.
 */
#include <gtest/gtest.h>

#include "common/config.h"
#include "displays/drawn_picture.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using enum DuFormat;
class Composition : public FlightDeck {
  void SetUp() override { Start(); }
};

TEST(ContentCode, NamesTheFormatsOfBothHalves) {
  const std::pair<DuContentCode, DuLayout> cases[] = {
      {1, {Aux, Pfd}},     {2, {Pfd, Aux}},    {3, {Cdu, Cdu}},   {6, {Cdu, Eicas}}, {29, {Eicas, Comm}},
      {30, {Eicas, Info}}, {34, {Info, Cdu}},  {47, {Nd, Nd}},    {65, {Sys, Sys}},  {80, {Pfd, Cdu}},
      {87, {Pfd, Sys}},    {88, {Eicas, Pfd}}, {92, {Info, Pfd}}, {95, {Sys, Pfd}},
  };
  for (const auto& [code, layout] : cases) {
    EXPECT_EQ(LayoutOfContent(code), layout) << code;
    EXPECT_EQ(ContentOfLayout(layout), code);
  }
  for (const DuContentCode code : {-1, 0, 66, 79, 96, 201}) EXPECT_EQ(LayoutOfContent(code), DuLayout{}) << code;
  EXPECT_FALSE(ContentOfLayout({Eicas, Eicas}));
}

TEST_F(Composition, EveryCodeDrawsOnEveryUnitWithItsDivider) {
  for (const DisplayUnit unit : kDisplayUnits) {
    // The range runs past both ends of the known codes. A code without a layout, such as 0 or 66,
    // must still draw its divider; 47 and 200 are the exceptions. Codes 1 and 2 move it to 181 and
    // 381.
    for (DuContentCode code = -1; code <= 201; ++code) {
      display_units.Content(unit) = code;
      const int x = code == 1 ? 181 : code == 2 ? 381 : 281;
      const bool divided = DrawnPicture(unit).FillThrough({{x, 0}, {x + 3, 425}}) == Color{82, 82, 82};
      EXPECT_EQ(divided, code != 47 && code != 200) << code;
    }
  }
}

TEST_F(Composition, ThePromptStandsInEachHalfAndNeverDims) {
  config.DisplayUnitBrightness = 0.5;
  display_units.du_lower_mode = 56;
  const DrawnPicture picture(DisplayUnit::Lower);
  EXPECT_EQ(picture.TextAt({100, 190}), "SELECT MFD");
  EXPECT_EQ(picture.TextAt({382, 190}), "SELECT MFD");
  EXPECT_EQ(picture.Find("SELECT MFD").color, (Color{222, 230, 233}));
  // Half brightness takes the divider from 82 to 41, while the prompt above keeps its full colour.
  EXPECT_EQ(picture.FillThrough({{281, 0}, {284, 425}}), (Color{41, 41, 41}));
}

TEST_F(Composition, AnUnpreparedChartLeavesTheUnitBlack) {
  display_units.du_capt_outb_mode = kEfbChartContent;
  EXPECT_TRUE(DrawnPicture(DisplayUnit::CaptOutboard).Labels().empty());
}

}  // namespace
}  // namespace k40::deck
