#include "fbw/host_link.h"

#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

struct NamedEvent {
  FbwClientEventId id;
  std::string_view name;
};

constexpr NamedEvent kSystemEvents[] = {
    {Sim, "Sim"},     {SimStart, "SimStart"}, {SimStop, "SimStop"},       {Sound, "Sound"},
    {Pause, "Pause"}, {Frame, "Frame"},       {PauseFrame, "PauseFrame"}, {View, "View"},
};

constexpr NamedEvent kControlEvents[] = {
    {AxisElevatorSet, "AXIS_ELEVATOR_SET"},
    {ElevatorSet, "ELEVATOR_SET"},
    {ElevUp, "ELEV_UP"},
    {ElevDown, "ELEV_DOWN"},
    {AxisAileronsSet, "AXIS_AILERONS_SET"},
    {AileronSet, "AILERON_SET"},
    {AileronsLeft, "AILERONS_LEFT"},
    {AileronsRight, "AILERONS_RIGHT"},
    {CenterAilerRudder, "CENTER_AILER_RUDDER"},
    {AxisRudderSet, "AXIS_RUDDER_SET"},
    {RudderSet, "RUDDER_SET"},
    {ElevTrimUp, "ELEV_TRIM_UP"},
    {ElevTrimDn, "ELEV_TRIM_DN"},
    {AxisElevTrimSet, "AXIS_ELEV_TRIM_SET"},
    {Throttle1Set, "THROTTLE1_SET"},
    {Throttle2Set, "THROTTLE2_SET"},
    {ThrottleSet, "THROTTLE_SET"},
    {AxisThrottle1Set, "AXIS_THROTTLE1_SET"},
    {AxisThrottle2Set, "AXIS_THROTTLE2_SET"},
    {AxisThrottleSet, "AXIS_THROTTLE_SET"},
    {ThrottleDecr, "THROTTLE_DECR"},
    {ThrottleIncr, "THROTTLE_INCR"},
    {ThrottleDecrSmall, "THROTTLE_DECR_SMALL"},
    {ThrottleIncrSmall, "THROTTLE_INCR_SMALL"},
    {ThrottleCut, "THROTTLE_CUT"},
    {ThrottleFull, "THROTTLE_FULL"},
    {AxisLeftBrakeSet, "AXIS_LEFT_BRAKE_SET"},
    {AxisRightBrakeSet, "AXIS_RIGHT_BRAKE_SET"},
    {Brakes, "BRAKES"},
    {ParkingBrakes, "PARKING_BRAKES"},
    {BrakesLeft, "BRAKES_LEFT"},
    {BrakesRight, "BRAKES_RIGHT"},
    {FuelSelectorSet, "FUEL_SELECTOR_SET"},
    {AutoThrottleToGa, "AUTO_THROTTLE_TO_GA"},
    {SpoilersArmOn, "SPOILERS_ARM_ON"},
    {SpoilersArmOff, "SPOILERS_ARM_OFF"},
    {SpoilersArmSet, "SPOILERS_ARM_SET"},
    {SpoilersArmToggle, "SPOILERS_ARM_TOGGLE"},
    {SpoilersSet, "SPOILERS_SET"},
    {AxisSpoilerSet, "AXIS_SPOILER_SET"},
    {LandingLightsToggle, "LANDING_LIGHTS_TOGGLE"},
    {LandingLightsOn, "LANDING_LIGHTS_ON"},
    {LandingLightsOff, "LANDING_LIGHTS_OFF"},
    {LandingLightsSet, "LANDING_LIGHTS_SET"},
    {AllLightsToggle, "ALL_LIGHTS_TOGGLE"},
    {PanelLightsToggle, "PANEL_LIGHTS_TOGGLE"},
    {PanelLightsOn, "PANEL_LIGHTS_ON"},
    {PanelLightsOff, "PANEL_LIGHTS_OFF"},
    {PanelLightsSet, "PANEL_LIGHTS_SET"},
    {GearUp, "GEAR_UP"},
    {GearDown, "GEAR_DOWN"},
    {GearToggle, "GEAR_TOGGLE"},
    {FlapsUp, "FLAPS_UP"},
    {FlapsIncr, "FLAPS_INCR"},
    {FlapsDecr, "FLAPS_DECR"},
    {FlapsDown, "FLAPS_DOWN"},
    {FlapsSet, "FLAPS_SET"},
    {AxisFlapsSet, "AXIS_FLAPS_SET"},
    {ApMachVarSet, "AP_MACH_VAR_SET"},
    {ToggleAfterburner3, "TOGGLE_AFTERBURNER3"},
};

std::unique_ptr<Connection> fbw_sim_connect;
[[maybe_unused]] const bool kept = start_values.Keep(fbw_sim_connect);

}  // namespace

void OpenHostLink(Connections::Dispatch dispatch) {
  fbw_sim_connect = host->connections->Open("ZXK40_2", std::move(dispatch));
}

void CloseHostLink() { fbw_sim_connect.reset(); }

void SetUpHostLink() {
  if (!fbw_sim_connect) return;
  for (const NamedEvent& event : kSystemEvents) fbw_sim_connect->Subscribe(static_cast<int>(event.id), event.name);
  for (const NamedEvent& event : kControlEvents) {
    const int id = static_cast<int>(event.id);
    fbw_sim_connect->MapEvent(id, event.name);
    if (event.id != AllLightsToggle) fbw_sim_connect->Listen(id, kHighestMaskablePriority, true);
  }
}

void SendToAircraft(FbwClientEventId event, double data) {
  if (fbw_sim_connect) fbw_sim_connect->Transmit(static_cast<int>(event), Truncate(data), kStandardPriority);
  aircraft_readings.Forget();
}

void ShowTip(std::string_view text, double seconds) {
  if (fbw_sim_connect) fbw_sim_connect->ShowTip(text, seconds);
}

void SetFuelTankGallons(double center, double left_main, double right_main) {
  if (!fbw_sim_connect) return;
  fbw_sim_connect->SetQuantity("FUEL TANK CENTER QUANTITY", center);
  fbw_sim_connect->SetQuantity("FUEL TANK LEFT MAIN QUANTITY", left_main);
  fbw_sim_connect->SetQuantity("FUEL TANK RIGHT MAIN QUANTITY", right_main);
  aircraft_readings.Forget();
}

void SetPilotClientByte(PilotClientByte byte, bool on) {
  if (fbw_sim_connect) fbw_sim_connect->SetClientData("SquawkBox Data", static_cast<int>(byte), on);
}

}  // namespace k40::fbw
