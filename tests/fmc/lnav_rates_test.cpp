// LNAV turns at the rates of time that the host offers: each leg begins where it does at real time, and the
// aircraft is as close to the new leg a minute later.

#include <algorithm>
#include <cmath>

#include "fixture/mcchord_turns.h"
#include "host/world/earth.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;

constexpr double kSettleSeconds = 60;
constexpr double kTurnedDeg = 2;

constexpr LatLon kTurns[] = {kMcChord, kAlder};

class LnavAtRate : public McChordTurns {
 protected:
  struct Turns {
    // Before each waypoint, where the next leg became the active one, and where the heading left the inbound course.
    double leg_change_nm[std::size(kTurns)] = {};
    double turn_start_nm[std::size(kTurns)] = {};
    double off_after_nm = 0;  // from the last leg, a minute after it became the active one
    double largest_bank = 0;
    double nm_per_second = 0;
    double frame_nm = 0;  // flown in a frame
    // Flown between two looks of the guidance at the waypoint: 8/18 s apart, or a frame when that is longer.
    double look_nm = 0;
    // Flown between the first and the last moment at which the autopilot may take up the new leg: the guidance looks
    // at the waypoint as above and publishes its heading once a second; the autopilot copies it twice a real second,
    // and on every frame when time runs faster.
    double uncertain_nm = 0;
  };

  Turns FlyTheTurns(double rate) {
    // On autopilot in LNAV, level at 10,000 ft, 12 NM before TCM.
    StartReadyToFly();
    JoinTheRoute(12);
    Set("sim.rate", rate);
    Turns turns;
    const double nm_per_second = turns.nm_per_second = Get("sim.ground_speed") / 3600;
    turns.frame_nm = nm_per_second * rate / kTicksPerSecond;
    const double frame_s = rate / kTicksPerSecond;
    const double look_s = std::max(8.0 / kTicksPerSecond, frame_s);
    const double copy_s = rate > 1 ? frame_s : rate / 2;
    turns.look_nm = nm_per_second * look_s;
    turns.uncertain_nm = nm_per_second * (look_s + std::max(1.0, frame_s) + copy_s);
    const int first_leg = deck::route.stpos;
    double last_leg_since = -1;
    int next_turn = 0;
    double inbound = -1;
    while (last_leg_since < 0 || Get("sim.seconds") - last_leg_since < kSettleSeconds) {
      // Where the module sees the aircraft in the frame that changes the leg.
      const LatLon here = {Get("sim.latitude"), Get("sim.longitude")};
      const int leg = deck::route.stpos - first_leg;
      Frames(1);
      turns.largest_bank = std::max(turns.largest_bank, std::abs(Get("sim.bank")));
      // The turn begins where the heading leaves the inbound course.
      if (next_turn < std::ssize(kTurns)) {
        const double to_go = sim::DistanceNm(here, kTurns[next_turn]);
        if (inbound < 0 && to_go < 3) inbound = Get("sim.heading");
        if (inbound >= 0 && std::abs(Wrap180(Get("sim.heading") - inbound)) > kTurnedDeg) {
          turns.turn_start_nm[next_turn++] = to_go;
          inbound = -1;
        }
      }
      if (deck::route.stpos - first_leg == leg + 1) {
        turns.leg_change_nm[leg] = sim::DistanceNm(here, kTurns[leg]);
        if (leg + 1 == std::ssize(kTurns)) last_leg_since = Get("sim.seconds");
      }
      if (Get("sim.seconds") > 900) {
        ADD_FAILURE() << "the turns were not flown at " << rate << "x";
        break;
      }
    }
    turns.off_after_nm = std::abs(CrossTrackNm(kAlder, kHelen, {Get("sim.latitude"), Get("sim.longitude")}));
    return turns;
  }
};

TEST_F(LnavAtRate, TurnsWhereItDoesAtRealTime) {
  constexpr double kSteadyOffNm = 0.05;
  // The change distance follows the ground speed, which at the waypoint differs by a knot or so between two flights.
  constexpr double kSpeedSpreadNm = 0.005;
  constexpr double kBankMarginDeg = 1;
  const Turns real_time = FlyTheTurns(1);
  EXPECT_LT(real_time.off_after_nm, kSteadyOffNm);
  EXPECT_LT(real_time.largest_bank, 30 + kBankMarginDeg);

  // At 4x, 8x and 16x the route's aim point lies 1, 2 and 3 NM farther ahead, so the track is closed on more gently:
  // the error off it falls as exp(-v t / d), d the aim point's distance, 2.93 NM at real time here (293 kt true at
  // 10,000 ft), and over the minute it may stay that many times real time's.
  const auto steady_off_nm = [&](double lead_nm) {
    constexpr double kAimNm = 2.93, kNmPerSecond = 293.0 / 3600, kSeconds = 60;
    return kSteadyOffNm * std::exp(kNmPerSecond * kSeconds * (1 / kAimNm - 1 / (kAimNm + lead_nm)));
  };
  constexpr struct {
    double rate;
    bool holds_bank;  // the roll of the autopilot's own lateral laws at longer frames is theirs to keep
    double aim_lead_nm;
  } kRates[] = {{0.25, true, 0}, {4, true, 1}, {8, false, 2}, {16, false, 3}};
  for (const auto& [rate, holds_bank, aim_lead_nm] : kRates) {
    const Turns fast = FlyTheTurns(rate);
    for (int turn = 0; turn < std::ssize(kTurns); ++turn) {
      // The waypoint changes at the same distance at every rate, found at the first look inside it.
      EXPECT_LE(std::abs(fast.leg_change_nm[turn] - real_time.leg_change_nm[turn]),
                std::max(fast.look_nm, real_time.look_nm) + kSpeedSpreadNm)
          << "turn " << turn << " at " << rate << "x";
      const double within_nm = fast.frame_nm + (fast.uncertain_nm + real_time.uncertain_nm) / 2;
      EXPECT_NEAR(fast.turn_start_nm[turn], real_time.turn_start_nm[turn], within_nm)
          << "turn " << turn << " at " << rate << "x";
      RecordProperty(Format("turn_%d_at_%gx", turn, rate),
                     Format("%.3f NM, leg at %.3f", fast.turn_start_nm[turn], fast.leg_change_nm[turn]));
    }
    EXPECT_LT(fast.off_after_nm, steady_off_nm(aim_lead_nm)) << rate << "x";
    if (holds_bank) {
      EXPECT_LT(fast.largest_bank, real_time.largest_bank + kBankMarginDeg) << rate << "x";
    }
    RecordProperty(Format("bank_at_%gx", rate), Format("%.1f", fast.largest_bank));
  }
}

}  // namespace
}  // namespace k40
