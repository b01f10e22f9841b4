#include "core/server/global_containers.h"

#include "cdu/navigation_state.h"
#include "datalink/comm/state.h"
#include "datalink/state.h"
#include "datalink/weather/network_files.h"
#include "datalink/wind_uplink.h"
#include "displays/instruments/state.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/terrain.h"
#include "displays/units/checklists/state.h"
#include "efb/charts/state.h"
#include "efb/pictures.h"
#include "fmc/messages.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/surface/airport_surface.h"
#include "route/editing/candidates.h"
#include "route/plans/stored_files.h"
#include "route/procedures/items.h"
#include "route/procedures/reposition.h"
#include "route/procedures/selection.h"
#include "route/runway_data.h"
#include "route/state.h"

namespace k40::deck {
namespace {

template <typename... State>
void Reset(State&... state) {
  ((state = State{}), ...);
}

}  // namespace

void FreeGlobalContainers() {
  AbandonNetworkFiles();
  FreeNavdata();
  ForgetTerrain();
  Reset(airports, alternates, airport_surface, airport_surface_role);
  Reset(stored_files, route, runway_data, waypoint_entry, selection, procedure_items, approach_reposition);
  Reset(message_queues, lnav, progress, fix_info_entries);
  Reset(crew_alerts, checklists, weather_radar);
  Reset(datalink, comm, reminders, station_wind_records, efb_charts);
  ForgetEfbPictures();
}

}  // namespace k40::deck
