#include <string>
#include <vector>

#include "cdu/cdu.h"
#include "cdu/state.h"
#include "common/check_modes.h"
#include "common/config.h"
#include "common/edge.h"
#include "common/flight_data.h"
#include "controls/state.h"
#include "displays/nd/state.h"
#include "displays/units/composition.h"
#include "fixture/flight_deck.h"
#include "fixture/what_is_drawn.h"
#include "fmc/guidance_state.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// The units on which the captain's and the first officer's PFDs stand, each at its own place.
constexpr DisplayUnit kFirst = DisplayUnit::CaptOutboard;
constexpr DisplayUnit kSecond = DisplayUnit::FoOutboard;

std::vector<std::string> DrawnAlone(DisplayUnit unit) {
  Canvas canvas;
  canvas.Begin({kDuWidth, kDuHeight});
  DrawDisplayUnit(canvas, unit);
  return WhatIsDrawn(canvas.recording());
}

// As a render pass draws it, where it may take what the other side drew.
std::vector<std::string> DrawnInPass(DisplayUnit unit) {
  std::vector<std::string> drawn;
  edge.EnterToDraw("test pass", [&] { drawn = DrawnAlone(unit); });
  return drawn;
}

// On the equator a minute of either coordinate is a mile.
LatLon At(double north_nm, double east_nm = 0) { return {north_nm / 60, 10 + east_nm / 60}; }

class MiniMapRoute : public FlightDeck {
 protected:
  // Northbound, at 300 kt on a straight route of legs 3 NM apart, with the waypoints' ETAs shown on both sides and
  // the diagnostic lines of the legs.
  void SetUp() override {
    StartHostOnly();
    irs.left.aligned = irs.right.aligned = true;
    flight.plane_pos = At(0);
    flight.true_track = flight.mag_track = flight.plane_hdg = 0;
    flight.ground_speed = 300;
    sim_clock.zulu_hour = 12;
    route.active_route_legs.resize(8);
    for (int leg = 0; leg < 8; ++leg) {
      route.active_route_legs[leg].id = "WPT" + std::to_string(leg);
      route.active_route_legs[leg].pos = At(3 * leg - 3);
    }
    route.modified_route_legs = route.active_route_legs;
    route.fms_fpln_active = RouteState::Active;
    route.stpos = route.modified_stpos = 2;
    lnav.segment = route.modified_lnav_segment = {"WPT1", ActiveLeg(1).pos, "WPT2", ActiveLeg(2).pos};
    for (const Side side : kSides) nd_settings[side].nd_data_on = true;
    config.DrawDirectRteLines = true;  // which start from the active leg's From point
  }
};

// Something that differs between the two sides, or that changes between their passes.
struct Difference {
  const char* name;
  void (*make)();
};

void InFrame(void (*change)()) { edge.Enter("test frame", change); }

const Difference kDifferences[] = {
    {"None", [] {}},
    {"FirstOfficersDataSelection", [] { nd_settings[Side::Fo].nd_data_on = false; }},
    {"AircraftMoves", [] { InFrame([] { flight.plane_pos = At(1); }); }},
    {"AircraftTurns", [] { InFrame([] { flight.true_track = 10; }); }},
    {"GroundSpeed", [] { InFrame([] { flight.ground_speed = 200; }); }},
    {"Clock", [] { InFrame([] { sim_clock.zulu_minute = 30; }); }},
    {"NextLegBecomesActive", [] { InFrame([] { route.stpos = 3; }); }},
    {"RouteIsModified",
     [] {
       InFrame([] {
         route.modified_route_legs[4].pos = At(9, 2);
         route.fms_fpln_active = RouteState::Modified;
       });
     }},
    {"DisplaysAreDimmed", [] { InFrame([] { config.DisplayUnitBrightness = 0.5; }); }},
    {"AnotherMapsDrawingMovesTheActiveLegsFromPoint", [] { lnav.segment.from = At(-1, 1); }},
    {"HoldIsAdded",
     [] {
       InFrame([] {
         HoldRecord hold;
         hold.fix = "WPT3";
         hold.active_leg = 3;
         hold.leg_dist = 4;
         hold.pattern[0].pos = ActiveLeg(3).pos;
         route.hold_list.push_back(hold);
       });
     }},
    // The hold's variation, which the aiming line takes, is taken up by the holding pattern that each map draws after
    // its route: the first side's route shows the course before it.
    {"HoldingPatternTakesUpTheVariationAfterTheRoute",
     [] {
       InFrame([] {
         config.DrawLnavAimingPoint = true;
         lnav.lnav_engaged = true;
         flight.mgvar = 15;
         holding.hold_entered = true;
         holding.hold_leg = 1;
         holding.hold_heading_display = 90;
         HoldRecord hold;
         hold.fix = "WPT2";
         hold.active_leg = 2;
         hold.leg_dist = 4;
         hold.pattern[0].pos = ActiveLeg(2).pos;
         hold.mag_var_stale = true;
         route.hold_list.push_back(hold);
       });
       DrawnInPass(kFirst);
     }},
    {"CduDeletesAWaypointAsItsLegsPageIsDrawn",
     [] {
       cdus[Side::Capt].fms_page = CduPageId::Legs;
       cdus[Side::Capt].scratchpad_message = "DELETE";
       cdus[Side::Capt].lsk = CduKeyCode::L3;
       edge.EnterToDraw("test pass", [] {
         Canvas canvas;
         canvas.Begin({kDuWidth, kDuHeight});
         DrawCdu(canvas, Side::Capt);
       });
     }},
};

class MiniMapRouteDiffering : public MiniMapRoute, public testing::WithParamInterface<Difference> {};

// Whatever the difference, each side's picture is the one that it draws by itself.
TEST_P(MiniMapRouteDiffering, EachSideShowsWhatItWouldDrawAlone) {
  const std::vector<std::string> unchanged = DrawnAlone(kSecond);
  DrawnInPass(kFirst);
  GetParam().make();
  if (GetParam().make != kDifferences[0].make) {
    EXPECT_NE(DrawnAlone(kSecond), unchanged);  // it shows
  }
  EXPECT_EQ(DrawnInPass(kSecond), DrawnAlone(kSecond));
  EXPECT_EQ(DrawnInPass(kFirst), DrawnAlone(kFirst));  // and the other way round
}

INSTANTIATE_TEST_SUITE_P(Differences, MiniMapRouteDiffering, testing::ValuesIn(kDifferences),
                         [](const testing::TestParamInfo<Difference>& info) { return info.param.name; });

// Every change reaches the module through its edge: one made behind the edge's back shows that the second side took
// the first side's route instead of drawing its own.
TEST_F(MiniMapRoute, TheSecondSideTakesTheFirstSidesRouteWhileNothingChanges) {
  if (check_modes.give_way) GTEST_SKIP() << "every give-way lets an entry in, after which nothing is replayed";
  check_modes.shared_route = false;  // which would find the replay stale, as it is
  DrawnInPass(kFirst);
  route.stpos = 3;
  EXPECT_NE(DrawnInPass(kSecond), DrawnAlone(kSecond));
  edge.Enter("test frame", [] {});
  EXPECT_EQ(DrawnInPass(kSecond), DrawnAlone(kSecond));
}

}  // namespace
}  // namespace k40::deck
