// The module's connection to the simulator. Through it the module takes the pilot's inputs before the aircraft sees
// them, and sends the aircraft its own commands.
#pragma once

#include <memory>
#include <string_view>

#include "platform/connection.h"

namespace k40::fbw {

// One numbering covers the system events and the control events.
enum class FbwClientEventId {
  Sim = 0,
  SimStart = 1,
  SimStop = 2,
  Sound = 3,
  Pause = 4,
  AxisElevatorSet = 5,
  ElevatorSet = 6,
  ElevUp = 7,
  ElevDown = 8,
  AxisAileronsSet = 9,
  AileronSet = 10,
  AileronsLeft = 11,
  AileronsRight = 12,
  CenterAilerRudder = 13,
  AxisRudderSet = 14,
  RudderSet = 15,
  ElevTrimUp = 16,
  ElevTrimDn = 17,
  AxisElevTrimSet = 18,
  Throttle1Set = 19,
  Throttle2Set = 20,
  ThrottleSet = 21,
  AxisThrottle1Set = 22,
  AxisThrottle2Set = 23,
  AxisThrottleSet = 24,
  ThrottleDecr = 25,
  ThrottleIncr = 26,
  ThrottleDecrSmall = 27,
  ThrottleIncrSmall = 28,
  ThrottleCut = 29,
  ThrottleFull = 30,
  AxisLeftBrakeSet = 31,
  AxisRightBrakeSet = 32,
  Brakes = 33,
  ParkingBrakes = 34,
  BrakesLeft = 35,
  BrakesRight = 36,
  FuelSelectorSet = 37,
  AutoThrottleToGa = 38,
  SpoilersArmOn = 39,
  SpoilersArmOff = 40,
  SpoilersArmSet = 41,
  SpoilersArmToggle = 42,
  SpoilersSet = 43,
  AxisSpoilerSet = 44,
  Frame = 45,
  PauseFrame = 46,
  View = 47,
  LandingLightsToggle = 49,
  LandingLightsOn = 50,
  LandingLightsOff = 51,
  LandingLightsSet = 52,
  AllLightsToggle = 53,
  PanelLightsToggle = 54,
  PanelLightsOn = 55,
  PanelLightsOff = 56,
  PanelLightsSet = 57,
  GearUp = 58,
  GearDown = 59,
  GearToggle = 60,
  FlapsUp = 61,
  FlapsIncr = 62,
  FlapsDecr = 63,
  FlapsDown = 64,
  FlapsSet = 65,
  AxisFlapsSet = 66,
  ApMachVarSet = 67,
  ToggleAfterburner3 = 68,
};

inline constexpr int kVirtualCockpitView = 2;

// What the simulator last reported of itself.
struct HostState {
  int host_version_major = 0;
  int host_build = 0;
  bool host_paused = false;
  bool host_sound_on = false;
  int view_code = 0;
  double frame_rate = 0;
  double frame_sim_speed = 0;  // 1 is real time
};
inline HostState host_state;

// Without a connection the calls below do nothing, and the aircraft takes the pilot's inputs directly.
void OpenHostLink(Connections::Dispatch dispatch);
void CloseHostLink();

// Subscribes to the system events and takes over the control events, once the simulator has answered.
void SetUpHostLink();

// The event passes below this module's interception, so it does not come back. The data is truncated.
void SendToAircraft(FbwClientEventId event, double data);

void ShowTip(std::string_view text, double seconds = 5);

void SetFuelTankGallons(double center, double left_main, double right_main);

// The bytes that an outside pilot client reads, by their offsets.
enum class PilotClientByte { TransponderStandby = 17, Ident = 19 };
void SetPilotClientByte(PilotClientByte byte, bool on);

}  // namespace k40::fbw
