/*
 * Gathers the module's shared records in one list and puts them back to their start values at
 * shutdown. The list is handed to start_values.Keep by the initialiser of a namespace-scope
 * constant, so no function has to be called for it, and the constant's own value is not used.
 * FreeGlobalContainers later frees the loaded data and then calls Restore on the same start_values
 * object. A record added to a state header belongs in this list as well; left out, it would carry
 * its last value into the next start within the same process.
 */
#include "core/server/global_containers.h"

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "common/remote_viewers.h"
#include "controls/state/annunciators.h"
#include "controls/state/autoflight.h"
#include "controls/state/cabin.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/flight_phase.h"
#include "controls/state/hydraulics.h"
#include "controls/state/radios.h"
#include "controls/state/sounds.h"
#include "core/state.h"
#include "datalink/comm/state.h"
#include "datalink/state.h"
#include "datalink/weather/network_files.h"
#include "datalink/wind_uplink.h"
#include "displays/instruments/state.h"
#include "displays/nd/radar/grid.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/terrain/terrain.h"
#include "displays/nd/vsd/terrain_state.h"
#include "displays/units/checklists/state.h"
#include "displays/units/info/state.h"
#include "displays/units/state.h"
#include "efb/charts/state.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/load_sheet.h"
#include "efb/pictures.h"
#include "efb/state.h"
#include "fmc/guidance_state.h"
#include "fmc/performance/airport_analysis.h"
#include "fmc/performance_state.h"
#include "navdata/airports.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/indexed_file.h"
#include "navdata/nearby.h"
#include "navdata/nearest.h"
#include "navdata/surface/airport_surface.h"
#include "navdata/surface/gates.h"
#include "route/editing/candidates.h"
#include "route/plans/stored_files.h"
#include "route/procedures/items.h"
#include "route/procedures/reposition.h"
#include "route/procedures/selection.h"
#include "route/runway_data.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// Every owner's records in the state headers but the module's edge, whose lock and fault count stay with the host's
// side of the boundary. Records private to a source file are kept there.
[[maybe_unused]] const bool kept = start_values.Keep(
    // core
    module_state, airframe, config, navdata_cycle, remote_viewers,
    // navdata
    navdata, navdata_files, airports, alternates, nearest, nearby, airport_surface, airport_surface_role,
    reference_gate,
    // route
    route, pending_entries, loaded_plan, active_approach, stored_files, waypoint_entry, selection, executed_selection,
    procedure_items, approach_reposition, runway_data,
    // fmc
    flight, gear_and_flaps, host_ap, nav_signals, sim_clock, frames, speeds, mod_speeds, perf, predictions, lnav,
    holding, vnav, progress, ils_tuning, flight_log, airport_analysis, message_queues,
    // cdu
    cdus, pos_init, ref_nav, vor_tuning, altn_inhibits, fix_info_entries, perf_init, takeoff_ref, thrust_lim,
    approach_ref, vnav_entries, descent_forecast, route_pages, departures, arrivals, rte_entries,
    // controls
    receivers, radar_controls, runways_in_use, phase_flags, diagnostics, hydraulics, flight_controls, landing_gear,
    annunciators, synoptic_status, engine_controls, engine_start, thrust_marks, fuel_system, fire_protection, efis,
    glareshield, air, ice_protection, lights, cabin, doors, sounds, callouts, electrical, apu, irs, heading_reference,
    autoflight, speed_cues, tcas_advisory,
    // displays
    display_units, info_format, checklists, crew_alerts, standby_display, nd_settings, terrain_awareness, weather_radar,
    nd_terrain_points, minimap_terrain_points, vsd_route_terrain, vsd_track_terrain, vsd_route_terrain_request,
    radar_delivery, wxr_layer1_grid, wxr_layer2_grid,
    // datalink and flight bag
    datalink, reminders, comm, station_wind_records, network_settings, efb, efb_takeoff, efb_landing, efb_dispatch,
    efb_charts, load_agent, load_sheet);

}  // namespace

// Source files that keep private records, such as the key handler and the server gauge, call
// start_values.Keep for themselves, so their records come back through the same Restore although
// they are not named here.
void FreeGlobalContainers() {
  // This call and the three after it run while the records still hold the values of the session,
  // ahead of the restore.
  AbandonNetworkFiles();
  FreeNavdata();
  ForgetTerrain();
  ForgetEfbPictures();
  // Comes last, so that nothing the calls above write to a kept record outlasts the shutdown. It
  // also reaches module_state, whose config_loaded flag makes the server gauge skip loading the
  // files while it is set; with the flag back at its start value, the next PreInitialize loads
  // them again.
  start_values.Restore();
}

}  // namespace k40::deck
