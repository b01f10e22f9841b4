/*
 * Runs the SERVER gauge inside a simulated host and checks what it does to the cockpit state. A
 * test either stops at Load, before the first frame, to watch the start-up delays, or calls Start
 * for a running cockpit. Time then moves by Wait and Frames, or the gauge is served by hand where
 * a test must control what happens between two runs. Pilot keys are queued with PilotKey and
 * handed over by Deliver, and Sent tells which key events went out since the last Forget. Results
 * are read from globals such as module_state, config and engine_controls.
 */
#include "core/server/server.h"
#include "common/config.h"
#include "common/flight_data.h"
#include "controls/state.h"
#include "core/state.h"
#include "datalink/state.h"
#include "fixture/flight_deck.h"
#include "navdata/database.h"

namespace k40::deck {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Server : public FlightDeck {
 protected:
  // Stops before the first frame.
  void Load() {
    StartHostOnly();
    simulator().Load(test::LinkedModules());
  }
};

TEST_F(Server, StartsUpAfterFourSecondsAndRunsTheCockpitAfterEight) {
  Load();
  Wait(3.9);
  EXPECT_EQ(Get("ZX_OH_GND_TEST_Switch"), 0);
  // The waits add up: 3.9 s is just short of the first stage, 4.3 s just past it, 7.9 s just short
  // of the second and 8.4 s past it.
  EXPECT_FALSE(module_state.keep_route_speeds);
  Wait(0.4);
  for (const char* name : {"ZX_MCP_L_MFD_L_GREEN", "ZX_OH_RECIRC_UPP_Button", "ZX_OH_GND_TEST_Switch"}) {
    EXPECT_EQ(Get(name), 1) << name;
  }
  Wait(3.6);
  EXPECT_EQ(module_state.frame_phase, 0);
  Wait(0.5);
  const int phase = module_state.frame_phase;
  EXPECT_GT(phase, 0);
  // The frame phase counts modulo 18, so 18 more frames bring it back to the same value.
  Frames(18);
  EXPECT_EQ(module_state.frame_phase, phase);
}

TEST_F(Server, SystemsOnAlignsAtOnceAndKeepsTheBatteryOn) {
  Configure("LoadPanelStateonAcLoad=0\nBattery=0\nSystemsOn=1");
  Load();
  Wait(4.3);
  EXPECT_TRUE(irs.left.aligned && irs.right.aligned);
  // This goes on to 12.3 s, well past the eight seconds at which the cockpit starts to run, so the
  // running systems have had their chance to drop the battery that Battery=0 asks to be off.
  Wait(8);
  EXPECT_TRUE(electrical.battery_button);
  EXPECT_EQ(Get("ZX_OH_ELE_BAT_Button"), 1);
}

TEST_F(Server, FuelControlsStartAsTheEnginesAre) {
  Configure("LoadPanelStateonAcLoad=0");
  Load();
  // The engine has to be stopped before the four-second stage, which is where the fuel controls
  // take their first position from the engines.
  Set("sim.engine_right", 0);
  Wait(4.3);
  EXPECT_EQ(engine_controls.left.thrott, FuelControl::Run);
  EXPECT_EQ(engine_controls.right.thrott, FuelControl::Cutoff);
}

TEST_F(Server, TheGearLeverStaysDownOnlyOnTheGround) {
  Load();
  const auto corrections_in_36_frames = [this] {
    Forget();
    for (int frame = 0; frame < 36; ++frame) {
      simulator().aircraft.Tick();
      // The lever position is written again before each run, so the condition lasts through all 36
      // runs, two full phase cycles. One key event must come of it all the same, not one for each
      // run or cycle.
      Set("gearleverpos", 1);
      pilot().GaugeNamed("SERVER").Serve(Service::PreUpdate);
    }
    return Sent(KeyEvent::LowerGear);
  };
  EXPECT_THAT(corrections_in_36_frames(), SizeIs(1));
  PutInFlight({47, -122}, 5000, 0, 250);
  EXPECT_THAT(corrections_in_36_frames(), IsEmpty());
}

// Slot 0 of the copy holds the host's record 1, so the host's record 0 is left out.
TEST_F(Server, CopiesTheValidTrafficRecords) {
  Load();
  TrafficTable table;
  table[1].atc_id = "FIRST";
  int count = 2;
  // The variables are published by address: the later change of count is seen without publishing
  // it again. The table and the count must therefore outlive the runs of the gauge.
  simulator().variables.Publish(kTrafficTableVariable, table.data());
  simulator().variables.Publish(kTrafficCountVariable, &count);
  pilot().GaugeNamed("SERVER").Serve(Service::PreUpdate);
  ASSERT_THAT(module_state.tcas_target_table, SizeIs(2));
  EXPECT_EQ(module_state.tcas_target_table[0].atc_id, "FIRST");
  // A negative count has to give an empty table, not turn into a huge unsigned size.
  count = -5;
  pilot().GaugeNamed("SERVER").Serve(Service::PreUpdate);
  EXPECT_THAT(module_state.tcas_target_table, IsEmpty());
}

TEST_F(Server, ARestartedModuleReadsItsFilesAgain) {
  Start();
  const auto airports_at_first = navdata.airport_list.size();
  datalink.datalink_messages.emplace_back();
  Configure("TransAlt=5000");
  // Loading the modules again into the same simulator is the restart. The changed setting is read
  // at this point.
  simulator().Load(test::LinkedModules());
  EXPECT_EQ(config.TransAlt, 5000);
  // An equal count shows that the list is emptied before it is read again; appending to it would
  // double the airports.
  EXPECT_EQ(navdata.airport_list.size(), airports_at_first);
  EXPECT_THAT(datalink.datalink_messages, IsEmpty());
  Wait(3.9);
  EXPECT_FALSE(module_state.deferred_startup_done);  // it starts up afresh, as at first load
  Wait(0.4);
  EXPECT_TRUE(module_state.deferred_startup_done);
}

TEST_F(Server, TheSimulatorsFuelKeysMoveTheFuelControls) {
  Start();
  Event(KeyEvent::FuelShut1);
  Wait(2);
  EXPECT_EQ(engine_controls.left.thrott, FuelControl::Cutoff);
  EXPECT_EQ(engine_controls.right.thrott, FuelControl::Run);

  // Both engines are asked for, but the right control already stands at Run. The left one moves
  // from Cutoff and gets a run request; the right one has nothing to change and gets none.
  simulator().events.PilotKey(KeyEvent::FuelOpenBoth, 0);
  simulator().events.Deliver();
  EXPECT_EQ(engine_controls.left.thrott, FuelControl::Run);
  EXPECT_TRUE(engine_controls.left.run_request);
  EXPECT_FALSE(engine_controls.right.run_request);
}

TEST_F(Server, CutoffReleasesAnEngagedStarter) {
  Load();
  simulator().events.PilotKey(KeyEvent::FlipCrank2, 0);
  // Drops the pilot's own starter key from the record, so that what is counted below was sent in
  // answer to the cutoff.
  Forget();
  simulator().events.PilotKey(KeyEvent::FuelShutBoth, 0);
  simulator().events.Deliver();
  // The key that engaged the starter also releases it, so sending it for the idle first starter
  // would engage that one.
  EXPECT_THAT(Sent(KeyEvent::FlipCrank1), IsEmpty());
  EXPECT_THAT(Sent(KeyEvent::FlipCrank2), SizeIs(1));
}

TEST_F(Server, TheAutopilotKeyReconnectsTheFlightComputersOnlyIfConfigured) {
  Configure("PfcSwitch=0");
  Load();
  Event(KeyEvent::ApKey);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);
  // Changed directly in the loaded configuration, so the same key press gives the other result
  // without a restart.
  config.DiscPFCOnAPDisc = true;
  Event(KeyEvent::ApKey);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Normal);
}

TEST_F(Server, SettingTheParkingBrakeClicksAndReleasingItIsSilent) {
  Start();  // with the brake set
  Forget();
  Event("PARKING_BRAKES");
  Wait(1);
  EXPECT_EQ(Get("sim.parking_brake"), 0);
  EXPECT_FALSE(Heard("Park Brake.wav"));
  Event("PARKING_BRAKES");
  Wait(1);
  EXPECT_EQ(Get("sim.parking_brake"), 1);
  EXPECT_TRUE(Heard("Park Brake.wav"));
}

// In realism mode the host's autopilot trigger is answered once while its master switch is on; the event that follows
// the answer is never answered itself.
TEST_F(Server, TheHostsAutopilotTriggerIsAnsweredOnlyInRealismModeWithTheMasterOn) {
  Load();
  const struct {
    int realism_mode;
    bool master_on;
    std::size_t answers;
  } cases[] = {{0, true, 0}, {1, false, 0}, {1, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "realism " << c.realism_mode << ", master " << c.master_on);
    config.RealismMode = c.realism_mode;
    host_ap.ap_master_prev = c.master_on;
    Forget();
    simulator().events.PilotKey(KeyEvent::HostApTrigger, 0);
    simulator().events.PilotKey(KeyEvent::HostApTrigger, 0);  // the next event after an answer
    simulator().events.Deliver();
    simulator().events.Deliver();
    // With realism and master on, the first trigger is answered, the second is passed over because
    // it follows an answer, and this third one is answered again: 2 answers out of 3 triggers.
    simulator().events.PilotKey(KeyEvent::HostApTrigger, 0);
    simulator().events.Deliver();
    EXPECT_THAT(Sent(KeyEvent::HostApAnswer), SizeIs(c.answers));
  }
}

// The aircraft may place the SERVER gauge in the 2D panel and in the virtual cockpit ("VC"): while the 2D panel shows,
// only the former runs the cockpit, and each run steps the frame phase once.
TEST_F(Server, WhileTheMainPanelShowsTheVirtualCockpitsInstanceStandsBack) {
  Start();
  sim::Panel& panel = simulator().panel;
  const struct {
    const char* parameter;
    bool main_panel_shown;
    int phase_steps;
  } cases[] = {{"VC", true, 0}, {"VC", false, 1}, {"vc", true, 1}, {"VC ", true, 1}, {"2D", true, 1}};
  // The parameter has to match "VC" exactly: "vc" and "VC " with a trailing blank run the cockpit
  // like the 2D instance.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.parameter << "\" main panel " << c.main_panel_shown);
    if (panel.IsVisible(0) != c.main_panel_shown) panel.Toggle(0);
    Gauge gauge = ServerGauge();
    gauge.parameter = c.parameter;
    const int phase = module_state.frame_phase;
    // Served directly on a copy of the gauge, so no other instance steps the phase in between. The
    // modulo in the check covers a step from 17 to 0.
    gauge.on_service(gauge, Service::PreUpdate);
    EXPECT_EQ(module_state.frame_phase, (phase + c.phase_steps) % 18);
  }
}

TEST_F(Server, PanelWindow37PutsAwayTheMainPanel) {
  Start();
  sim::Panel& panel = simulator().panel;
  if (!panel.IsVisible(0)) panel.Toggle(0);
  // One frame with window 37 still closed shows that the main panel is not put away without it.
  Frames(1);
  EXPECT_TRUE(panel.IsVisible(0));
  panel.Toggle(37);
  Frames(1);
  EXPECT_FALSE(panel.IsVisible(0));
  EXPECT_TRUE(panel.IsVisible(37));
}

}  // namespace
}  // namespace k40::deck
