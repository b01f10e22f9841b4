#include "fixture/flight_deck.h"

namespace k40 {
namespace {

// What the simulator keeps of its own in a saved flight: where the aircraft is and how it moves.
struct SavedFlight {
  double latitude, longitude, altitude, true_heading, airspeed;
};

class CruiseRestart : public FlightDeck {
 protected:
  // From 16L at Seattle to the cruise at 19000 ft on the Portland route, with LNAV, VNAV and the autopilot.
  void FlyToCruise() {
    Start();
    Set("sim.frozen", 0);
    Run(R"(
cdu capt INIT_REF 6L 1L 6R KSEA 2L 6R
cdu capt KSEA 1L KPDX 1R 16L 2L ZX123 2R
cdu capt DEP_ARR 1L 1L 2L 6R NEXT
cdu capt J1 3L BTG 3R DEP_ARR 2R 1L 1R 2R RTE 6R
cdu capt 6R 10 4L 190 1R 80 2R 6R 6R
wait 2
cdu capt 5 1L 28 3L EXEC LEGS
expect zx_fpln_active == 1 within 3
event DialAltitude 19000
include parts/takeoff.flight
expect sim.altitude > 18950 within 600
expect-text du1 "VNAV PTH" within 60
)");
  }

  SavedFlight Where() {
    return {Get("sim.latitude"), Get("sim.longitude"), Get("sim.altitude"), Get("sim.true_heading"),
            Get("sim.airspeed")};
  }

  // The new simulator puts the aircraft back as its saved flight had it, and runs.
  void RestartAt(const SavedFlight& saved) {
    Rig::Restart();
    PutInFlight({saved.latitude, saved.longitude}, saved.altitude, saved.true_heading, saved.airspeed);
    Set("sim.frozen", 0);
  }
};

TEST_F(CruiseRestart, APanelStateSavedInCruiseFliesOnAfterTheModulesAreLoadedAgain) {
  FlyToCruise();
  Run(R"(
set ZX_AFT_Transponder_Knob 3
cdu capt INIT_REF 6L CRUISE 5R
wait 2
)");
  const SavedFlight saved = Where();

  RestartAt(saved);
  EXPECT_EQ(Get("zx_fpln_active"), 0);
  EXPECT_EQ(Get("ZX_ap_master_l"), 0);

  // The crew brings the state back from the stored panels.
  Run(R"(
cdu capt INIT_REF 6L 4R
expect-text du5 "STORED PANELS"
expect-text du5 "CRUISE"
)");
  const std::optional<sim::DrawnText> entry = FindText("du5", "CRUISE");
  ASSERT_TRUE(entry);
  // The stored names are listed from the first row down, one row every 28 units.
  const int row = 1 + static_cast<int>((entry->at.y - 48) / 28 + 0.5);
  Cdu(std::to_string(row) + "L");

  Run(R"(
expect zx_fpln_active == 1 within 5
expect ZX_ap_master_l == 1 within 5
expect ap_lat_mode == 6 within 10
expect-text du1 "LNAV" within 5
expect-text du1 "VNAV PTH" within 10
expect at_mode == 2 within 5
cdu capt LEGS
expect-text du5 "RTE 1 LEGS"
expect-text du5 "WASHO"
expect-no-text du5 "DISCONTINUITY"
)");
  EXPECT_NEAR(Get("sim.mcp_altitude"), 19000, 1);
  EXPECT_EQ(Get("ZX_AFT_Transponder_Knob"), 3);

  // It flies on along the route, holds its level, and goes down with the altitude window.
  Run(R"(
wait 120
expect sim.altitude > 18800
expect sim.altitude < 19200
expect ap_lat_mode == 6
event DialAltitude 10000
expect sim.altitude < 17000 within 900
expect-text du1 "VNAV PTH"
)");
}

}  // namespace
}  // namespace k40
