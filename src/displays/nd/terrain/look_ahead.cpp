#include <algorithm>

#include "common/flight_data.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/terrain/terrain.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kLookAheadNm = 10;
constexpr double kStepNm = 0.25;
constexpr double kSlowestKt = 30;
constexpr double kAirportGroundFt = 400;  // ground this little above the nearest airport is where one lands
constexpr double kAirportRadiusNm = 2;
constexpr double kCautionSeconds = 40;
constexpr double kWarningSeconds = 30;

struct Conflict {
  LatLon place;
  double terrain_ft;
  double seconds;
};

std::optional<Conflict> FirstConflict() {
  const double knots = std::max(flight.ground_speed, kSlowestKt);
  for (double nm = kStepNm; nm < kLookAheadNm; nm += kStepNm) {
    const LatLon place = PointFromCourseDistance(flight.plane_pos, flight.plane_true_heading, nm);
    const double terrain_ft = GetTerrainElevation(place);
    const double seconds = nm / knots * 3600;
    if (terrain_ft >= flight.plane_alt + flight.vert_spd / 60 * seconds) return Conflict{place, terrain_ft, seconds};
  }
  return std::nullopt;
}

// On final approach the nearest airport may be a lower one that lies under the path, so the one ahead counts too.
bool IsLandingGround(const Conflict& conflict) {
  const auto lies_there = [&](const NavFix& airport) {
    return DistanceNm(airport.pos, conflict.place) < kAirportRadiusNm &&
           conflict.terrain_ft < LeadingInt(airport.elevation_text) + kAirportGroundFt;
  };
  return conflict.terrain_ft < NearestAirportElevation() + kAirportGroundFt ||
         std::ranges::any_of(nearest.nearest_airport_table, lies_there);
}

// A conflict that is still there at the next check calls for the pull-up. The checks wait some seconds of the
// aircraft's time after an alert: the terrain closes in by flight time.
void RaiseAlert(TerrainSound first_call, int holdoff_seconds) {
  TerrainAwareness& alert = terrain_awareness;
  alert.terrain_sound_request =
      alert.terrain_alert_state == TerrainAlertState::Conflict ? TerrainSound::PullUp : first_call;
  alert.terrain_alert_state = TerrainAlertState::Conflict;
  alert.terrain_alert_holdoff.Start(SimSeconds(holdoff_seconds));
}

}  // namespace

void CheckTerrainAhead() {
  const std::optional<Conflict> conflict = FirstConflict();
  if (!conflict) {
    terrain_awareness.terrain_alert_state = TerrainAlertState::None;
    return;
  }
  const bool is_above = flight.plane_alt > conflict->terrain_ft;
  if (is_above && IsLandingGround(*conflict)) return;

  const double closure = DivideOr(std::abs(conflict->terrain_ft - flight.plane_alt), std::abs(flight.vert_spd) / 60, 0);
  const auto is_caution = [](double seconds) { return seconds >= kWarningSeconds && seconds <= kCautionSeconds; };
  if (is_caution(closure) || is_caution(conflict->seconds)) {
    RaiseAlert(TerrainSound::TerrainTerrain, 3);
  } else if ((closure > 1 && closure < kWarningSeconds) || (!is_above && conflict->seconds < kWarningSeconds)) {
    RaiseAlert(TerrainSound::Terrain, 2);
  }
}

}  // namespace k40::deck
