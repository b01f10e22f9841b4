/*
 * Brings the module's state and the cockpit's variables into step at start-up. RunDeferredStartup
 * first sets and publishes start positions, then may load a panel state over them, and only then
 * powers up the systems if the settings ask for it. Some values are read back from the cockpit
 * near the end, and a flag then marks the work as done.
 */
#include "core/server/deferred_startup.h"

#include <utility>

#include "cdu/navigation_state.h"
#include "common/config.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "common/remote_viewers.h"
#include "common/settings_file.h"
#include "common/sim_readers.h"
#include "controls/actions/overhead.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "core/cockpit_variables_state.h"
#include "core/panel_state.h"
#include "core/settings/config_file.h"
#include "core/state.h"
#include "datalink/reminders.h"
#include "datalink/state.h"
#include "efb/dispatch/fuel_file.h"
#include "interface/air_data.h"
#include "interface/aircraft.h"
#include "interface/engines.h"
#include "interface/overhead.h"
#include "interface/pedestal.h"
#include "navdata/surface/airport_surface.h"
#include "platform/variables.h"
#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr SimSeconds kStartupAlignment = 10_sim_s;
constexpr double kSystemsOnBatteryCharge = 28;

struct SwitchPosition {
  // Takes enums, flags and numbers alike, so that one list can mix them. The name is not copied
  // and must outlive the entry.
  template <typename State>
  SwitchPosition(std::string_view name, State state) : variable(name), position(static_cast<int>(state)) {}

  std::string_view variable;
  int position;
};

void Publish(std::initializer_list<SwitchPosition> switches) {
  for (const SwitchPosition& control : switches) WriteNamed(control.variable, control.position);
}

void PublishFlightDeckSwitches() {
  // Entries with a bare number start there whatever the state holds; the others follow the state
  // or the settings.
  Publish({
      {kLeftMfdLeftGreen, 1},
      {kLeftMfdRightGreen, 0},
      {kRightMfdLeftGreen, 1},
      {kRightMfdRightGreen, 0},
      {kMainPfdMfdLeftSwitch, glareshield.pfd_mfd_l_switch_pos},
      {kRangeKnobs.left, efis[Side::Capt].rng_knob},
      {kRangeKnobs.right, efis[Side::Fo].rng_knob},
      {kBaroUnitKnobs.left, efis[Side::Capt].baroset_units},
      {kBaroUnitKnobs.right, efis[Side::Fo].baroset_units},
      {kFdDoorSwitch, 1},
      {kObsAudioSwitch, 1},
      {kAlternateFlapsSwitch, 1},
      {kGndTestSwitch, 1},
      {"daytime_lightsplashes", config.daytime_lightsplashes},
      {"dynamic_lighting", config.dynamic_lighting},
  });
}

// The poller takes any difference between a switch's variable and its state for a click, so they must start out equal.
void SetSwitchesToStartPositions() {
  air.recirc_fans_upper_button = true;
  air.recirc_fans_lower_button = true;
  for (const Side side : kSides) {
    // An engine that is already burning gets Run, so that its fuel control agrees with it.
    engine_controls[side].thrott = IsEngineBurning(side) ? FuelControl::Run : FuelControl::Cutoff;
    // A side whose knob is off gets no timer.
    if (irs[side].knob) irs[side].align_timer.Start(kStartupAlignment);
  }
  // Published only once the states above are set, or the variables would carry the old positions.
  PublishOverheadSwitches();
  PublishFlightDeckSwitches();
}

void SetUpPages() {
  // With a comma at both ends, a choice can be sought as ",5," without also matching 15.
  if (IsStretchedVariant()) airframe.takeoff_flap_choices = ",5,10,15,17,18,20,";
  ResetCrewReminders();
  reminders.reminder_lat_hemisphere = "N";
  reminders.reminder_lon_hemisphere = "W";
  for (const Side side : kSides) vor_tuning[side].freq = ReadNavFrequency(side);
  airport_surface.magvar = flight.mgvar;
  altn_inhibits = {};
}

void RestorePanelState() {
  const std::string& of_flight = module_state.flight_panel_state_name;
  // The flight's own state goes before the one in the settings. If its file is there but fails to
  // load, the other is not tried in its place.
  if (!of_flight.empty() && HoldsFileOrStandIn(PanelStatePath(of_flight))) {
    // With `false`, a state refused for its aircraft or position is passed over without a message.
    PanelStateLoad(false, of_flight);
  } else if (!config.PanelState.empty()) {
    PanelStateLoad(false, config.PanelState);
  }
}

void PublishAircraftType() {
  // Only ever writes 1; for other engines the variable is left as it is.
  if (airframe.aircraft_recognised && HasMorlandEngines()) WriteNamed(kEngineTypeRr, 1);
  // An aircraft that is not stretched is published as Dash8.
  Publish({{kAircraftVariant, IsStretchedVariant() ? AircraftVariant() : Variant::Dash8}});
}

void SwitchBatteryOn() {
  OnBatteryButton();
  electrical.battery_charge = kSystemsOnBatteryCharge;
}

void PowerUpSystems() {
  // A battery that is already on, perhaps from the panel state, is not pressed again and keeps its
  // charge.
  if (!electrical.battery_button) SwitchBatteryOn();
  // A default-constructed object supplies the counts of displays that have warmed up; the other
  // electrical fields are not touched.
  constexpr Electrical kWarmedUp;
  electrical.du_lwr_startup_cnt = kWarmedUp.du_lwr_startup_cnt;
  electrical.du_cib_startup_cnt = kWarmedUp.du_cib_startup_cnt;
  electrical.du_pfd_ah_startup_cnt = kWarmedUp.du_pfd_ah_startup_cnt;
  for (const Side side : kSides) {
    // The timer is stopped along with setting the flag, so that no alignment runs on for a side
    // already aligned.
    irs[side].align_timer.Stop();
    irs[side].aligned = true;
  }
}

void TakeValuesFromCockpit() {
  speed_cues.v_mo = ReadNamed(kVMo);
  // The variable is cut to a whole number first, so 0.4 counts as off and 1 as on.
  lights.ovhd_ldg_lights_switch.left = Truncate(ReadNamed(kLandingSwitches.left)) != 0;
  lights.ovhd_nose_lights_switch = Truncate(ReadNamed(kLandingNoseSwitch)) != 0;
  lights.ovhd_ldg_lights_switch.right = Truncate(ReadNamed(kLandingSwitches.right)) != 0;
}

}  // namespace

void RunDeferredStartup() {
  SetSwitchesToStartPositions();
  SetUpPages();
  // Comes after the start positions, which would otherwise overwrite what was loaded.
  if (config.LoadPanelStateonAcLoad) RestorePanelState();
  if (navdata_cycle.navdata_out_of_date) PostFmcMessage(kBothCdus, Message::NavDataOutOfDate, "NAV DATA OUT OF DATE");
  if (const FileFault refusal = ConfigFileRefused(); refusal != FileFault::None) {
    PostFmcMessage(kBothCdus, Message::ConfigNotRead, std::string("zxk40.cfg ") + FaultText(refusal));
  }
  PublishAircraftType();
  // Comes after the panel state, so a state saved with the battery off still ends up powered.
  if (config.SystemsOn) PowerUpSystems();
  // These lights take the cockpit's positions, even over those of a panel state just loaded.
  TakeValuesFromCockpit();
  if (!config.HiFiSnapshotDir.empty()) module_state.weather_addon_dir = config.HiFiSnapshotDir;
  if (config.LoadFuelonAircraftLoad && IsOnGround()) SyncFuelConfigFile(FuelFileSync::LoadIntoTanks);
  // The request is cleared as it is read, so it leads to one write.
  if (std::exchange(module_state.config_save_request, false)) ConfigWrite();
  OpenRemoteViewers();
  receivers.autotune_request = true;
  // Set last, so whoever sees it set finds all the steps above behind it.
  module_state.deferred_startup_done = true;
}

}  // namespace k40::deck
