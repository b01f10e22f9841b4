/*
 * Brings the add-on's station winds into the route and the descent forecast. For the route this
 * takes two steps: UplinkRouteWinds records the nearest station of each waypoint in
 * station_wind_records, and CheckWindDataAge later writes those winds into the modified legs and
 * reports the age of the snapshot. The descent winds are written at once, from stations along the
 * active route. In each case a station is chosen by distance and then one of its levels by
 * altitude.
 */
#include "datalink/wind_uplink.h"

#include <algorithm>

#include "cdu/performance_state.h"
#include "common/messages.h"
#include "fmc/performance_state.h"
#include "fmc/predictions/route_predictions.h"
#include "navdata/geodesy.h"
#include "platform/system.h"
#include "route/modification.h"
#include "route/state.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kDefaultLayersFt[] = {39000, 30000, 24000, 18000};
constexpr int kAmberAboveHours = 6;
constexpr int kRedAboveHours = 12;
// Lies above the red limit, so an unknown age is reported in red.
constexpr int kUnknownAgeHours = 100001;
constexpr int kSecondsPerHour = 3600;

// `stations` must not be empty.
const StationWinds& NearestStation(const std::vector<StationWinds>& stations, LatLon pos) {
  const StationWinds* nearest = &stations.front();
  double least_nm = DistanceNm(nearest->pos, pos);
  for (const StationWinds& station : stations) {
    const double distance_nm = DistanceNm(station.pos, pos);
    if (distance_nm >= least_nm) continue;
    nearest = &station;
    least_nm = distance_nm;
  }
  return *nearest;
}

// An altitude of 0 marks an empty slot. Slots of 35000, 0, 0, 0 become 35000, 30000, 24000, 18000:
// each default belongs to its slot, and altitudes already there stay.
void FillEmptyLayers(RouteLeg& leg) {
  for (int slot = 0; slot < Count(leg.wind_layers); ++slot) {
    if (leg.wind_layers[slot].wind_alt == 0) leg.wind_layers[slot].wind_alt = kDefaultLayersFt[slot];
  }
}

void LoadLegWinds(RouteLeg& leg) {
  const auto record = std::ranges::find_if(station_wind_records, [&leg](const StationWindRecord& record) {
    // Both must match, as the route may have changed since the request and an ident alone doesn't
    // tell two waypoints of the same name apart. A leg without a record keeps its winds.
    return record.leg_id == leg.id && record.leg_pos == leg.pos;
  });
  if (record == station_wind_records.end()) return;
  FillEmptyLayers(leg);
  for (WindLayer& layer : leg.wind_layers) {
    const WindLayer& level = record->station.NearestLevel(layer.wind_alt);
    layer.wind_dir = level.wind_dir;
    layer.wind_spd = level.wind_spd;
  }
}

// In clock hours: what was written at 10:59 is an hour old at 11:01.
int SnapshotAgeHours() {
  const std::optional<std::int64_t> written = FileWriteTime(SnapshotPath());
  if (!written) return kUnknownAgeHours;
  const std::int64_t hours = host->system->WallClock() / kSecondsPerHour - *written / kSecondsPerHour;
  // A file time ahead of the clock gives a negative age, which counts as unknown.
  return hours >= 0 && hours < kUnknownAgeHours ? static_cast<int>(hours) : kUnknownAgeHours;
}

// The limits themselves belong to the milder class: 6 hours is plain, 7 and 12 are amber, 13 is
// red.
MessageClass ClassOfAge(int hours) {
  if (hours > kRedAboveHours) return MessageClass::Red;
  return hours > kAmberAboveHours ? MessageClass::Amber : MessageClass::Plain;
}

bool IsFlownToLanding(const RouteLeg& leg) { return leg.HasPosition() && !leg.IsMissedApproach(); }

// From the end of the route backwards. Without a cruise altitude the last waypoint's station serves alone.
std::vector<StationWinds> StationsAlongActiveRoute(const std::vector<StationWinds>& stations) {
  std::vector<StationWinds> along;
  for (int index = FpCnt() - 1; index >= 1 && !stations.empty(); --index) {
    if (!IsFlownToLanding(ActiveLeg(index))) continue;
    along.push_back(NearestStation(stations, ActiveLeg(index).pos));
    if (perf.cruise_alt == 0) break;
  }
  return along;
}

// Follows the profile backwards from the runway for as long as it rises below the cruise altitude.
int DescentStartLeg() {
  int start = 0;
  double highest_ft = kUnset - 1;
  for (int index = FpCnt(); index >= 1; --index) {
    const RouteLeg& leg = ActiveLeg(index);
    if (!IsFlownToLanding(leg) || (leg.alt < highest_ft && leg.id.starts_with("RW"))) continue;
    // With a cruise altitude of 35000 and legs at 400, 3000, 11000 and 35000 back from the runway,
    // the walk stops at the last and the descent starts at the 11000 leg. The result stays 0 if no
    // leg qualifies.
    if (leg.alt < highest_ft || leg.alt >= perf.cruise_alt) break;
    highest_ft = leg.alt;
    start = index;
  }
  return start;
}

const RouteLeg& DescentLegNearest(int altitude_ft) {
  const auto& legs = route.active_route_legs;
  const auto gap = [altitude_ft](const RouteLeg& leg) { return std::abs(leg.alt - altitude_ft); };
  // Searches from the end of the route back to the start of the descent, or through all legs if
  // that is 0. Of equal gaps the first found wins: for 11000, a leg at 10000 is chosen over an
  // earlier one at 12000.
  return *std::ranges::min_element(legs.rbegin(), legs.rend() - DescentStartLeg(), {}, gap);
}

}  // namespace

bool UplinkRouteWinds() {
  const std::optional<std::vector<StationWinds>> stations = ReadStationWinds();
  if (!stations) return false;

  // Cleared only once the files have been read, so a failed request leaves the earlier records to
  // be loaded.
  station_wind_records.clear();
  for (int index = 1; index < ModifiedLegCount(); ++index) {
    RouteLeg& leg = route.modified_route_legs[index];
    if (!leg.HasPosition()) continue;
    FillEmptyLayers(leg);
    if (!stations->empty()) station_wind_records.push_back({leg.id, leg.pos, NearestStation(*stations, leg.pos)});
  }
  return true;
}

void CheckWindDataAge(Side side) {
  BeginRouteEdit();
  for (int index = 1; index < ModifiedLegCount(); ++index) LoadLegWinds(route.modified_route_legs[index]);
  if (route.fms_fpln_active == RouteState::Active) OnFlightPlanEdited();

  // The age is that of the snapshot file at loading, not at the request.
  const int hours = SnapshotAgeHours();
  PostFmcMessage(side, Message::WindUplinkCompleted, Format("WIND DATA IS %d HOURS OLD", hours), ClassOfAge(hours));
}

bool UplinkDescentWinds() {
  const std::optional<std::vector<StationWinds>> stations = ReadStationWinds();
  if (!stations) return false;

  const std::vector<StationWinds> along = StationsAlongActiveRoute(*stations);
  for (DescForecastWind& layer : descent_forecast.desc_forecast_winds) {
    if (layer.altitude <= 0 || along.empty()) continue;
    // The layer's altitude first picks the place on the descent where it is flown through, and
    // that place picks the station. Without a cruise altitude `along` holds a single station,
    // which then serves every layer.
    const StationWinds& station = NearestStation(along, DescentLegNearest(layer.altitude).pos);
    const WindLayer& level = station.NearestLevel(layer.altitude);
    layer.direction = level.wind_dir;
    layer.speed = level.wind_spd;
  }
  if (HasActiveRoute()) ComputeRoutePredictions();
  return true;
}

}  // namespace k40::deck
