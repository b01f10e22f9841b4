// The aircraft alone, without the modules: its controls go straight to the surfaces and the engines.
#include "fixture/flight_deck.h"
#include "host/aircraft/airframe.h"
#include "host/aircraft/motion.h"

namespace k40 {
namespace {

// Gives each test an unfrozen aircraft of fixed weight and short ways to place it in the air or
// set it rolling. Tests reach the state either through named variables or directly through Change.
class FlightModel : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    Set("sim.frozen", 0);
    Set("sim.gross_weight", 400'000);
  }

  void Change(const auto& change) { simulator().aircraft.With(change); }

  void SetFlaps(int detent) {
    Change([&](sim::AircraftState& aircraft) {
      aircraft.controls.flap_detent = detent;
      // Runs the actuators by themselves, so the flaps arrive without the aircraft having flown
      // meanwhile.
      sim::StepActuators(aircraft, 600);  // long enough for any of them to arrive
    });
  }

  // The climb is set after the placement, and one frame then lets the model take both up.
  void Fly(double altitude_ft, double airspeed_kt, double climb_fpm = 0) {
    PutInFlight({46, -125}, altitude_ft, 180, airspeed_kt);
    Set("sim.vertical_speed", climb_fpm);
    Frames(1);
  }

  // The parking brake comes off first, as it would otherwise act on the speed just set.
  void Roll(double knots) {
    Set("sim.parking_brake", 0);
    Set("sim.ground_speed", knots);
  }

  double FuelFlow() { return simulator().aircraft.Read(Token::JetFlow1) + simulator().aircraft.Read(Token::JetFlow2); }

  // Positive when the aircraft slows; simulated time passes with each call.
  double KnotsLostIn(double seconds) {
    const double before = Get("sim.ground_speed");
    Wait(seconds);
    return before - Get("sim.ground_speed");
  }
};

TEST_F(FlightModel, FliesOnAsItWasPutInTheAir) {
  for (const auto& [altitude, airspeed, climb] : {std::array{3000, 210, 0}, {12000, 300, -1200}, {37000, 265, 0}}) {
    Fly(altitude, airspeed, climb);
    Wait(20);
    EXPECT_NEAR(Get("sim.airspeed"), airspeed, 2);
    // Twenty seconds are a third of a minute, so 1200 ft/min down loses 400 ft.
    EXPECT_NEAR(Get("sim.altitude"), altitude + climb / 3, 25);
  }
}

// Whatever a script sets, the aircraft moves as an aircraft can, and the readouts keep their fields.
TEST_F(FlightModel, AnAbsurdValueNeverSendsItBeyondWhatAnAircraftCanDo) {
  for (const auto& [name, value] : {std::pair{"sim.vertical_speed", -1e6},
                                    {"sim.vertical_speed", 1e9},
                                    {"sim.ground_speed", 1e7},
                                    {"sim.airspeed", 1e6},
                                    {"sim.wind_speed", 1e5}}) {
    // Puts the aircraft back in ordinary flight, so that one absurd value does not carry over into
    // the next case.
    Fly(12000, 280);
    Set(name, value);
    // Checks every second, since an excess might show only for a while and be gone at the end.
    for (int second = 0; second < 30; ++second) {
      Wait(1);
      ASSERT_LE(Get("sim.ground_speed"), sim::kFastestGroundKt) << name << " " << value;
      ASSERT_LE(std::abs(Get("sim.vertical_speed")), sim::kSteepestFpm) << name << " " << value;
    }
  }
}

TEST_F(FlightDeck, TheVerticalSpeedReadoutKeepsItsFourDigits) {
  // Starts more than the host alone, as the readout is looked for on a display.
  Start();
  PutInFlight({47, -122}, 12000, 180, 280);
  Set("sim.vertical_speed", -1e6);
  Frames(2);
  EXPECT_TRUE(Shows("du1", "9900"));
}

TEST_F(FlightModel, StaysPutWhileFrozen) {
  Set("sim.frozen", 1);
  Fly(5000, 120);
  Wait(5);
  // The comparisons are exact: a frozen aircraft may not drift even by a rounding error.
  EXPECT_EQ(Get("sim.altitude"), 5000);
  EXPECT_EQ(Get("sim.pitch"), 0);
  EXPECT_EQ(Get("sim.latitude"), 46);
}

TEST_F(FlightModel, StallsJustBelowTheSpeedTapesStallSpeed) {
  // Detent, and the tape's speed at this weight.
  for (const auto& [detent, tape_kt] : {std::pair{0, 170}, {1, 147}, {2, 132}, {3, 121}, {6, 120}}) {
    SetFlaps(detent);
    Fly(3000, tape_kt);
    EXPECT_GT(Get("sim.stall_margin"), 0.2) << detent;
    // Ten knots below the tape the margin must have dropped under 0.2, which brackets the model's
    // stall within that band, for example between 160 and 170 kt at detent 0.
    Fly(3000, tape_kt - 10);
    Wait(1);
    EXPECT_LT(Get("sim.stall_margin"), 0.2) << detent;
  }
}

TEST_F(FlightModel, DropsItsNoseInAStallAndRecovers) {
  Fly(20000, 110);
  Event("THROTTLE_SET", 0);
  // The two waits are in order: the nose must drop first, and only then may speed and margin come
  // back.
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.pitch") < -5; }, 20));
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.stall_margin") > 0 && Get("sim.airspeed") > 170; }, 30));
}

TEST_F(FlightModel, BurnsWhatThePerformanceTablesPredict) {
  struct Case {
    double altitude_ft, airspeed_kt, climb_fpm, flow_pph;
  };
  for (const Case& c : {Case{10000, 250, 2500, 28300},
                        {20000, 280, 1800, 22000},
                        {30000, 300, 0, 11200},
                        {35000, 280, 0, 10400},
                        {40000, 245, 0, 9200}}) {
    Fly(c.altitude_ft, c.airspeed_kt, c.climb_fpm);
    Frames(1);
    // The tolerance is 12 percent of the flow, so 10400 allows about 1250 either way.
    EXPECT_NEAR(FuelFlow(), c.flow_pph, 0.12 * c.flow_pph) << c.altitude_ft;
  }
}

TEST_F(FlightModel, StandsStillOnItsBrakesInAGale) {
  Set("sim.wind_direction", 270);
  Set("sim.wind_speed", 40);
  const double latitude = Get("sim.latitude"), heading = Get("sim.heading");
  Event("THROTTLE_SET", 8000);
  Wait(30);
  // Exact again: neither thrust nor wind may make it creep, nor turn it into the wind.
  EXPECT_EQ(Get("sim.latitude"), latitude);
  EXPECT_EQ(Get("sim.heading"), heading);
}

TEST_F(FlightModel, TaxisWhereThePedalsPoint) {
  Roll(10);
  Event("RUDDER_SET", 16383);
  Wait(9);
  // A quarter turn in 9 seconds is about 10 degrees a second at 10 kt. The track check then shows
  // that it rolls where it points and does not slide.
  EXPECT_NEAR(Get("sim.true_heading"), 90, 15);
  EXPECT_NEAR(Get("sim.track"), Get("sim.heading"), 2);
}

TEST_F(FlightModel, AutobrakeHoldsItsDecelerationUntilThePedalsTakeOver) {
  Change([](sim::AircraftState& aircraft) { aircraft.controls.autobrake = 4; });
  Roll(130);
  EXPECT_LT(KnotsLostIn(2), 2) << "it has not flown yet";

  // Lifts it just clear of the ground so that it lands, after which the autobrake may act.
  Set("sim.radio_altitude", 2);
  Set("sim.pitch", 0);
  Wait(8);
  // A deceleration of 7.5 ft/s² divided by 1.688 ft/s per knot is 4.4 kt a second, or about 17.8
  // kt in four.
  EXPECT_NEAR(KnotsLostIn(4), 4 * 7.5 / 1.688, 1);
  Event("BRAKES");
  Wait(1);
  EXPECT_LT(KnotsLostIn(4), 3);
}

// The last moment of a flare: a few hundredths of a foot above the runway, sinking at 20 ft/min, with the wing carrying
// a little more than the weight. The wheels touch once and stay down while the aircraft slows, as the ground spoilers
// and the brakes need them to.
TEST_F(FlightModel, AFeatherSoftTouchdownStaysDown) {
  SetFlaps(6);
  Change([](sim::AircraftState& aircraft) { aircraft.controls.autobrake = 3; });
  Roll(140);
  // Written straight into the state, as the moment needs hundredths of a foot and a given sink. It
  // follows Roll, which supplies the speed.
  Change([](sim::AircraftState& aircraft) {
    aircraft.motion.on_ground = false;
    aircraft.motion.altitude_ft = aircraft.air_data.ground_ft + 0.05;
    aircraft.motion.climb_fpm = -20;
    aircraft.motion.needs_trim = true;
  });
  Frames(1);
  // Added after the frame, on top of the pitch which that frame left.
  Set("sim.pitch", Get("sim.pitch") + 0.15);  // a touch more lift than weight, even once the sink has stopped

  int touchdowns = 0;
  bool was_on_ground = false;
  // The 720 frames bound the loop in case the aircraft never slows.
  for (int frame = 0; frame < 40 * 18 && Get("sim.ground_speed") > 60; ++frame) {
    Frames(1);
    const bool on_ground = Get("sim.on_ground") != 0;
    // Counts each change from air to ground, so a bounce would give a second touchdown. The
    // throttles close at the first alone.
    if (on_ground && !was_on_ground && ++touchdowns == 1) Event("THROTTLE_SET", 0);
    was_on_ground = on_ground;
  }
  EXPECT_EQ(touchdowns, 1);
  EXPECT_TRUE(was_on_ground);
  EXPECT_LT(Get("sim.touchdown_rate"), 30);
  EXPECT_LE(Get("sim.ground_speed"), 60) << "the autobrake stops it once the wheels carry the weight";
}

TEST_F(FlightModel, RejectedTakeoffBrakesOnlyFromHighSpeed) {
  Event(KeyEvent::AutobrakeLess);
  // At 70 kt the aircraft must roll on nearly unbraked; from 100 kt it must stop within 15
  // seconds, which takes more than 6.6 kt a second.
  Roll(70);
  EXPECT_LT(KnotsLostIn(4), 3);
  Roll(100);
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.ground_speed") == 0; }, 15));
}

TEST_F(FlightModel, ReversersSlowItOnTheGroundAndStayShutInFlight) {
  Roll(100);
  Event("THROTTLE_SET", -6808);
  // Gives the reversers and engines time to respond before the slowing is measured.
  Wait(6);
  EXPECT_GT(KnotsLostIn(4), 6);

  Fly(5000, 220);
  // The same command as on the ground must now leave the reverser shut and the engine at low
  // speed.
  Event("THROTTLE_SET", -6808);
  Wait(10);
  EXPECT_EQ(simulator().aircraft.Read(Token::Reverser1), 0);
  EXPECT_LT(Get("sim.n1_left"), 45);
}

}  // namespace
}  // namespace k40
