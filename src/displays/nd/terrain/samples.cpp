#include "displays/nd/terrain/samples.h"

#include <algorithm>
#include <array>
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

// The samplings that start together, every 54 ticks at most, share their samples out evenly over the next 21 ticks,
// so that no tick asks the host for the ground many more times than the others. No more ticks of a cycle carry a
// share than when a map's grid, the mini map's and the track profile at 80 NM took 900 a tick, so that the
// usual tick still has none. A tick never takes more than 900, some 0.35 ms in a 64-bit build and 0.5 ms in the
// 32-bit build with the stand-in's ground; the route's profile, which has no set time, takes that many whenever no
// grid or track profile is in the making.
constexpr int kSpreadOverTicks = 21;
constexpr int kMostSamplesPerTick = 900;
constexpr double kProfileStepNm = 0.25;
constexpr double kMiniMapExtentNm = 20;
constexpr double kTrackProfileRanges = 2.5;
constexpr double kResampleAfterNm = 0.1;
constexpr double kResampleAfterDegrees = 1;

using Samples = std::vector<ProfileSample>;

ProfileSample SampleAt(LatLon position, int leg = 0) { return {position, GetTerrainElevation(position), leg}; }

// One set of samples in the making. The set that is shown changes only when it is complete.
struct TerrainSampler {
  // Adds up to `count` more samples, with their ground, at the end of the draft, and says whether more are to come.
  // Empty while idle.
  std::function<bool(Samples& draft, int count)> place;
  // Takes the complete draft's samples, and may leave it the storage of the set they replace for the next draft.
  std::function<void(Samples& draft)> deliver;
  Samples draft;
  int size = 0;  // of the set in the making, where it is known from the start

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
  int started_tick = 0;  // grids started on the same tick lie from the same place along the same course

  // Where each of the grid's points lies from its origin: the same for every grid of one extent, so kept from grid to
  // grid, and filled as the points are first placed. A point's course is the grid's turned by the offset's, so that
  // its sine and cosine come from the grid's and the offset's without the maths library.
  struct Offset {
    PointsFrom::Direction turn;  // from the grid's course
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
  // Of the track profile's distances, one step apart; the same for every profile, so kept and filled as first needed.
  std::vector<PointsFrom::Arc> profile_arcs;
  bool terrdata_dumped = false;
  int ticks = 0;
  int spread_ticks_left = 0;  // of the samplings that started last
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
    const double distance = std::hypot(offset.x, offset.y);
    const PointsFrom::Direction turn =
        distance > 0 ? PointsFrom::Direction{offset.x / distance, offset.y / distance} : PointsFrom::Direction{};
    sampler.offsets.push_back({turn, PointsFrom::ArcOf(distance)});
  }
  return sampler.offsets;
}

bool SameGrid(const TerrainGrid& a, const TerrainGrid& b) {
  return a.origin == b.origin && a.course == b.course && a.extent_nm == b.extent_nm;
}

// The samples so far of a grid started on the same tick as `sampler`'s: its draft while it is in the making, and its
// shown set once complete. There are at most the two other grids.
struct GridSamples {
  const Samples* samples;
  double extent_nm;
  double scale;  // of `sampler`'s grid to this one
};
struct OtherGrids {
  std::array<GridSamples, 2> grids;
  int count = 0;
  const GridSamples* begin() const { return grids.data(); }
  const GridSamples* end() const { return grids.data() + count; }
};
OtherGrids OtherGridsStartedWith(const GridSampler& sampler) {
  OtherGrids grids;
  const auto consider = [&](const GridSampler& other, const TerrainGrid& shown) {
    if (&other == &sampler || other.started_tick != sampler.started_tick || other.awaits_twin ||
        other.grid.origin != sampler.grid.origin || other.grid.course != sampler.grid.course) {
      return;
    }
    const Samples* samples = other.place ? &other.draft : SameGrid(shown, other.grid) ? &shown.points : nullptr;
    if (samples && grids.count < Count(grids.grids)) {
      grids.grids[grids.count++] = {samples, other.grid.extent_nm, sampler.grid.extent_nm / other.grid.extent_nm};
    }
  };
  for (const Side side : kSides) consider(samplers.nd[side], nd_terrain_points[side]);
  consider(samplers.minimap, minimap_terrain_points);
  return grids;
}

// A sample already taken at the place of the grid's sample at `index`: the one on the centre line of the left half for
// that of the right, or that of another grid from the same place and course whose point has the very same offset, as
// where one grid's extent is a power of two times the other's. Its ground is the host's for that place already.
std::optional<ProfileSample> SamePlaceSampled(const TerrainGrid& grid, int index, const Samples& draft,
                                              const OtherGrids& others) {
  constexpr int kSteps = TerrainGrid::kSteps;
  const int line = index / kSteps;
  const int step = index % kSteps;
  if (line == kSteps) return draft[step];
  const int across = line < kSteps ? line : line - kSteps;
  const Point offset = grid.OffsetOf(index);
  for (const GridSamples& other : others) {
    const double other_across = across * other.scale;
    const double other_step = step * other.scale;
    if (other_across >= kSteps || other_step >= kSteps || other_across != std::floor(other_across) ||
        other_step != std::floor(other_step)) {
      continue;
    }
    const int other_line = static_cast<int>(other_across) + (line < kSteps ? 0 : kSteps);
    const int other_index = other_line * kSteps + static_cast<int>(other_step);
    const TerrainGrid other_grid{grid.origin, grid.course, other.extent_nm};
    if (other_index < Count(*other.samples) && other_grid.OffsetOf(other_index) == offset) {
      return (*other.samples)[other_index];
    }
  }
  return std::nullopt;
}

void StartGrid(GridSampler& sampler, TerrainGrid& shown) {
  sampler.draft.reserve(TerrainGrid::kSampleCount);
  sampler.size = sampler.grid.extent_nm > 0 ? TerrainGrid::kSampleCount : 0;
  sampler.place = [&sampler, grid = sampler.grid, from = PointsFrom(sampler.grid.origin),
                   heading = PointsFrom::DirectionOf(sampler.grid.course)](Samples& draft, int count) {
    if (grid.extent_nm <= 0) return false;
    const int end = std::min(Count(draft) + count, TerrainGrid::kSampleCount);
    const std::vector<GridSampler::Offset>& offsets = OffsetsUpTo(sampler, grid, end);
    const OtherGrids others = OtherGridsStartedWith(sampler);
    for (int index = Count(draft); index < end; ++index) {
      const std::optional<ProfileSample> taken = SamePlaceSampled(grid, index, draft, others);
      const GridSampler::Offset& offset = offsets[index];
      draft.push_back(taken ? *taken : SampleAt(from.At(heading.Turned(offset.turn), offset.arc)));
    }
    return end < TerrainGrid::kSampleCount;
  };
  sampler.deliver = [grid = sampler.grid, &shown](Samples& draft) { ShowGrid(shown, grid, draft); };
}

// Whether it starts a new grid.
bool IsGridDue(GridSampler& sampler, double extent_nm) {
  if (!sampler.IsDue(extent_nm)) return false;
  sampler.grid = TerrainGrid{flight.plane_pos, flight.true_track, extent_nm};
  sampler.awaits_twin = false;
  sampler.started_tick = samplers.ticks;
  samplers.spread_ticks_left = kSpreadOverTicks;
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
      draft.push_back(SampleAt(PointFromCourseDistance(stretch.from, stretch.true_course, flown_nm), stretch.leg));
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
  samplers.spread_ticks_left = kSpreadOverTicks;
  const auto within = [range_nm](int index) { return index * kProfileStepNm <= kTrackProfileRanges * range_nm; };
  int& size = samplers.track.size;
  size = static_cast<int>(kTrackProfileRanges * range_nm / kProfileStepNm);
  while (size > 0 && !within(size - 1)) --size;
  while (within(size)) ++size;
  // The aircraft's sines and cosines, and those of its heading, are taken once, and those of each distance once for
  // every profile.
  samplers.track.place = [from = PointsFrom(flight.plane_pos),
                          heading = PointsFrom::DirectionOf(flight.plane_true_heading),
                          within](Samples& draft, int count) {
    std::vector<PointsFrom::Arc>& arcs = samplers.profile_arcs;
    for (int index = Count(draft); count > 0 && within(index); ++index, --count) {
      while (Count(arcs) <= index) arcs.push_back(PointsFrom::ArcOf(Count(arcs) * kProfileStepNm));
      draft.push_back(SampleAt(from.At(heading, arcs[index])));
    }
    return within(Count(draft));
  };
  samplers.track.deliver = [](Samples& draft) {
    std::swap(vsd_track_terrain, draft);
    DumpProfile("def_terrdata.txt", "---------------- Default Terr Data ------------------\n", vsd_track_terrain);
  };
}

namespace {

// What is left to sample of the grids and the track profile, over the ticks left to spread it over; as many as a tick
// may take when only the route's profile is in the making.
int ShareOfThisTick(bool busy_tick) {
  int left = 0;
  for (const TerrainSampler* sampler : std::initializer_list<const TerrainSampler*>{
           &samplers.track, &samplers.nd.left, &samplers.nd.right, &samplers.minimap}) {
    if (sampler->place) left += std::max(0, sampler->size - Count(sampler->draft));
  }
  const int ticks = std::max(1, samplers.spread_ticks_left);
  samplers.spread_ticks_left = std::max(0, samplers.spread_ticks_left - 1);
  if (busy_tick) return 0;
  return left > 0 ? std::min(kMostSamplesPerTick, (left + ticks - 1) / ticks) : kMostSamplesPerTick;
}

}  // namespace

void ContinueTerrainSampling(bool busy_tick) {
  TakeRouteTerrainRequest();
  ++samplers.ticks;
  int budget = ShareOfThisTick(busy_tick);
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
