/*
 * Drives the navigation display and reads back what it drew. The route test works a started flight
 * deck through the CDU, while the others write the global state by hand and call single drawing
 * functions into a recorded picture. Their lambdas draw afresh at each call, so a check sees the
 * state as it is at that moment.
 */
#include "cdu/state.h"
#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/drawn_picture.h"
#include "displays/nd/display.h"
#include "displays/nd/state.h"
#include "displays/palette.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using NdWindow = FlightDeck;

TEST_F(NdWindow, ShowsARouteFromItsEntryOn) {
  Start();
  EXPECT_TRUE(ShowsAll("du3", {"TRK", "MAG", "RANGE", "------"}));
  Cdu("RTE KSEAKPDX 3R");
  Cdu("6R EXEC");
  Wait(1);
  EXPECT_EQ(ColorOf("du3", "ALDER"), Magenta());
}

TEST(NdAlignment, FlagsTheTrackAndCountsDownInPlaceOfTheRose) {
  const auto draw = [] {
    return DrawnPicture([](Canvas& canvas) {
      for (const auto part : {DrawNdMap, DrawNdDataBlocks}) {
        const auto scope = canvas.Save();
        part(canvas, {DisplayUnit::CaptInboard, Half::Left});
      }
    });
  };
  flight.on_ground = true;
  flight.mag_track = 80;
  irs.left.align_timer.Start(SimSeconds(10));
  irs.right.align_timer.Start(SimSeconds(8.5));
  EXPECT_EQ(draw().Find("TRK").color, Amber());
  // The 8 comes from the right unit's 8.5, without its fraction, and not from the left unit's 10.
  EXPECT_EQ(draw().TextAt({1, 55}), "8");
  EXPECT_FALSE(draw().Has("12"));

  // One aligned unit is enough to bring the rose back. Its labels count tens of degrees round the
  // track of 080: 5 to 12 are in view, 36 and 18 lie too far aside.
  irs.left.aligned = true;
  for (const char* text : {"080", "12", "6", "10", "5"}) EXPECT_TRUE(draw().Has(text)) << text;
  for (const char* text : {"TIME TO", "36", "18"}) EXPECT_FALSE(draw().Has(text)) << text;
}

TEST(NdKeyFrames, EachHalfOfTheLowerUnitFollowsItsOwnMenu) {
  const auto second_line_framed = [] {
    const DrawnPicture picture([](Canvas& canvas) { DrawNdFrame(canvas, {DisplayUnit::Lower, Half::Right}); });
    return picture.PenThrough({{215, 58}, {277, 74}}).has_value();
  };
  // The cursor's 513 counts across the whole unit, the frame's 215 to 277 from the right half's
  // own edge.
  display_units.l_rel = {513, 74};
  nd_settings[Side::Capt].nd_menu = true;
  EXPECT_FALSE(second_line_framed());
  nd_settings[Side::Fo].nd_menu = true;
  EXPECT_TRUE(second_line_framed());
}

TEST(NdKeyFrames, PickWaypointIsFramedOnlyWhileItCanBePressed) {
  const auto pick_framed = [] {
    const DrawnPicture picture([](Canvas& canvas) { DrawNdFrame(canvas, {DisplayUnit::Lower, Half::Left}); });
    return picture.PenThrough({{246, 395}, {278, 417}});
  };
  display_units.l_rel = {260, 405};
  nd_settings[Side::Capt].nd_mode = NdMode::Plan;
  EXPECT_EQ(pick_framed(), Pen(Magenta(), 2));
  cdus[Side::Capt].scratchpad = "KSEA";
  EXPECT_FALSE(pick_framed());
}

}  // namespace
}  // namespace k40::deck
