/*
 * Simulates the auxiliary power unit as a set of readings that climb during a start and fall
 * during a run-down, one eighteenth of a simulated second at a time. All of it works on the shared
 * apu state: the flags apu_start_active and apu_rundown select what RunApu does in a step, and
 * apu_pwr_avail tells electrical.cpp that the generator may come on line. AutoStartApuInFlight
 * only raises the start flag, and RunApu does the rest. The lamp test runs apart from this, in
 * real time.
 */
#include <algorithm>

#include "common/readings.h"
#include "controls/actions/switches.h"
#include "controls/state/electrical.h"
#include "controls/state/overhead_variables.h"
#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/timers.h"
#include "interface/overhead.h"
#include "support/clocks.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// A default-built Apu holds the readings of a unit at rest, so the floors of the run-down follow
// its member defaults.
constexpr Apu kAtRest;

// What an eighteenth of a second of the one-minute start adds.
constexpr double kStartSteps = 60 * kTicksPerSecond;
// At 18 steps a second the start has 1080 steps of about 0.095 % each, so 102 % is passed just
// before the minute is up.
constexpr double kRpmStep = 102.2 / kStartSteps;
constexpr double kOilPressStep = 72 / kStartSteps;
constexpr double kOilTempStep = 16 / kStartSteps;
constexpr double kOilQuantityStep = 3 / kStartSteps;
constexpr double kEgtStep = 288 / kStartSteps;

// 2.7 % a second, and 1 % in the 30 s of the cool-down.
constexpr double kRunDownStep = 0.15;
// The cool-down from 81 to 80 % takes 540 steps of about 0.002 %.
constexpr double kCooldownStep = 1.0 / (30 * kTicksPerSecond);
constexpr double kAvailableAboveRpm = 102;
constexpr double kCooldownFromRpm = 81;
constexpr double kCooldownToRpm = 80;
constexpr double kDropsOffBelowRpm = 30;
constexpr double kStoppedBelowRpm = 1;
constexpr double kRunningOilQuantity = 6;
constexpr int kEnoughEngineGenerators = 3;

// A run-down under way blocks a new start. The one way back is Restart, during the cool-down.
bool MayStart() { return ReadNamed(kApuFireHandle) == 0 && !apu.apu_rundown; }

void Accelerate() {
  // The test comes before the step is added, so the unit becomes available one step after it
  // passes 102 %, and that last step is still added.
  if (apu.apu_rpm > kAvailableAboveRpm) {
    apu.apu_pwr_avail = true;
    apu.apu_start_active = false;
  }
  apu.apu_rpm += kRpmStep;
  apu.apu_oil_press += kOilPressStep;
  apu.apu_oil_temp += kOilTempStep;
  apu.apu_oil_qty = std::max(0.0, apu.apu_oil_qty - kOilQuantityStep);
  apu.apu_egt += kEgtStep;
}

void SpringBackFromStart() {
  apu.apu_start_hold_timer.Run(SimEighteenths::kLength);
  // The start begins when the switch springs back, not when it is turned. If MayStart refuses, the
  // switch still returns to On.
  if (apu.apu_switch != ApuSwitch::Start || apu.apu_start_hold_timer.Running()) return;
  apu.apu_switch = ApuSwitch::On;
  Publish(apu.apu_switch);
  if (MayStart()) apu.apu_start_active = true;
}

void Restart() {
  apu.apu_start_active = true;
  apu.apu_oil_qty = kAtRest.apu_oil_qty;
  apu.apu_cooldown = apu.apu_rundown = false;
}

// A start that was given up has had no time to cool down.
void ComeToRest() {
  apu.apu_rpm = 0;
  apu.apu_rundown = false;
  apu.apu_oil_press = kAtRest.apu_oil_press;
  apu.apu_oil_temp = kAtRest.apu_oil_temp;
  apu.apu_egt = kAtRest.apu_egt;
}

// The last step may carry a reading just below its floor; ComeToRest then sets pressure, oil
// temperature and EGT exactly.
void FallToward(double& reading, double floor, double step) {
  if (reading > floor) reading -= step;
}

void RunDown() {
  // Both limits are exclusive, so at exactly 80 % the fast run-down resumes.
  apu.apu_cooldown = apu.apu_rpm > kCooldownToRpm && apu.apu_rpm < kCooldownFromRpm;
  apu.apu_rpm -= apu.apu_cooldown ? kCooldownStep : kRunDownStep;
  if (apu.apu_cooldown && apu.apu_switch == ApuSwitch::Start) Restart();
  FallToward(apu.apu_oil_press, kAtRest.apu_oil_press, kOilPressStep);
  FallToward(apu.apu_oil_temp, kAtRest.apu_oil_temp, kOilTempStep);
  FallToward(apu.apu_oil_qty, kRunningOilQuantity, kOilQuantityStep);
  FallToward(apu.apu_egt, kAtRest.apu_egt, kEgtStep);
  if (apu.apu_rpm < kDropsOffBelowRpm) apu.apu_pwr_avail = false;
  if (apu.apu_rpm < kStoppedBelowRpm) ComeToRest();
}

}  // namespace

void RunApu() {
  if (apu.apu_start_active) Accelerate();
  SpringBackFromStart();
  const bool started_by_itself = apu.apu_pwr_avail && apu.apu_switch == ApuSwitch::Off;
  // A unit running with its switch at Off is shut down once three engine generators are on line.
  // AutoStartApuInFlight starts it below three, so the two never apply together.
  if (started_by_itself && electrical.eng_gens >= kEnoughEngineGenerators) apu.apu_rundown = true;
  if (apu.apu_rundown) RunDown();
}

void TestApuFaultLamp(RealSeconds elapsed) {
  RealCountdown& test = apu.apu_fault_timer;
  if (!test.Running()) return;
  if (apu.apu_switch == ApuSwitch::Off) {
    test.Stop();
  } else {
    test.Run(elapsed);
  }
  apu.apu_fault_annun = test.Running() && electrical.power_level >= kBatteryPower;
  // This is written once, as the next call returns early.
  if (!test.Running()) WriteNamed(kLampFaultApu, 0);
}

void AutoStartApuInFlight() {
  const bool needed = !IsOnGround() && electrical.eng_gens < kEnoughEngineGenerators;
  if (needed && !apu.apu_pwr_avail && MayStart()) apu.apu_start_active = true;
}

}  // namespace k40::deck
