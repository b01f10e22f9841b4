/*
 * Feeds the flight log and the turn log hand-set moments of a flight along an equatorial route,
 * then checks the files and the phase they leave. Each moment is written to the shared flight and
 * clock state before a single logging call. The phase carries over from one call to the next,
 * beginning at Restart, so the moments must come in flight order.
 */
#include "common/config.h"
#include "core/state.h"
#include "equator_route.h"
#include "fixture/flight_deck.h"
#include "fmc/logs/flight_log.h"
#include "fmc/logs/turn_log.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Logs : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    ActivateRoute({Waypoint("ORIG", 0), Waypoint("MID", 100), Waypoint("DEST", 200)});
    flight_log.fplog_mode = LogPhase::Restart;
  }

  static void Log(double seconds, double east_nm, double ground_speed, double vertical_speed,
                  LogEvent event = LogEvent::Routine) {
    flight_log.fltsecs = SimSeconds(seconds);
    flight.plane_pos = At(east_nm);
    flight.ground_speed = ground_speed;
    // Speed alone decides whether the aircraft counts as airborne here: above 100 kt it is given
    // 1000 ft of radio altitude, otherwise none.
    flight.radio_altitude = ground_speed > 100 ? 1000 : 0;
    flight.vert_spd = vertical_speed;
    WriteFlightLog(event);
  }

  std::string FlightLogText() { return FileText("Veltrane/ZXK40/fpl.log"); }
};

TEST_F(Logs, AFlightIsLoggedFromGateToGate) {
  config.LogFlightPlan = true;
  airframe.aircraft_product_code = "ZXK40-8";
  PutFile("Veltrane/ZXK40/fpl.log", "the flight before");
  Log(0, 0, 0, 0);
  Log(0, 0, 3, 0);
  Log(0, 0, 15, 0);
  Log(0, 1, 160, 2000);
  Log(1, 1, 160, 2000);
  Log(4, 1, 160, 2000);
  Log(900, 70, 450, 0);
  // Passing a waypoint writes a line without a change of phase, hence the second Cruise below, at
  // 1200 s = 00:20:00.
  Log(1200, 100, 450, -1500, LogEvent::WaypointPassed);
  Log(1221, 103, 450, -1500);
  Log(3000, 185, 200, -700);
  Log(3300, 200, 50, 0);
  Log(3400, 200, 0, 0);
  // Moving again after the stop at 3400 s keeps the flight open; it ends only at 3725 s =
  // 01:02:05, after the second stop.
  Log(3500, 200, 12, 0);
  Log(3600, 200, 0, 0);
  Log(3725, 200, 0, 0);

  const std::string text = FlightLogText();
  EXPECT_THAT(text, StartsWith("FlightPlan=ORIG-DEST\nAircraft=ZXK40-8\n;---"));
  std::string segments;
  for (const std::string_view line : SplitLines(text)) {
    // Timed lines begin with a digit, which skips the header; their second word is the phase.
    if (!line.empty() && IsDigit(line[0])) segments.append(SplitWords(line)[1]).append(" ");
  }
  EXPECT_EQ(segments, "InitLoad PushBack Taxi Takeoff Climb Cruise Cruise Descent Approach Landing --- End_Flight ");
  EXPECT_THAT(text, HasSubstr("00:20:00 Cruise        MID   450      0   -1500 "));
  EXPECT_THAT(text, HasSubstr(" 2.0\n00:20:21"));
  EXPECT_THAT(text, HasSubstr("01:02:05 End_Flight"));
  // The input has zero speeds and repeated times, where a 0/0 would be printed as nan.
  EXPECT_THAT(text, Not(HasSubstr("nan")));
}

// The log follows the flight at every rate of time, with or without its file.
TEST_F(Logs, ThePhaseIsFollowedWithoutAFileAtEveryRate) {
  sim_clock.frame.rate = 16;
  // From Restart, a first moment already at flying speed goes straight to Takeoff, and the origin
  // gets its five-character time.
  Log(0, 1, 160, 2000);
  EXPECT_EQ(flight_log.fplog_mode, LogPhase::Takeoff);
  EXPECT_EQ(ActiveLeg(0).actual_time.size(), 5U);

  // With the brake position set, one call at a standstill is enough to end the flight.
  gear_and_flaps.parking_brake_pos = 32767;
  Log(3000, 198, 0, 0);
  EXPECT_EQ(flight_log.fplog_mode, LogPhase::EndFlight);
  EXPECT_EQ(FlightLogText(), "");
}

TEST_F(Logs, TheTurnLogStartsAfreshAndShowsLeftOfTrackAsNegative) {
  PutFile("wptTurn.csv", "old");
  flight.plane_hdg = 5.4;
  // The leg runs east, so 0.26 NM north is left of it: -0.26, written as -0.3. The two calls leave
  // the header and one row.
  MoveTo(50, 0.26);
  LogWaypointTurn();
  LogWaypointTurn();
  EXPECT_THAT(FileText("wptTurn.csv"), StartsWith("\"FS CYCLE\",\"WPT ID\","));
  EXPECT_THAT(FileText("wptTurn.csv"), testing::EndsWith("\"XTK ERR\"\n0,MID,0,50.00,0.0,0,0.00,005,000,0,-0.3\n"));
}

}  // namespace
}  // namespace k40::deck
