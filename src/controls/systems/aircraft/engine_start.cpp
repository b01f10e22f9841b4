/*
 * Takes the engines through their starts and moves the cockpit controls that follow them. Each
 * engine has a start_seq that goes from StarterEngaged to StarterReleased and back to Idle,
 * advanced by RunStartSequences on the N2 it reads. Separately, a run_request marks an engine
 * whose fuel control has gone to Run, and CompleteEngineStarts turns it into a timed running
 * indication. The other steps return selectors, match fuel controls to the host, choose the start
 * state to show, switch on probe heat and time the reversers.
 */
#include "common/readings.h"
#include "controls/actions/switches.h"
#include "controls/state.h"
#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/timers.h"
#include "platform/key_events.h"

namespace k40::deck {
namespace {

// Percent N2.
constexpr double kLightOffN2 = 20;
// The automatic start opens fuel only from 21 up to, but not including, 25 % N2, the point where
// the starter lets go.
constexpr double kAutoFuelN2 = 21;
constexpr double kStarterCutOutN2 = 25;
constexpr double kAutoStartDoneN2 = 30;
constexpr double kSequenceDoneN2 = 60;

constexpr RealSeconds kRunningShown = 30_real_s;
// The reverser's transit, the aircraft's own time: shown amber for so long after the lever enters reverse, and after
// it leaves.
constexpr SimSeconds kReverseDeploying = 2_sim_s;
constexpr SimSeconds kReverseStowing = 1_sim_s;

// These events toggle the starter, so the code checks its state before using one to switch a
// latched starter off.
constexpr PerSide<KeyEvent> kFlipStarter{KeyEvent::FlipCrank1, KeyEvent::FlipCrank2};
constexpr PerSide<KeyEvent> kOpenFuel{KeyEvent::FuelOpen1, KeyEvent::FuelOpen2};

// The older host's starter turns only for as long as its event keeps coming; the newer ones' stays engaged.
StartSequence Crank(Side engine) {
  const bool starter_latches = IsHostDetected();
  if (ReadEngineCorrectedN2(engine) >= kStarterCutOutN2) {
    // Sent to a starter already disengaged, the event would engage it again.
    if (starter_latches && IsStarterEngaged(engine)) SendKeyEvent(kFlipStarter[engine]);
    return StartSequence::StarterReleased;
  }
  if (module_state.host_sim_type == HostSimType::Older) SendKeyEvent(kFlipStarter[engine]);
  // A latched starter that drops out below 25 % means the start was given up, and the sequence
  // returns to Idle.
  const bool aborted = starter_latches && !IsStarterEngaged(engine);
  return aborted ? StartSequence::Idle : StartSequence::StarterEngaged;
}

StartSequence RunUp(Side engine) {
  const double n2 = ReadEngineCorrectedN2(engine);
  // Below 20 % N2 the run-up ends only if the engine is not burning. At 15 % and burning it waits,
  // at 15 % and out it goes to Idle, and at 60 % it is done.
  const bool aborted = n2 < kLightOffN2 && !IsEngineBurning(engine);
  return n2 >= kSequenceDoneN2 || aborted ? StartSequence::Idle : StartSequence::StarterReleased;
}

void MoveFuelControlToRun(Side engine) {
  engine_controls[engine].thrott = FuelControl::Run;
  engine_controls[engine].run_request = true;
}

void OpenFuelForAutoStart() {
  bool both_alight = true;
  for (const Side engine : kSides) {
    const double n2 = ReadEngineCorrectedN2(engine);
    // The Cutoff condition makes this happen once for each engine, as the control is moved to Run
    // in the same step.
    if (n2 >= kAutoFuelN2 && n2 < kStarterCutOutN2 && engine_controls[engine].thrott == FuelControl::Cutoff) {
      SendKeyEvent(kOpenFuel[engine]);
      MoveFuelControlToRun(engine);
    }
    // The automatic start stays active until both engines are above 30 % in the same pass.
    both_alight = both_alight && n2 > kAutoStartDoneN2;
  }
  if (both_alight) engine_start.engine_autostart_active = false;
}

bool IsAtStart(Side engine) { return engine_controls[engine].start_selector == StartSelector::Start; }

// The slower engine reaching kGeneratorN2 means both have, and then only low power is worth
// showing. Before that a selector at Start is required, and the faster engine tells whether the
// first or the second start is under way.
EngineStartState PresentStartState() {
  if (SlowerEngineN2() >= kGeneratorN2) {
    return electrical.power_level < kHeavyLoadPower ? EngineStartState::RunningOnLowPower : EngineStartState::None;
  }
  if (!IsAtStart(Side::Left) && !IsAtStart(Side::Right)) return EngineStartState::None;
  return FasterEngineN2() < kGeneratorN2 ? EngineStartState::FirstEngine : EngineStartState::SecondEngine;
}

}  // namespace

void RunStartSequences() {
  for (const Side engine : kSides) {
    // A reference, so the assignments below store the next state. An engine at Idle is left alone,
    // and one pass moves a sequence by one state at most.
    StartSequence& sequence = engine_controls[engine].start_seq;
    if (sequence == StartSequence::StarterEngaged) {
      sequence = Crank(engine);
    } else if (sequence == StartSequence::StarterReleased) {
      sequence = RunUp(engine);
    }
  }
}

void CompleteEngineStarts() {
  for (const Side engine : kSides) {
    EngineControls& controls = engine_controls[engine];
    const bool starting = controls.run_request && controls.thrott == FuelControl::Run;
    if (!starting || ReadEngineCorrectedN2(engine) < EngineRunningN2()) continue;
    controls.running_timer.Start(kRunningShown);
    // Clearing the request makes the timer start once for each start, not on every pass with the
    // engine running.
    controls.run_request = false;
  }
  // This follows the loop, so a request raised by the automatic start is first examined on the
  // next pass.
  if (engine_start.engine_autostart_active) OpenFuelForAutoStart();
}

void ReturnStartSelectors() {
  for (const Side engine : kSides) {
    if (!IsAtStart(engine) || ReadEngineN2(engine) < EngineRunningN2()) continue;
    engine_controls[engine].start_selector = StartSelector::Norm;
    Publish(engine_controls[engine].start_selector);
    sounds.click_sound_request = ClickCode::Selector;
  }
}

// The host can light an engine without the switch.
void MatchFuelControlsToEngines() {
  for (const Side engine : kSides) {
    // Only a control at Cutoff is moved, so an engine that keeps burning does not raise
    // run_request again and again.
    if (engine_controls[engine].thrott == FuelControl::Cutoff && IsEngineBurning(engine)) MoveFuelControlToRun(engine);
  }
}

void UpdateEngineStartState() { engine_start.eng_start_state = PresentStartState(); }

void HeatProbes() {
  const double n2 = std::max(ReadEngineCorrectedN2(Side::Left), ReadEngineCorrectedN2(Side::Right));
  // The event is a toggle, so it is sent only while the heat is off. One engine above kGeneratorN2
  // is enough, and nothing here switches the heat off again.
  if (n2 > kGeneratorN2 && !IsProbeHeatOn()) SendKeyEvent(KeyEvent::FlipProbeHeat);
}

void LatchReverseLevers(SimSeconds frame) {
  for (const Side engine : kSides) {
    EngineControls& controls = engine_controls[engine];
    const bool in_reverse = ReadSidedToken(engine, Token::Lever1, Token::Lever2) < 0;
    // A change of direction restarts the hold at its full length, even if the last one has not run
    // out. The frame that sees the change does not count toward it.
    if (in_reverse == controls.reverse_latch) {
      controls.reverse_hold.Run(frame);
    } else {
      controls.reverse_latch = in_reverse;
      controls.reverse_hold.Start(in_reverse ? kReverseDeploying : kReverseStowing);
    }
  }
}

}  // namespace k40::deck
