// The pilot's thrust after the autothrottle has moved the levers: the keys and the pedestal's levers act on the levers
// where they stand, on the runway and in the air, at real time, with time faster and on a busy host.

#include <cmath>
#include <exception>
#include <ostream>
#include <string>
#include <tuple>

#include "fixture/flight_deck.h"
#include "fixture/on_runway.h"
#include "support/text.h"

namespace k40 {
namespace {

// One press of F2 or F3 moves the levers 900 of the pilot's axis, which spans idle to full twice over.
constexpr double kKeyStep = 900.0 / 2 / 16383;
constexpr double kIdleBelowN1 = 60;  // percent, within five seconds of a cut at takeoff thrust
constexpr double kRejectedAtKt = 110;
constexpr double kRtoAboveKt = 85;

struct Host {
  double rate;
  int frames_per_second;
};

void PrintTo(const Host& host, std::ostream* out) {
  *out << host.rate << "x on " << host.frames_per_second << " frames";
}

class PilotThrust;

struct Case {
  const char* name;
  void (PilotThrust::*fly)();
};

void PrintTo(const Case& flown, std::ostream* out) { *out << flown.name; }

class PilotThrust : public FlightDeck, public testing::WithParamInterface<std::tuple<Case, Host>> {
 public:
  const Host& GetHost() { return std::get<Host>(GetParam()); }

  // The README's takeoff: flaps 5, the autothrottle armed, TO/GA, and F1 at 110 kt in HOLD.
  void RejectWithTheKey() { RejectAt(kRejectedAtKt, "event THROTTLE_CUT"); }
  // The same with the autothrottle disconnected first.
  void RejectWithTheAutothrottleOff() {
    TakeOffWithRto();
    Run("expect sim.airspeed > 95 within 60\nevent AtDropKey\nexpect at_mode == 0 within 1");
    RejectAt(kRejectedAtKt, "event THROTTLE_CUT");
  }
  // Below 80 kt the autothrottle still sets the takeoff thrust: the key takes it off all the same.
  void RejectBeforeHold() { RejectAt(50, "event THROTTLE_CUT"); }
  // One click at the idle end of the pedestal's levers, in HOLD and before it.
  // The levers were last clicked at idle before the takeoff.
  void RejectWithTheLevers() {
    Run("click LEVERS 237 262");
    RejectAt(kRejectedAtKt, "click LEVERS 237 262");
  }
  void RejectWithTheLeversBeforeHold() { RejectAt(50, "click LEVERS 237 262"); }

  // Five presses of F2 on the TO/GA roll take the levers five steps back, and stop short of reverse.
  void StepBackOnTheRoll() {
    TakeOffWithRto();
    Run("expect sim.airspeed > 110 within 60\nexpect at_mode == 8");
    const double lever = Get("sim.lever_left");
    ASSERT_GT(lever, 0.5);
    for (int press = 0; press < 5; ++press) Event("THROTTLE_DECR");
    for (const char* side : {"sim.lever_left", "sim.lever_right"}) {
      EXPECT_NEAR(Get(side), lever - 5 * kKeyStep, 0.002) << side;
    }
  }

  // A hardware lever left at idle for the autothrottle's takeoff: its small movements leave the thrust alone, and in
  // HOLD a key still acts.
  void HeldAgainstAHardwareLever() {
    Run("event AXIS_THROTTLE_SET -16383");
    TakeOffWithRto();
    // Before HOLD a tremble at idle does not take the thrust off either.
    Run("expect sim.airspeed > 40 within 60\nevent AXIS_THROTTLE_SET -15800\nevent AXIS_THROTTLE_SET -16383\nwait 1\n"
        "expect at_mode == 5\nexpect sim.n1_left > 80");
    Run("expect sim.airspeed > 110 within 60\nexpect at_mode == 8");
    const double lever = Get("sim.lever_left");
    ASSERT_GT(lever, 0.5);
    Run("event AXIS_THROTTLE_SET -14000\nwait 2\nevent AXIS_THROTTLE_SET -13500\nwait 2");
    EXPECT_EQ(Get("at_mode"), 8);
    EXPECT_EQ(Get("sim.lever_left"), lever);
    EXPECT_GT(Get("sim.n1_left"), 90);
    Event("THROTTLE_DECR");
    EXPECT_NEAR(Get("sim.lever_left"), lever - kKeyStep, 0.002);
    EXPECT_NEAR(Get("sim.lever_right"), lever - kKeyStep, 0.002);
  }

  // Disconnected at 600 ft after an autothrottle takeoff, the thrust stays where it was set, and the gear raised
  // then leaves it there too. Approach idle ends with the gear up: the engines' idle comes down from 1000 of the
  // lever's 16383, and a lever at 0.8 of its travel follows by 0.012.
  void AutothrottleOffInTheClimb() {
    TakeOffWithRto();
    Run("expect sim.airspeed > 145 within 60\nevent AXIS_ELEVATOR_SET -11000\nexpect sim.on_ground == 0 within 8\n"
        "expect sim.pitch > 12 within 8\nevent AXIS_ELEVATOR_SET 0\nexpect sim.radio_altitude > 600 within 30");
    // With time faster the key is read within a real second, and the autothrottle sets the thrust until then.
    Run("event AtDropKey\nexpect at_mode == 0 within 1 + 1 real");
    const double lever = Get("sim.lever_left");
    ASSERT_GT(lever, 0.5);
    Run("wait 2");
    for (const char* engine : {"left", "right"}) {
      EXPECT_GT(Get(Format("sim.n1_%s", engine)), 80) << engine;
      EXPECT_NEAR(Get(Format("sim.lever_%s", engine)), lever, 0.001) << engine;
    }
    Run("event GEAR_UP\nwait 10");
    for (const char* engine : {"left", "right"}) {
      EXPECT_GT(Get(Format("sim.n1_%s", engine)), 80) << engine;
      EXPECT_NEAR(Get(Format("sim.lever_%s", engine)), lever, 0.015) << engine;
    }
  }

  // Level on the autothrottle's speed, then by hand: F3 gives more thrust, F2 less, F1 idle, and none reverse.
  void StepsByHandInTheAir() {
    Set("sim.frozen", 0);
    Run("set sim.altitude 3500\nset sim.airspeed 250\nevent GEAR_UP\nevent PARKING_BRAKES\n"
        "set sim.mcp_altitude 3500\nset sim.mcp_speed 250\nwait 2\n"
        "event FlipDirector\nevent AtArmKey\nevent ApOnKey\nevent AltitudeHoldKey\nevent HeadingHoldKey\n"
        "event AtKey\nexpect at_mode == 2 within 2\nwait 40");
    Set("sim.rate", GetHost().rate);
    const double lever = Get("sim.lever_left");
    const double n1 = Get("sim.n1_left");
    ASSERT_GT(lever, 0.1);
    Run("event AtDropKey\nexpect at_mode == 0 within 1\nevent THROTTLE_INCR\nwait 4");
    EXPECT_NEAR(Get("sim.lever_left"), lever + kKeyStep, 0.01);
    EXPECT_GT(Get("sim.n1_left"), n1 + 0.5);
    const double more = Get("sim.n1_left");
    Run("event THROTTLE_DECR\nevent THROTTLE_DECR\nwait 4");
    EXPECT_NEAR(Get("sim.lever_left"), lever - kKeyStep, 0.01);
    EXPECT_GE(Get("sim.lever_right"), 0);
    EXPECT_LT(Get("sim.n1_left"), more - 0.5);
    // F1 gives idle, and in the air F2 goes no further.
    Run("event THROTTLE_CUT\nevent THROTTLE_DECR\nexpect sim.n1_left < 40 within 8");
    EXPECT_EQ(Get("sim.lever_left"), 0);
    EXPECT_EQ(Get("sim.lever_right"), 0);
  }

 protected:
  void SetUp() override {
    if (std::get<Case>(GetParam()).fly == &PilotThrust::StepsByHandInTheAir) {
      Start();
      simulator().SetFramesPerSecond(GetHost().frames_per_second);
      return;
    }
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\nclick GEAR_AUTOBRAKE 90 250");
    Set("sim.rate", GetHost().rate);
    simulator().SetFramesPerSecond(GetHost().frames_per_second);
  }

  const sim::Runway& Runway() { return *simulator().aircraft.scenery().FindAirport("KSEA")->FindRunway("16L"); }

  void TakeOffWithRto() {
    ASSERT_EQ(Get("auto_brake_switch"), -1) << "the autobrake is not at RTO";
    Run("event PARKING_BRAKES\nevent AUTO_THROTTLE_TO_GA\nexpect at_mode == 5 within 2");
  }

  // At full thrust, the reject: idle within the engines' spool-down, then the autobrake and the speedbrake stop the
  // aircraft on the runway.
  void RejectAt(double airspeed_kt, const std::string& reject) {
    if (Get("sim.on_ground") && Get("sim.airspeed") < 10) TakeOffWithRto();
    Run(Format("expect sim.airspeed > %g within 60", airspeed_kt));
    ASSERT_GT(Get("sim.n1_left"), 80);
    Run(reject);
    Run(Format("expect sim.n1_left < %g within 5\nexpect sim.n1_right < %g within 1", kIdleBelowN1, kIdleBelowN1));
    EXPECT_EQ(Get("sim.lever_left"), 0);
    EXPECT_EQ(Get("sim.lever_right"), 0);
    // The autothrottle lets go at its next look at the held levers, which with time faster comes a real second later.
    Run("expect at_mode == 0 within 1 + 1 real");
    // The RTO autobrake and the speedbrake act only at the speeds of a rejected takeoff; below them the pilot brakes.
    if (airspeed_kt > kRtoAboveKt) {
      Run("expect sim.speedbrake > 0.9 within 3\nexpect sim.autobrake > 0 within 3");
    } else {
      Run("event PARKING_BRAKES");
    }
    Run("expect sim.ground_speed < 1 within 90");
    EXPECT_EQ(Get("sim.on_ground"), 1);
    EXPECT_LT(test::PlaceOnRunway(Runway(), {Get("sim.latitude"), Get("sim.longitude")}).along_ft, Runway().length_ft);
  }
};

TEST_P(PilotThrust, ActsWhereTheLeversStand) {
  try {
    (this->*std::get<Case>(GetParam()).fly)();
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
}

const Case kCases[] = {
    {"RejectWithTheKey", &PilotThrust::RejectWithTheKey},
    {"RejectWithTheAutothrottleOff", &PilotThrust::RejectWithTheAutothrottleOff},
    {"RejectBeforeHold", &PilotThrust::RejectBeforeHold},
    {"RejectWithTheLevers", &PilotThrust::RejectWithTheLevers},
    {"RejectWithTheLeversBeforeHold", &PilotThrust::RejectWithTheLeversBeforeHold},
    {"StepBackOnTheRoll", &PilotThrust::StepBackOnTheRoll},
    {"HeldAgainstAHardwareLever", &PilotThrust::HeldAgainstAHardwareLever},
    {"AutothrottleOffInTheClimb", &PilotThrust::AutothrottleOffInTheClimb},
    {"StepsByHandInTheAir", &PilotThrust::StepsByHandInTheAir},
};

const Host kHosts[] = {{1, 18}, {16, 18}, {1, 6}};

std::string Name(const testing::TestParamInfo<std::tuple<Case, Host>>& info) {
  const auto& [flown, host] = info.param;
  return Format("%sAt%gxOn%dFrames", flown.name, host.rate, host.frames_per_second);
}

INSTANTIATE_TEST_SUITE_P(Hosts, PilotThrust, testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kHosts)),
                         Name);

}  // namespace
}  // namespace k40
