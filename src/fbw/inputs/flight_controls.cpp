#include "fbw/inputs/flight_controls.h"

#include <algorithm>
#include <cmath>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

constexpr double kKeyStep = 500;
constexpr double kDirectElevatorKt = 40;  // at or below, the column moves the elevator itself
constexpr double kFullPedalSideslip = 8;  // degrees

int trim_sound_holdoff = 0;
[[maybe_unused]] const bool kept = start_values.Keep(trim_sound_holdoff);

// The pitch rate that the column asks for: gentle around neutral, and strongest at 200 kt.
double ShapeStick(double elevator, double airspeed) {
  const bool pushing = elevator >= 0;
  const double shape = std::sin(1.6 * kPi + std::abs(elevator) / kFullAxis) + 0.951;
  const bool against_trim = pushing ? pitch_channel.speed_term >= 0 : pitch_channel.speed_term <= 0;
  const double gain = 1.1 * (against_trim ? pitch_channel.stick_gain : 1);
  const double speed_factor = airspeed <= 200 ? airspeed / 200 : 200 / airspeed;
  return shape * gain * 1.4343 * (pushing ? -3.5 : 3.9) * speed_factor;
}

// The trim reference moves faster while it is far from the airspeed and on its way there.
void MoveTrimSpeed(bool nose_up) {
  constexpr double kFarKt = 15;
  double& reference = flight_computers.trim_ref_spd;
  const double direction = nose_up ? -1 : 1;
  if (nose_up ? reference <= envelope.va_target : reference >= envelope.vmo_target) return;
  reference += direction * ((ReadIndicatedAirspeed() - reference) * direction > kFarKt ? 3 : 1);
}

}  // namespace

void OnElevatorInput(FbwClientEventId event, int data) {
  if (event == ElevUp || event == ElevDown) {
    pilot.pilot_elevator += event == ElevUp ? -kKeyStep : kKeyStep;
  } else {
    pilot.pilot_elevator = data;
    pilot.elev_event_kind = event == AxisElevatorSet ? EventKind::Axis : EventKind::Plain;
  }
  // Shaped whoever is flying, so that the law finds the column's present position when it takes over.
  const double airspeed = ReadIndicatedAirspeed();
  pilot.stick_pitch_command = ShapeStick(pilot.pilot_elevator, airspeed);
  if (AutopilotFliesPitch()) return;
  if (!flight_computers.pfc_normal || airspeed <= kDirectElevatorKt) {
    SendToAircraft(event == AxisElevatorSet ? AxisElevatorSet : ElevatorSet, pilot.pilot_elevator);
  }
}

void OnAileronInput(FbwClientEventId event, int data) {
  const bool direct = !flight_computers.pfc_normal;
  if (event == AileronsLeft || event == AileronsRight) {
    pilot.pilot_aileron += event == AileronsLeft ? kKeyStep : -kKeyStep;
    if (direct) SendToAircraft(AxisAileronsSet, pilot.pilot_aileron);
  } else {
    pilot.pilot_aileron = data;
    pilot.aileron_event_kind = event == AxisAileronsSet ? EventKind::Axis : EventKind::Plain;
    if (direct && !autoflight.ap_engaged) SendToAircraft(event, data);
  }
}

void OnRudderInput(FbwClientEventId event, int data) {
  pilot.pilot_rudder = data;
  pilot.elev_event_kind = event == AxisRudderSet ? EventKind::Axis : EventKind::Plain;
  if (!flight_computers.pfc_normal) return SendToAircraft(event, data);
  pilot.yaw_target = data * kFullPedalSideslip / kFullAxis;  // the laws hold none while the autopilot flies
}

void CentreAileronAndRudder() {
  pilot.pilot_aileron = 0;
  pilot.pilot_rudder = 0;
  pilot.yaw_target = 0;
  SendToAircraft(AxisAileronsSet, 0);
  SendToAircraft(AxisRudderSet, 0);
}

// In flight the switches move the speed that the pitch law holds, not the stabiliser.
void OnTrimSwitch(FbwClientEventId event) {
  const bool nose_up = event == ElevTrimUp;
  if (trim_sound_holdoff == 0) PlayEffect(SoundEffect::StabTrimAdjustmentYoke);
  if (trim_sound_holdoff < (nose_up ? 2 : 4)) ++trim_sound_holdoff;
  if (flight_computers.pfc_normal && flight_computers.law_authority > 0) return MoveTrimSpeed(nose_up);
  SendToAircraft(event, 1);
}

void CountDownTrimSound() {
  trim_sound_holdoff = std::max(trim_sound_holdoff - TimesAtStep(kCountDownTrimSoundSteps), 0);
}

void EndLastTrimSoundCount() {
  if (trim_sound_holdoff == 1) trim_sound_holdoff = 0;
}

}  // namespace k40::fbw
