/*
 * Routes each simulator message to the code that acts on it. Opening the connection stores the
 * host's version and build and sets up the link, and a frame message refreshes the stored frame
 * rate and simulation speed. An event is matched first against the single ids in DispatchEvent,
 * and what is left over against the id ranges in DispatchControlEvent. An event or message kind
 * that finds no match ends a trim sound holdoff standing at its last count.
 */
#include "fbw/inputs/dispatch.h"

#include "fbw/autoflight/state.h"
#include "fbw/host_link.h"
#include "fbw/inputs/brakes.h"
#include "fbw/inputs/flap_lever.h"
#include "fbw/inputs/flight_controls.h"
#include "fbw/inputs/gear_and_lights.h"
#include "fbw/inputs/thrust_levers.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "interface/autoflight.h"
#include "platform/key_events.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

// Above 120 kt the flight starts in the air, and the trim reference begins 10 kt below the
// airspeed: 250 kt gives 240. At 120 kt or less it takes the reset speed.
void TrimForStartOfFlight() {
  constexpr double kAirborneAboveKt = 120;
  const double airspeed = ReadIndicatedAirspeed();
  flight_computers.trim_ref_spd = airspeed > kAirborneAboveKt ? airspeed - 10 : kResetTrimSpeed;
}

// The next aircraft must not find an engine starved by this one's fuel system.
void FeedFromMainTanks() {
  SendKeyEvent(KeyEvent::Feed1Left, static_cast<int>(FuelSelector::LeftMain));
  SendKeyEvent(KeyEvent::Feed2Right, static_cast<int>(FuelSelector::RightMain));
}

void OnTogaSwitch(int data) {
  WriteNamed(kAtModeClicked, static_cast<int>(AtKey::Toga));
  SendToAircraft(AutoThrottleToGa, data);
}

// Both ends count. The ranges rest on the order in which FbwClientEventId declares its values, so
// an id inserted between two ends goes to that range's handler.
bool IsBetween(FbwClientEventId event, FbwClientEventId first, FbwClientEventId last) {
  return event >= first && event <= last;
}

void DispatchControlEvent(FbwClientEventId event, int data) {
  if (IsBetween(event, AxisElevatorSet, ElevDown)) return OnElevatorInput(event, data);
  if (IsBetween(event, AxisAileronsSet, AileronsRight)) return OnAileronInput(event, data);
  if (IsBetween(event, AxisRudderSet, RudderSet)) return OnRudderInput(event, data);
  if (IsBetween(event, ElevTrimUp, ElevTrimDn)) return OnTrimSwitch(event);
  if (IsBetween(event, Throttle1Set, AxisThrottleSet)) return OnThrottlePosition(event, data);
  if (IsBetween(event, ThrottleDecr, ThrottleFull)) return OnThrottleKey(event);
  if (IsBetween(event, AxisLeftBrakeSet, BrakesRight)) return OnWheelBrakes(event, data);
  if (IsBetween(event, SpoilersArmOn, SpoilersArmToggle)) return OnSpeedbrakeArming(event, data);
  if (IsBetween(event, SpoilersSet, AxisSpoilerSet)) return OnSpeedbrakeLever(event, data);
  if (IsBetween(event, LandingLightsToggle, LandingLightsSet)) return OnLandingLights(event, data);
  if (IsBetween(event, PanelLightsToggle, PanelLightsSet)) return OnPanelLights(event, data);
  if (IsBetween(event, GearUp, GearToggle)) return OnGearLever(event);
  if (IsBetween(event, FlapsUp, AxisFlapsSet)) return OnFlapInput(event, data);
  // Clears the holdoff only when it stands at 1, so that the next trim switch sounds again; higher
  // counts stay.
  EndLastTrimSoundCount();
}

void DispatchEvent(FbwClientEventId event, int data) {
  switch (event) {
    case SimStart: TrimForStartOfFlight(); break;
    case SimStop: FeedFromMainTanks(); break;
    case FbwClientEventId::Sound: host_state.host_sound_on = data != 0; break;
    case Pause: host_state.host_paused = data != 0; break;
    case View: host_state.view_code = data; break;
    case CenterAilerRudder: CentreAileronAndRudder(); break;
    case ParkingBrakes: OnParkingBrake(); break;
    case AutoThrottleToGa: OnTogaSwitch(data); break;
    // These pass through to the aircraft unchanged.
    case FuelSelectorSet:
    case ApMachVarSet: SendToAircraft(event, data); break;
    // Named here so that they do nothing; in the default case they would end the trim sound count.
    case Sim:
    case ToggleAfterburner3: break;
    default: DispatchControlEvent(event, data);
  }
}

}  // namespace

void DispatchFlightControlEvents(const SimMessage& message) {
  const auto event = static_cast<FbwClientEventId>(message.id);
  switch (message.kind) {
    case SimMessage::Kind::Open:
      host_state.host_version_major = message.host_version;
      host_state.host_build = message.host_build;
      SetUpHostLink();
      break;
    case SimMessage::Kind::Event: DispatchEvent(event, message.data); break;
    case SimMessage::Kind::Frame:
      // Other ids of this kind leave the stored rates as they were.
      if (event != Frame && event != PauseFrame) break;
      host_state.frame_rate = message.frame_rate;
      host_state.frame_sim_speed = message.sim_rate;
      break;
    default: EndLastTrimSoundCount();
  }
}

}  // namespace k40::fbw
