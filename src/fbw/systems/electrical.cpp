// What follows from the aircraft's electrical power, and the reset of its computers.
#include <cmath>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/control_laws.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/systems/power.h"
#include "fbw/systems/systems.h"
#include "interface/ccr_reset.h"
#include "interface/overhead.h"
#include "interface/power.h"
#include "support/power_level.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kMovingAboveKt = 2;
constexpr double kLeastPowerCode = 2;
constexpr SimSeconds kPowerKnownAfterFlight = 40_sim_s;

bool power_tip_shown = false;
[[maybe_unused]] const bool kept = start_values.Keep(power_tip_shown);

void UnplugExternalPowerWhenMoving() {
  if (std::abs(ReadLongitudinalSpeedKnots()) <= kMovingAboveKt || ReadNamed(kExternalPower) != 1) return;
  WriteNamed(kExternalPower, 0);
  ShowTip("Veltrane Tip: External power not available when aircraft is moving.");
}

// Once for each attempt. A start switch reads 0 at START.
void ExplainWeakEngineStart() {
  const double left = ReadNamed(kEngineStartSwitches.left);
  const double right = ReadNamed(kEngineStartSwitches.right);
  if (left == 1 && right == 1) power_tip_shown = false;
  const bool too_weak = (left == 0 || right == 0) && ReadPowerLevel() < kPowerShares.apu;  // as from the APU
  if (!too_weak || power_tip_shown || ReadHeightOverGroundFeet() >= 20 || schedule.startup_seconds <= 30) return;
  ShowTip(
      "Veltrane Tip: Electrical power not sufficient to start engines. Please start the APU or connect an external "
      "power source.");
  power_tip_shown = true;
}

void ReadCcrButton() {
  if (ReadNamed(kCcrButton) != kCcrPressed) return;
  ResetControlLawState();
  WriteNamed(kCcrButton, kCcrLawsReset);
}

void ResetSpoilerBias() {
  if (ReadHeightOverGroundFeet() > 500 || ReadIndicatedAirspeed() < 60) WriteNamed(kSpoilerBias, 0);
}

// The power's state is the aircraft's: published on every frame, it follows the power as closely at every rate.
void PublishPowerAvailable() {
  if (ReadPowerLevel() > kLeastPowerCode) WriteNamed(kPowerAvail, 1);
  if (ReadPowerLevel() == 0) WriteNamed(kPowerAvail, 0);
}

}  // namespace

void UpdateElectricalGlue() {
  // The cable is the aircraft's: it comes out at real time's moment in the flight, and not once a real second.
  if (AtRealTimesMoment(kWatchGroundPowerStep)) UnplugExternalPowerWhenMoving();
  if (AtStep(kWatchGroundPowerStep)) ExplainWeakEngineStart();
  ReadCcrButton();
  // The spoilers' bias is the aircraft's: set back at real time's moment in the flight, and not once a real second.
  if (AtRealTimesMoment(kResetSpoilerBiasStep)) ResetSpoilerBias();
  PublishPowerAvailable();  // on every frame, as the power comes and goes
}

// The brake is the aircraft's: it lets go at real time's moment in the flight, within a second of flight of the power's
// loss at every rate, and not once a real second. After the start it waits 40 s of flight for the power to be known,
// as the power comes in the flight's own time.
void ReleaseUnpoweredParkingBrake() {
  if (!AtRealTimesMoment(kReleaseUnpoweredBrakeStep) || !IsParkingBrakeSet()) return;
  if (schedule.flown_since_start <= kPowerKnownAfterFlight) return;
  if (ReadPowerLevel() >= kLeastPowerCode || ReadNamed(kTowerPowerButton) != 0) return;
  PlayEffect(SoundEffect::ParkBrakeRls);
  SendToAircraft(FbwClientEventId::ParkingBrakes, 1);
}

}  // namespace k40::fbw
