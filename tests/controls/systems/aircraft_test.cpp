// Power, the APU, the engine start and the pumps, in the whole simulator.
#include "common/sim_readers.h"
#include "controls/actions/overhead.h"
#include "controls/state.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

// There is no common SetUp, because the tests begin from different states and some configure
// settings before the start.
class AircraftSystems : public FlightDeck {
 protected:
  // After these two seconds the battery alone carries the aircraft, at a power level of 5.
  void StartOnBattery() {
    StartCold();
    Set("ZX_OH_ELE_BAT_Button", 1);
    Wait(2);
  }

  void StartOnGroundPower() {
    StartOnBattery();
    Set("ext_power_avail", 1);
    Set("ZX_OH_FWDEXTPWR_RIGHT_Button", 1);
    Wait(2);
  }

  void StartApu() {
    // The first click takes the selector from OFF to ON and the second to START. A single click to
    // the left switches the APU off again.
    OnApuSelector(deck::Click::Right);
    OnApuSelector(deck::Click::Right);
  }

  // The ram-air turbine is inhibited for the first two minutes.
  void StartInCruise() {
    Start();
    PutInFlight({47, -122}, 20'000, 180, 280);
    // Most of the inhibition is flown here, and the tests' own waits cover the rest.
    Wait(115);
  }

  void FailBothEngines() {
    Set("sim.engine_left", 0);
    Set("sim.engine_right", 0);
  }
};

TEST_F(AircraftSystems, ARunningAircraftHasItsDisplaysAtOnce) {
  Start();
  // Two running engines give 1000; one engine alone gives 500, as the battery test shows.
  EXPECT_EQ(Get("power_level"), 1000);
  EXPECT_TRUE(Shows("du5", "IDENT"));
  EXPECT_EQ(display_units.du_capt_inb_mode, 45);
  EXPECT_EQ(Sent(KeyEvent::FlipProbeHeat).size(), 1U);
}

TEST_F(AircraftSystems, AColdAircraftStaysDarkWithItsFuelCutOff) {
  StartCold();
  Wait(5);
  EXPECT_EQ(Get("power_level"), 0);
  EXPECT_EQ(Get("ZX_OH_ELE_BAT_Button"), 0);
  for (const Side engine : kSides) EXPECT_EQ(engine_controls[engine].thrott, FuelControl::Cutoff);

  // The host reports a running engine, and the module's fuel control follows it. The other side
  // has to stay at cutoff.
  Set("sim.engine_right", 1);
  Wait(1);
  EXPECT_EQ(engine_controls.right.thrott, FuelControl::Run);
  EXPECT_EQ(engine_controls.left.thrott, FuelControl::Cutoff);
}

TEST_F(AircraftSystems, GroundPowerIsOfferedAndThenRestartsTheDisplays) {
  StartOnBattery();
  Set("ext_power_avail", 1);
  Wait(2);
  EXPECT_EQ(Get("ZX_OH_Annun_AVAIL_FXPL"), 1);
  Click("OVERHEAD", 200, 1318);
  // The wait ends as soon as 185 is reached, so the startup counts are read close to their first
  // values. They differ from display to display, which brings the screens back one after another.
  ASSERT_TRUE(WaitUntil([&] { return Get("power_level") == 185; }, 1));
  EXPECT_EQ(Get("ZX_OH_Annun_AVAIL_FXPL"), 0);
  EXPECT_EQ(electrical.du_lwr_startup_cnt, 50);
  EXPECT_EQ(electrical.du_cib_startup_cnt, 90);
  EXPECT_EQ(electrical.du_pfd_ah_startup_cnt, 0);
}

TEST_F(AircraftSystems, SystemsOnHoldsOneGeneratorUntilPowerIsFull) {
  Configure("SystemsOn=1");
  StartCold();
  // The setting counts one generator as on although no engine turns. Once both engines have run
  // for a second the hold is over, so their failure takes the count to 0 and not back to 1.
  EXPECT_EQ(electrical.eng_gens, 1);
  for (const char* engine : {"sim.engine_left", "sim.engine_right"}) Set(engine, 1);
  Wait(1);
  FailBothEngines();
  Wait(1);
  EXPECT_EQ(electrical.eng_gens, 0);
}

TEST_F(AircraftSystems, TheBatteryRunsFlatAndComesBackOnceRecharged) {
  Configure("BatteryDrainSecs=10");
  StartOnBattery();
  // The two seconds of StartOnBattery have already drained something, so the charge is put back to
  // 31 to give the ten seconds a known beginning.
  electrical.battery_charge = 31;
  Wait(9);
  EXPECT_EQ(Get("power_level"), 5);
  Wait(3);
  EXPECT_EQ(Get("power_level"), 0);
  EXPECT_EQ(electrical.battery_charge, 0);

  Set("sim.engine_left", 1);
  // The engine supplies 500 at once, but the flat battery adds its 5 only after recharging,
  // somewhere between 9 and 13 seconds.
  Wait(9);
  EXPECT_EQ(Get("power_level"), 500);
  Wait(4);
  EXPECT_EQ(Get("power_level"), 505);
}

TEST_F(AircraftSystems, WithoutADrainTimeTheBatteryKeepsItsCharge) {
  // A drain time of zero means no drain at all, not a battery that is empty at once.
  Configure("BatteryDrainSecs=0");
  StartOnBattery();
  EXPECT_EQ(electrical.battery_charge, 31);
  EXPECT_EQ(Get("power_level"), 5);
}

TEST_F(AircraftSystems, AnInertialSystemSwitchedOffNeverAligns) {
  StartOnBattery();
  Set("ZX_OH_IRS_LEFT_Switch", 0);
  Wait(10);
  EXPECT_FALSE(irs.left.aligned);
  // The right unit is the control: it shows that ten seconds are enough to align, so the left one
  // is held back by its switch.
  EXPECT_TRUE(irs.right.aligned);
}

TEST_F(AircraftSystems, TheApuStartTakesAMinuteAndItsOilNeverRunsBelowEmpty) {
  StartOnBattery();
  apu.apu_oil_qty = 1;
  StartApu();
  // Together with the next single frame this makes 1088 frames, or about 60.4 seconds at 18 a
  // second. Checking on both sides of that frame pins the moment at which power becomes available.
  Frames(9 + 1078);
  EXPECT_FALSE(apu.apu_pwr_avail);
  Frames(1);
  EXPECT_TRUE(apu.apu_pwr_avail);
  EXPECT_NEAR(apu.apu_rpm, 102.1, 0.05);
  EXPECT_NEAR(apu.apu_egt, 337.7, 0.05);
  // The start uses more oil than the one unit given, and the quantity stops at zero instead of
  // going negative.
  EXPECT_EQ(apu.apu_oil_qty, 0);

  // START during the cooling period brings it back.
  OnApuSelector(deck::Click::Left);
  ASSERT_TRUE(WaitUntil([] { return apu.apu_cooldown; }, 9));
  StartApu();
  // Fifteen seconds are far less than a full start, so reaching 102 percent shows that the APU was
  // caught while still turning.
  Wait(15);
  EXPECT_GT(apu.apu_rpm, 102);
}

TEST_F(AircraftSystems, SwitchingOffOrTheFireHandleAbortsAnApuStart) {
  StartOnBattery();
  // std::function gives the two lambdas, each of its own type, a common element type for the
  // array.
  const std::function<void()> aborts[] = {[] { OnApuSelector(deck::Click::Left); },
                                          [&] { Set("ZX_OH_APU_FIRE_HNDL", 1); }};
  for (const auto& abort : aborts) {
    StartApu();
    Wait(20);
    ASSERT_GT(apu.apu_rpm, 30);
    abort();
    // With the 20 seconds before the abort this makes 65, longer than a full start takes, so an
    // abort that failed would show. The speed must also be back to zero, which leaves the next
    // round a fresh start.
    EXPECT_FALSE(WaitUntil([] { return apu.apu_pwr_avail; }, 45));
    EXPECT_EQ(apu.apu_rpm, 0);
  }
}

TEST_F(AircraftSystems, TheStarterIsReleasedOnceAndNeverTurnedBackOn) {
  StartOnGroundPower();
  OnEngStartSelector(Side::Left);
  ASSERT_TRUE(WaitUntil([] { return engine_controls.left.start_seq == StartSequence::StarterReleased; }, 20));
  // The event toggles the starter, so exactly two are expected: one to engage it and one to
  // release it. A third would turn it back on.
  EXPECT_EQ(Sent(KeyEvent::FlipCrank1).size(), 2U);
  // It got no fuel.
  EXPECT_TRUE(WaitUntil([] { return engine_controls.left.start_seq == StartSequence::Idle; }, 5));

  // The host finishes this start by itself, and lets its starter go.
  OnEngStartSelector(Side::Right);
  Set("sim.engine_right", 1);
  Wait(2);
  EXPECT_FALSE(IsStarterEngaged(Side::Right));
}

TEST_F(AircraftSystems, CuttingTheFuelEndsAStart) {
  StartOnGroundPower();
  OnEngStartSelector(Side::Left);
  Wait(3);
  Event(KeyEvent::FuelShut1);
  // No time is run after the event, so the sequence must end while the event is handled.
  EXPECT_EQ(engine_controls.left.start_seq, StartSequence::Idle);
}

TEST_F(AircraftSystems, TheHostsAutomaticStartIsGivenFuelAndMorlandEnginesRunAt52Percent) {
  options.engines = sim::EngineFamily::Morland;
  StartOnGroundPower();
  Event(KeyEvent::StartAllEngines);
  // The wait is for the left engine. By then the right one must have had its fuel, once, and the
  // automatic start must be over.
  ASSERT_TRUE(WaitUntil([] { return engine_controls.left.running_timer.Running(); }, 40));
  EXPECT_NEAR(Get("sim.n2_left"), 52, 1);
  EXPECT_EQ(Sent(KeyEvent::FuelOpen2).size(), 1U);
  EXPECT_FALSE(engine_start.engine_autostart_active);
}

TEST_F(AircraftSystems, TheTurbineAloneGivesSteadyPowerAndCentrePressure) {
  StartInCruise();
  // With its fire handle pulled the APU cannot stand in for the generators, which leaves the
  // turbine as the source under test.
  Set("ZX_OH_APU_FIRE_HNDL", 1);
  FailBothEngines();
  Wait(4);
  // Waiting for a change that must not come checks the level throughout ten seconds, not just at
  // the end.
  EXPECT_FALSE(WaitUntil([&] { return Get("power_level") != 15; }, 10));
  EXPECT_EQ(Get("ZX_OH_HYD_RAT_Button"), 1);
  EXPECT_EQ(Get("ZX_OH_Annun_RAT_PRESS"), 1);
  EXPECT_NEAR(Get("zx_hyd_press_c"), 3037, 38);
  EXPECT_EQ(Get("zx_hyd_press_l"), 80);
  EXPECT_EQ(Get("zx_hyd_press_r"), 90);
}

TEST_F(AircraftSystems, TheApuStandsInForLostGeneratorsInFlight) {
  StartInCruise();
  Set("sim.engine_left", 0);
  // The APU needs about 60.4 seconds to start, so 63 see it on line. The level of 955 then lies
  // between one engine's 500 and both engines' 1000.
  Wait(63);
  EXPECT_EQ(Get("power_level"), 955);
  EXPECT_TRUE(hydraulics.demand.left.on);
  // One engine is still running, so the turbine has no reason to come out.
  EXPECT_FALSE(hydraulics.hyd_rat_button);
  Set("sim.engine_left", 1);
  Wait(2);
  EXPECT_TRUE(apu.apu_rundown);
}

TEST_F(AircraftSystems, OnGroundPowerACentrePumpYieldsToItsNeighbour) {
  StartOnGroundPower();
  // All three pumps are asked for, but two of them give way to nobody: the centre left pump is the
  // one left standing, and LEH_FAULT1 lights for it.
  for (const char* knob : {"ZX_OH_ELEC_L_Switch", "ZX_OH_ELEC_C1_Switch", "ZX_OH_ELEC_C2_Switch"}) Set(knob, 2);
  Wait(5);
  EXPECT_TRUE(hydraulics.demand.left.on);
  EXPECT_FALSE(hydraulics.center_demand.left.on);
  EXPECT_TRUE(hydraulics.center_demand.right.on);
  EXPECT_EQ(Get("ZX_OH_Annun_LEH_FAULT1"), 1);
  EXPECT_EQ(Get("ZX_OH_Annun_REH_FAULT1"), 0);
}

TEST_F(AircraftSystems, ASwitchTurnedOffLightsItsLamp) {
  constexpr std::pair<const char*, const char*> kLamps[] = {
      {"ZX_OH_GENCTL_R1_Button", "ZX_OH_Annun_OFF_GCR1"},   {"ZX_OH_HYD_R_ENG_Button", "ZX_OH_Annun_REH_FAULT"},
      {"ZX_OH_ELEC_C2_Switch", "ZX_OH_Annun_REH_FAULT1"},   {"ZX_OH_RPUMP_AFT_Button", "ZX_OH_Annun_FAPR_PRESS"},
      {"ZX_OH_LPUMP_AFT_Button", "ZX_OH_Annun_FAPL_PRESS"}, {"ZX_OH_PRMY_R_FWD_Button", "ZX_OH_Annun_PRF_INOP"},
      {"ZX_OH_AC_RPACK_Button", "ZX_OH_Annun_RPAC_OFF"},    {"ZX_OH_CAB_UTIL_Button", "ZX_OH_Annun_OFF_CAB"},
      {"ZX_OH_ELE_BAT_Button", "ZX_OH_Annun_OFF_BATT"},
  };
  Start();
  for (const auto& [control, lamp] : kLamps) {
    // Switches turned off in earlier rows stay off, so this also checks that none of them lights a
    // later row's lamp.
    EXPECT_EQ(Get(lamp), 0) << lamp;
    Set(control, 0);
    EXPECT_TRUE(WaitUntil([&] { return Get(lamp) == 1; }, 4)) << lamp;
  }
}

TEST_F(AircraftSystems, AnOpenCargoDoorLetsTheWeatherInADegreeAMinute) {
  Start();
  Set("sim.temperature", 30);
  Set("ZX_CargoDoor_aft", 1);
  // Nothing has changed one second short of the first minute. After 125 seconds two whole minutes
  // have passed and the hold has gained two degrees. The bulk hold, whose door stayed shut, keeps
  // its 70.
  Wait(59);
  EXPECT_EQ(air.aftcargo_temp, 50);
  Wait(66);
  EXPECT_EQ(air.aftcargo_temp, 52);
  EXPECT_EQ(air.bulkcargo_temp, 70);
}

TEST_F(AircraftSystems, TheSynopticButtonsTurnAmberWithTheirSystems) {
  Start();
  // Both buttons are first seen Normal, so the amber below comes from the two changes and not from
  // the start.
  Wait(2);
  EXPECT_EQ(synoptic_status.hyd_tab_colour, SynopticStatus::Normal);
  EXPECT_EQ(synoptic_status.fctl_tab_colour, SynopticStatus::Normal);
  Set("sim.fuel_left", 4000);
  Set("ZX_OH_GENCTL_L2_Button", 0);
  Wait(2);
  EXPECT_EQ(synoptic_status.hyd_tab_colour, SynopticStatus::Abnormal);
  EXPECT_EQ(synoptic_status.fctl_tab_colour, SynopticStatus::Abnormal);
  EXPECT_EQ(synoptic_status.elec_tab_colour, SynopticStatus::Normal);
}

}  // namespace
}  // namespace k40::deck
