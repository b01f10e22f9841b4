/*
 * Checks both directions of the link to the simulator: raw values decoded by the readers, and
 * requests that change the aircraft. SimReaders makes itself the host's aircraft, so what a test
 * puts into raw is what the readers get. The request tests use the whole flight deck instead and
 * look at the simulated aircraft one frame after the request.
 */
#include <cmath>
#include <map>

#include "common/sim_readers.h"
#include "common/sim_requests.h"
#include "core/state.h"
#include "fixture/flight_deck.h"
#include "platform/aircraft.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An aircraft that reports whatever raw values a test gives it.
class SimReaders : public testing::Test, private Aircraft {
 protected:
  SimReaders() { host = &services_; }
  std::map<Token, double> raw;

 private:
  // The map's operator[] creates a missing entry as 0, so a token that a test doesn't set reads as
  // zero.
  double Read(Token token) override { return raw[token]; }
  double Evaluate(std::string_view) override { return 200.9; }
  std::string EvaluateText(std::string_view) override { return {}; }

  Host services_{.aircraft = this};
};

TEST_F(SimReaders, LongitudeTurnsWestPastTheHalfCircle) {
  // This is 2 to the 47th, half of a full circle of 2 to the 48th, hence 180 degrees. The next
  // value is 72 units more and already counts as west.
  raw[Token::LongitudeScaled] = 140737488355328.0;
  EXPECT_NEAR(ReadPlaneLongitude(), 180, 1e-6);
  raw[Token::LongitudeScaled] = 140737488355400.0;
  EXPECT_NEAR(ReadPlaneLongitude(), -180, 1e-6);
}

TEST_F(SimReaders, RadiosAreDecoded) {
  raw = {{Token::Adf1MainDigits, 0x0350},
         {Token::Adf1ExtraDigits, 0x0105},
         {Token::Nav2Tuned, 0x1130},
         {Token::Nav1StationBits, 0x80},
         {Token::Nav2TrueRadial, 12288}};
  // The digits are binary-coded decimal: 0x0350 gives 350, and 0x0105 adds 1000 from its upper
  // byte and 0.5 from its lower one.
  EXPECT_DOUBLE_EQ(ReadAdfFrequency(), 1350.5);
  // 0x1130 reads as 1130, and the leading 1 that the raw value lacks is put in front: 11130, or
  // 111.30 MHz.
  EXPECT_EQ(ReadNavFrequency(Side::Right), 11130);
  EXPECT_TRUE(IsNavLocalizer(Side::Left));
  EXPECT_FALSE(IsNavLocalizer(Side::Right) || HasNav1Glideslope());
  EXPECT_DOUBLE_EQ(ReadNavBearing(Side::Right), 90);
  EXPECT_EQ(RebaseDigits(11680, 10, 16), 0x11680u);
}

TEST_F(SimReaders, AirspeedIsSmoothedAndOnlyOneEngineFamilyCounts) {
  raw = {{Token::PanelAirspeed, 100}, {Token::PistonFlow2, 7}, {Token::JetFlow1, 4000}, {Token::JetFlow2, 4100}};
  // Three tenths of the way in each eighteenth of a simulated second: two frames at real time, one paused, and one at
  // 16x, which covers sixteen of them.
  const SimSeconds real_time_frame(1.0 / 18);
  // The reader keeps its value between calls, so the order of these four matters. It goes from 0
  // to 30, then by 0.3 * (100 - 30) to 51; the last call leaves 49 * 0.7^16 of the gap.
  EXPECT_NEAR(ReadSmoothedAirspeed(real_time_frame), 30, 1e-9);
  EXPECT_NEAR(ReadSmoothedAirspeed(real_time_frame), 51, 1e-9);
  EXPECT_NEAR(ReadSmoothedAirspeed(SimSeconds{}), 51, 1e-9);
  EXPECT_NEAR(ReadSmoothedAirspeed(real_time_frame * 16), 100 - 49 * std::pow(0.7, 16), 1e-9);
  // 4000 + 4100: the piston flow of 7 is left out once the jet flows are there.
  EXPECT_EQ(ReadTotalFuelFlow(), 8100);
}

TEST_F(SimReaders, DecisionHeightDependsOnTheHost) {
  raw[Token::MinimumsOld] = 150;
  module_state.host_sim_type = HostSimType::Older;
  EXPECT_EQ(ReadDecisionHeight(), 150);
  module_state.host_sim_type = HostSimType::Standard;
  // This host type goes through Evaluate, whose 200.9 is cut down to 200, not rounded up to 201.
  EXPECT_EQ(ReadDecisionHeight(), 200);
}

using SimRequests = FlightDeck;

TEST_F(SimRequests, FuelAndPayloadReachTheAircraft) {
  Start();
  RequestFuel({.left_main_gal = 1000, .right_main_gal = 2000, .center_gal = 3000});
  RequestPayload({100, 200, 300, 400, 500});
  Frames(1);
  // A gallon weighs 6.7 pounds here, so 1000 gallons become 6700.
  EXPECT_NEAR(Get("sim.fuel_left"), 6700, 20);
  EXPECT_NEAR(Get("sim.fuel_right"), 13400, 20);
  EXPECT_NEAR(Get("sim.fuel_center"), 20100, 20);
  EXPECT_EQ(ReadPayloadWeight(), 1500);
}

TEST_F(SimRequests, RepositionLimitsTheSpeedAndDialsOnlyAHighAltitude) {
  Start();
  const double left_tank = Get("sim.fuel_left");
  Forget();
  RequestReposition({.position = {47, -125}, .reposition_alt_ft = 900, .reposition_speed_kt = 120});
  Frames(1);
  EXPECT_NEAR(Get("sim.longitude"), -125, 0.01);
  // The requested 120 knots are raised to 170, and the 400 further down are lowered to 340.
  EXPECT_NEAR(Get("sim.airspeed"), 170, 1);
  // No fuel was asked for the main tanks, and that leaves them as they were; it doesn't empty
  // them.
  EXPECT_NEAR(Get("sim.fuel_left"), left_tank, 20);
  EXPECT_EQ(Get("sim.fuel_center"), 0);
  EXPECT_THAT(Sent(KeyEvent::DialAltitude), IsEmpty());

  RequestReposition(
      {.position = {47, -125}, .reposition_alt_ft = 9000.7, .reposition_speed_kt = 400, .fuel_request_mains_gal = 100});
  Frames(1);
  EXPECT_NEAR(Get("sim.airspeed"), 340, 1);
  EXPECT_NEAR(Get("sim.fuel_right"), 670, 20);
  // 9000.7 feet are dialled as 9000, the fraction dropped, while the 900 feet above dialled
  // nothing.
  EXPECT_THAT(Sent(KeyEvent::DialAltitude), ElementsAre(9000));
}

TEST_F(SimRequests, PauseSoundAndTheLoadedFlightAreFollowed) {
  options.flight = "trips/My.flt Trip.flt";
  Start();
  // The folder is dropped, the first ".flt" is taken out, the second one stays, and the upper-case
  // name gets "-FLT.PNL" at its end.
  EXPECT_EQ(module_state.flight_panel_state_name, "MY TRIP.FLT-FLT.PNL");
  EXPECT_TRUE(module_state.sim_sound_on);
  EXPECT_FALSE(module_state.sim_paused);
  Set("sim.paused", 1);
  Frames(1);
  EXPECT_TRUE(module_state.sim_paused);
}

}  // namespace
}  // namespace k40::deck
