// JUMP AHEAD on the INFO format: the aircraft comes out where it was sent at a speed that it can fly there.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "fixture/flight_deck.h"
#include "support/text.h"

namespace k40 {
namespace {

constexpr double kFlownSeconds = 120;
constexpr int kLegsPagesLooked = 3;
constexpr double kSettledSeconds = 60;  // for the envelope's maximum speed to creep up to the clean aircraft's

// On the captain's inboard display, in its left half.
constexpr double kTopOfClimbX = 20, kTopOfDescentX = 260, kTopsY = 72;
constexpr double kRowX = 20, kFirstRowY = 112, kRowStep = 20;

struct Jump {
  const char* name;
  const char* route;
  const char* restriction;  // typed on LEGS and put on the second leg, or empty
  double x, y;              // on the JUMP AHEAD page
  const char* leg;          // the leg whose speed LEGS shows for the point
  const char* legs_speed;   // as LEGS shows it, or the start of it
  double knots;             // the airspeed to come out at
};

// Worked out by hand from the speeds that LEGS shows. Above 250 kt and 5,000 ft the compressibility error comes off
// a speed in knots: 307 kt at FL190 is 293.5, the cruise's 321 kt at FL350 is 291.8, and its Mach .843 is 271.0
// (the host takes whole knots). On the short company route the top of descent comes before the top of climb, just
// before ALDER, so that no leg before it carries a speed, and the top of climb lies on the descent to BTG.
constexpr Jump kJumps[] = {
    {"TopOfDescentBeforeAnyLegWithASpeed", "KSEAKPDX", "", kTopOfDescentX, kTopsY, "ALDER", "307", 293},
    {"TopOfClimbBeforeADescentLeg", "KSEAKPDX", "", kTopOfClimbX, kTopsY, "BTG", "240", 240},
    {"LegWithASpeedRestriction", "KSEAKPDX", "250/10000", kRowX, kFirstRowY + kRowStep, "BTG", "250", 250},
    {"TopOfDescentInTheCruise", "KSEAKSFO", "", kTopOfDescentX, kTopsY, "RBL", ".84", 291},
    {"TopOfClimb", "KSEAKSFO", "", kTopOfClimbX, kTopsY, "DREWS", ".84", 271},
    {"LegInTheCruise", "KSEAKSFO", "", kRowX, kFirstRowY + 2 * kRowStep, "DREWS", ".84", 271},
};

class JumpAhead : public FlightDeck, public testing::WithParamInterface<Jump> {
 protected:
  // Climbing out of Seattle on the company route, the autothrottle armed, LNAV and VNAV.
  void SetOut(const Jump& jump) {
    Start();
    Cdu(Format("RTE %s 3R 6R EXEC", jump.route));
    if (*jump.restriction) Cdu(Format("LEGS %s 2R EXEC", jump.restriction));
    PutInFlight({47.3, -122.33}, 5000, 185, 250);
    for (const auto& [x, y] : {std::pair{39, 150}, {93, 53}, {273, 88}, {273, 128}}) Click("AP_MCP", x, y);
    Cdu("LEGS");
    Wait(kSettledSeconds);
  }

  // The speed on the leg's row of LEGS, between its altitude's slash and its identifier, on whichever page it is.
  std::string LegsSpeed(const char* ident) {
    for (int page = 1; page <= kLegsPagesLooked; ++page, Cdu("NEXT")) {
      const std::optional<sim::DrawnText> row = FindText("du5", ident);
      if (!row) continue;
      for (const sim::DrawnText& text : pilot().Texts("du5")) {
        const bool in_speed_column = text.at.x > 150 && text.at.x < 195;
        if (std::abs(text.at.y - row->at.y) <= 1 && in_speed_column) return std::string(Trim(text.text));
      }
    }
    return "no " + std::string(ident) + " on LEGS";
  }

  void JumpTo(double x, double y) {
    Click("DSP_CAPT", 422, 79);
    Click("du2", 200, 10);
    Click("du2", x, y);
    Click("du2", 250, 410);
    Wait(1);
  }
};

TEST_P(JumpAhead, ComesOutAtTheSpeedOfTheLegAndFliesOn) {
  const Jump& jump = GetParam();
  SetOut(jump);
  EXPECT_THAT(LegsSpeed(jump.leg), testing::StartsWith(jump.legs_speed));

  const double altitude = Get("sim.altitude");
  JumpTo(jump.x, jump.y);
  ASSERT_GT(std::abs(Get("sim.altitude") - altitude), 1000) << "the aircraft did not move";
  EXPECT_NEAR(Get("sim.airspeed"), jump.knots, 1.5);

  Set("sim.frozen", 0);
  const bool alerted =
      WaitUntil([&] { return Shows("du2", "AIRSPEED LOW") || Shows("du2", "OVERSPEED"); }, kFlownSeconds);
  EXPECT_FALSE(alerted) << "at " << Get("sim.airspeed") << " kt";
}

// From the runway, before the takeoff: the aircraft comes out clean at the top of descent and flies on there on the
// route's modes, level at the cruise altitude, not with its gear down and its levers at full thrust at FL190.
TEST_F(JumpAhead, FromTheRunwayComesOutCleanAndLevel) {
  constexpr double kCruiseFt = 19000;
  Start();
  Cdu("RTE KSEAKPDX 3R 6R EXEC");
  Cdu("DEP_ARR 1L 1R 1L 2L EXEC");
  Cdu("INIT_REF 10 4L 6R 6R 5 1L EXEC");
  Run("event FLAPS_INCR\nevent FLAPS_INCR\nwait 30");
  ASSERT_EQ(Get("sim.gear"), 1);
  ASSERT_GT(Get("sim.flap_angle"), 0);
  JumpTo(kTopOfDescentX, kTopsY);
  ASSERT_NEAR(Get("sim.altitude"), kCruiseFt, 100);

  Set("sim.frozen", 0);
  double lowest = Get("sim.altitude"), highest = lowest;
  const bool alerted = WaitUntil(
      [&] {
        lowest = std::min(lowest, Get("sim.altitude"));
        highest = std::max(highest, Get("sim.altitude"));
        return Shows("du2", "OVERSPEED") || Shows("du2", "AIRSPEED LOW") || Shows("du2", "AUTOPILOT");
      },
      kFlownSeconds);
  EXPECT_FALSE(alerted) << "at " << Get("sim.airspeed") << " kt";
  EXPECT_EQ(Get("sim.gear"), 0);
  EXPECT_EQ(Get("sim.flap_angle"), 0);
  EXPECT_GT(lowest, kCruiseFt - 200);
  EXPECT_LT(highest, kCruiseFt + 200);
  EXPECT_EQ(Get("sim.parking_brake"), 0);
  EXPECT_EQ(Get("ZX_ap_master_l"), 1);
  EXPECT_TRUE(ShowsAll("du1", {"SPD", "LNAV", "VNAV PTH"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, JumpAhead, testing::ValuesIn(kJumps),
                         [](const testing::TestParamInfo<Jump>& info) { return info.param.name; });

}  // namespace
}  // namespace k40
