/*
 * Turns the overhead panel's switches, buttons and handles into actions, one group of controls per
 * call. Ordinary switches are walked from the section tables by one shared loop, while the fire
 * handles, fire test and crew oxygen test are read by hand. Each function acts on what the
 * variables hold when it is called, and the poller decides when that is.
 */
#include "controls/actions/overhead.h"

#include <algorithm>

#include "common/cycle.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/actions/switches.h"
#include "controls/poller/groups.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "interface/ccr_reset.h"
#include "interface/engines.h"
#include "interface/overhead.h"
#include "platform/key_events.h"

namespace k40::deck {
namespace {

constexpr int kFireTestTicks = 54;
constexpr RealSeconds kFireTestFirstPhase = 3_real_s;
constexpr double kOxygenPerTestPsi = 20.0;

void PollSection(OverheadSection section) {
  for (const OverheadSwitch& control : OverheadSwitches(section)) {
    if (control.poll != nullptr) {
      control.poll();
    } else {
      PollSwitch(control);
    }
  }
}

void PollFireHandles() {
  static constexpr PerSide<NamedVariable> kHandles{kEngine1FireHandle, kEngine2FireHandle};
  constexpr PerSide<KeyEvent> kShutFuel{KeyEvent::FuelShut1, KeyEvent::FuelShut2};
  for (const Side engine : kSides) {
    // A handle is a level, not a press, and is seen again at each look; the burning check ends the
    // fuel events once the engine is out.
    if (ReadNamed(kHandles[engine]) > 0 && IsEngineBurning(engine)) SendKeyEvent(kShutFuel[engine]);
  }
  if (ReadNamed(kApuFireHandle) > 0) ShutDownApu();
}

}  // namespace

void PollElectricalPanel() { PollSection(OverheadSection::Electrical); }

void PollHydraulicPanel() {
  if (TakePress(kOverheadTestButton)) {
    OnOverheadTestButton(electrical.ovhd_test_from_panel ? OverheadTest::PanelEcho : OverheadTest::FromCockpit);
  }
  if (TakePress(kCabinChimeButton)) OnCabinChimeButton();
  if (ReadNamed(kCcrButton) == kCcrLawsReset) {
    // Cleared before the reset, so that the next look does not carry out the same request again.
    WriteNamed(kCcrButton, 0);
    ResetLatchedControls();
  }
  PollSection(OverheadSection::Hydraulic);
}

// The systems run the test on, and release the button.
void PollFireTest() {
  if (!IsPressed(kFireOhtestButton)) return;
  // Slots are counted, not calls: a long frame that passes two of them hands on 2.
  fire_protection.fire_test_held = static_cast<int>(std::ranges::count_if(kEngineAndFuelPanelSlots, SlotPassed));
  if (fire_protection.fire_test_count != 0) return;
  fire_protection.fire_test_phase1_timer.Start(kFireTestFirstPhase);
  fire_protection.fire_test_count = kFireTestTicks;
  sounds.alert_sound_class = AlertSound::FireBell;
}

void PollEngineAndFuelPanel() {
  PollFireHandles();
  PollSection(OverheadSection::EnginesAndFuel);
  lights.ovhd_annun_test_on = IsPressed(kIndicatorLightsTestSwitch);
}

void TestCrewOxygen() {
  // Strictly more than one test's worth: 21 psi falls to 1 but 20 stays 20, so a test never
  // empties the supply.
  if (ReadNamed(kCrewOxygenTestSwitch) > 0 && cabin.crew_oxygen_psi > kOxygenPerTestPsi) {
    cabin.crew_oxygen_psi -= kOxygenPerTestPsi;
  }
}

void PollAirPanel() { PollSection(OverheadSection::Air); }

}  // namespace k40::deck
