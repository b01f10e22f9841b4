#include "displays/nd/terrain/samples.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "common/config.h"
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/terrain/terrain.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "platform/terrain.h"
#include "route/walk.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// A share of 900 samples takes some 0.5 ms of a tick in a 64-bit build, and 2 ms in the 32-bit build, whose
// trigonometry is several times slower: a grid, the mini map's and the track profile at 80 NM then take 22 ticks of
// the 54 between samplings.
constexpr int kSamplesPerTick = 900;
constexpr double kProfileStepNm = 0.25;
constexpr double kMiniMapExtentNm = 20;
constexpr double kTrackProfileRanges = 2.5;
constexpr double kResampleAfterNm = 0.1;
constexpr double kResampleAfterDegrees = 1;

using Samples = std::vector<ProfileSample>;

// One set of samples in the making. The set that is shown changes only when it is complete.
struct TerrainSampler {
  // Places up to `count` more samples at the end of the draft, and says whether more are to come. Empty while idle.
  std::function<bool(Samples& draft, int count)> place;
  // Takes the complete draft's samples, and may leave it the storage of the set they replace for the next draft.
  std::function<void(Samples& draft)> deliver;
  Samples draft;

  // Where it last sampled.
  std::optional<LatLon> last_pos;
  double last_hdg = 0;
  double last_range = 0;

  // When it is, the present place counts as the last from now on.
  bool IsDue(double range_nm) {
    const bool unchanged = last_pos && DistanceNm(*last_pos, flight.plane_pos) <= kResampleAfterNm &&
                           std::abs(Wrap180(flight.plane_hdg - last_hdg)) < kResampleAfterDegrees &&
                           range_nm == last_range;
    if (unchanged) return false;
    last_pos = flight.plane_pos;
    last_hdg = flight.plane_hdg;
    last_range = range_nm;
    draft.clear();
    return true;
  }

  void Work(int& budget) {
    if (!place || budget <= 0) return;
    const std::size_t first = draft.size();
    const bool more = place(draft, budget);
    for (std::size_t index = first; index < draft.size(); ++index) {
      draft[index].terralt = GetTerrainElevation(draft[index].pos);
    }
    budget -= static_cast<int>(draft.size() - first);
    if (more) return;
    place = nullptr;
    deliver(draft);
    draft.clear();
  }
};

// A map's grid. When both maps ask for the same grid at once, the second takes a copy of the first's when it is
// complete, instead of sampling the same places again.
struct GridSampler : TerrainSampler {
  TerrainGrid grid;  // the one being sampled or awaited, without its points
  bool awaits_twin = false;

  // Where each of the grid's points lies from its origin: the same for every grid of one extent, so kept from grid to
  // grid, and filled as the points are first placed.
  struct Offset {
    double course = 0;  // from the grid's own
    PointsFrom::Arc arc;
  };
  std::vector<Offset> offsets;
  double offsets_extent_nm = 0;
};

struct Samplers {
  PerSide<GridSampler> nd;
  GridSampler minimap;
  TerrainSampler track;
  TerrainSampler flight_plan;
  bool terrdata_dumped = false;
};
Samplers samplers;
[[maybe_unused]] const bool kept = start_values.Keep(samplers);

void DumpProfile(const char* file, const char* title, const Samples& samples) {
  if (!config.LogTerrData) return;
  std::string text = title;
  for (int index = 0; const ProfileSample& sample : samples) {
    text += Format("%d %.0f  %.6f %.6f \n", index++, sample.terralt, sample.pos.lat, sample.pos.lon);
  }
  std::ignore = SaveFile(RootPath(file), text);
}

void DumpCaptainsGrid() {
  if (!config.LogTerrData || std::exchange(samplers.terrdata_dumped, true)) return;
  std::string text;
  for (const ProfileSample& sample : nd_terrain_points[Side::Capt].points) {
    const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, sample.pos);
    text +=
        Format("%.6f  %.6f  %.1f  %.1f (%.1f) [%.1f] [%03.0f] *%.1f*\n", sample.pos.lat, sample.pos.lon, sample.terralt,
               0.0, config.TerrainFloor, way.distance, way.course, flight.plane_alt - sample.terralt);
  }
  std::ignore = SaveFile(RootPath("terrdata.txt"), text);
}

// The samples are taken from the draft, which is left the storage of the samples shown before.
void ShowGrid(TerrainGrid& shown, const TerrainGrid& grid, Samples& draft) {
  Samples points = std::move(draft);
  draft = std::move(shown.points);
  shown = grid;
  shown.points = std::move(points);
  if (&shown == &nd_terrain_points[Side::Capt]) DumpCaptainsGrid();
}

// Those of the points up to `end`, placed as they are first needed.
const std::vector<GridSampler::Offset>& OffsetsUpTo(GridSampler& sampler, const TerrainGrid& grid, int end) {
  if (sampler.offsets_extent_nm != grid.extent_nm) {
    sampler.offsets.clear();
    sampler.offsets.reserve(TerrainGrid::kSampleCount);
    sampler.offsets_extent_nm = grid.extent_nm;
  }
  while (Count(sampler.offsets) < end) {
    const Point offset = grid.OffsetOf(Count(sampler.offsets));
    sampler.offsets.push_back(
        {Degrees(std::atan2(offset.x, offset.y)), PointsFrom::ArcOf(std::hypot(offset.x, offset.y))});
  }
  return sampler.offsets;
}

void StartGrid(GridSampler& sampler, TerrainGrid& shown) {
  sampler.draft.reserve(TerrainGrid::kSampleCount);
  sampler.place = [&sampler, grid = sampler.grid, from = PointsFrom(sampler.grid.origin)](Samples& draft, int count) {
    if (grid.extent_nm <= 0) return false;
    const int end = std::min(Count(draft) + count, TerrainGrid::kSampleCount);
    const std::vector<GridSampler::Offset>& offsets = OffsetsUpTo(sampler, grid, end);
    for (int index = Count(draft); index < end; ++index) {
      draft.push_back(ProfileSample{from.At(grid.course + offsets[index].course, offsets[index].arc)});
    }
    return end < TerrainGrid::kSampleCount;
  };
  sampler.deliver = [grid = sampler.grid, &shown](Samples& draft) { ShowGrid(shown, grid, draft); };
}

bool SameGrid(const TerrainGrid& a, const TerrainGrid& b) {
  return a.origin == b.origin && a.course == b.course && a.extent_nm == b.extent_nm;
}

// Whether it starts a new grid.
bool IsGridDue(GridSampler& sampler, double extent_nm) {
  if (!sampler.IsDue(extent_nm)) return false;
  sampler.grid = TerrainGrid{flight.plane_pos, flight.true_track, extent_nm};
  sampler.awaits_twin = false;
  return true;
}

// A map that waits for its twin's grid takes it once complete, or samples it itself if the twin has gone on to another.
void TakeTwinsGrids() {
  for (const Side side : kSides) {
    GridSampler& sampler = samplers.nd[side];
    if (!sampler.awaits_twin) continue;
    const GridSampler& twin = samplers.nd[Other(side)];
    const TerrainGrid& twin_shown = nd_terrain_points[Other(side)];
    if (!twin.place && SameGrid(twin_shown, sampler.grid)) {
      sampler.awaits_twin = false;
      sampler.draft.assign(twin_shown.points.begin(), twin_shown.points.end());
      ShowGrid(nd_terrain_points[side], sampler.grid, sampler.draft);
      sampler.draft.clear();
    } else if (!twin.place || twin.awaits_twin || !SameGrid(twin.grid, sampler.grid)) {
      sampler.awaits_twin = false;
      StartGrid(sampler, nd_terrain_points[side]);
    }
  }
}

// The profile of the route that EXEC has just activated replaces the one being sampled, if any.
void TakeRouteTerrainRequest() {
  if (!vsd_route_terrain_request) return;
  samplers.flight_plan.draft.clear();
  samplers.flight_plan.place = [stretches = std::move(*vsd_route_terrain_request), next = 0, flown_nm = 0.0](
                                   Samples& draft, int count) mutable {
    for (; count > 0 && next < Count(stretches); --count) {
      const RouteStretch& stretch = stretches[next];
      draft.push_back({PointFromCourseDistance(stretch.from, stretch.true_course, flown_nm), 0, stretch.leg});
      const bool ends_stretch = !(stretch.distance_nm - flown_nm > 2 * kProfileStepNm);
      flown_nm = ends_stretch ? 0 : flown_nm + kProfileStepNm;
      next += ends_stretch;
    }
    return next < Count(stretches);
  };
  samplers.flight_plan.deliver = [](Samples& draft) {
    std::swap(vsd_route_terrain, draft);
    DumpProfile("fpln_terrdata.txt", "---------------- FPLN Terr Data ------------------\n", vsd_route_terrain);
  };
  vsd_route_terrain_request.reset();
}

}  // namespace

double GetTerrainElevation(LatLon position) {
  return host->terrain ? host->terrain->ElevationMetres(position.lat, position.lon) * kFeetPerMetre : 0;
}

double NearestAirportElevation() { return LeadingInt(nearest.nearest_airport_table[1].elevation_text); }

void SampleNdTerrain(Side side) {
  GridSampler& sampler = samplers.nd[side];
  if (!IsGridDue(sampler, efis[side].rng_nm)) return;
  const GridSampler& twin = samplers.nd[Other(side)];
  sampler.awaits_twin = twin.place && !twin.awaits_twin && SameGrid(twin.grid, sampler.grid);
  if (sampler.awaits_twin) {
    sampler.place = nullptr;
  } else {
    StartGrid(sampler, nd_terrain_points[side]);
  }
}

void SampleMiniMapTerrain() {
  if (IsGridDue(samplers.minimap, kMiniMapExtentNm)) StartGrid(samplers.minimap, minimap_terrain_points);
}

void SampleTrackTerrain() {
  const double range_nm = std::min(std::max(efis[Side::Capt].rng_nm, efis[Side::Fo].rng_nm), kNdRangesNm.back());
  if (!samplers.track.IsDue(range_nm)) return;
  // Each point lies as PointFromCourseDistance puts it, with the aircraft's sines and cosines taken once.
  samplers.track.place = [from = PointsFrom(flight.plane_pos), course = flight.plane_true_heading, range_nm](
                             Samples& draft, int count) {
    const auto within = [&](int index) { return index * kProfileStepNm <= kTrackProfileRanges * range_nm; };
    for (int index = Count(draft); count > 0 && within(index); ++index, --count) {
      draft.push_back(ProfileSample{from.At(course, PointsFrom::ArcOf(index * kProfileStepNm))});
    }
    return within(Count(draft));
  };
  samplers.track.deliver = [](Samples& draft) {
    std::swap(vsd_track_terrain, draft);
    DumpProfile("def_terrdata.txt", "---------------- Default Terr Data ------------------\n", vsd_track_terrain);
  };
}

void ContinueTerrainSampling() {
  TakeRouteTerrainRequest();
  int budget = kSamplesPerTick;
  for (TerrainSampler* sampler : std::initializer_list<TerrainSampler*>{
           &samplers.track, &samplers.nd.left, &samplers.nd.right, &samplers.minimap, &samplers.flight_plan}) {
    sampler->Work(budget);
  }
  TakeTwinsGrids();
}

void ForgetTerrain() {
  samplers = {};
  nd_terrain_points = {};
  minimap_terrain_points = {};
  vsd_route_terrain = vsd_track_terrain = {};
  vsd_route_terrain_request.reset();
}

}  // namespace k40::deck
