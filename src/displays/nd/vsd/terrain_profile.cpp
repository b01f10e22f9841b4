/*
 * Fills the ground below the flight path as one closed outline, first in green and then again in
 * amber and red where it rises near or above the aircraft. The samples come from the active route,
 * or from the track when there is no route to follow. Either tracer feeds them to a Skyline in
 * order of distance until Add reports that the outline is long enough.
 */
#include <algorithm>
#include <vector>

#include "common/flight_data.h"
#include "displays/nd/state.h"
#include "displays/nd/vsd/frame.h"
#include "displays/nd/vsd/terrain_state.h"
#include "fmc/lnav/leg_geometry.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr Color kProfileRed{250, 0, 0};
constexpr double kAmberFromBelowFt = 500;
constexpr double kRedFromAboveFt = 2000;
constexpr double kReachInRanges = 1.25;  // of what the picture spans
constexpr int kGroundLeft = -39;
constexpr int kFarAbove = 10000;

// The ground's outline from left to right, with the highest sample of each whole unit.
class Skyline {
 public:
  // At a range of 40 NM the outline reaches 50 NM, or 100 NM in the full-size picture.
  explicit Skyline(const VsdFrame& frame)
      : frame_(frame), reach_nm_(frame.range_nm * kReachInRanges * (frame.full_size ? 2 : 1)) {}

  // False once the outline has reached its end.
  bool Add(double distance_nm, double elevation_ft) {
    // A sample past the reach is pulled back onto it and still added, so the outline ends exactly
    // there.
    const Point top{Truncate(frame_.X(std::min(distance_nm, reach_nm_))), frame_.Y(elevation_ft)};
    if (points_.empty()) points_ = {{kGroundLeft, frame_.zero.y}, {kGroundLeft, top.y}};
    if (top.x > points_.back().x) {
      points_.push_back(top);
    } else {
      // Samples that share a unit, or fall back behind the last one, merge into it; the smaller y
      // is the higher ground.
      points_.back().y = std::min(points_.back().y, top.y);
    }
    return distance_nm < reach_nm_;
  }

  std::vector<Point> Closed() && {
    if (!points_.empty()) points_.push_back({points_.back().x, frame_.zero.y});
    return std::move(points_);
  }

 private:
  const VsdFrame& frame_;
  double reach_nm_;
  std::vector<Point> points_;
};

void TraceTrack(Skyline& skyline) {
  for (int index = 1; index < Count(vsd_track_terrain); ++index) {
    const ProfileSample& sample = vsd_track_terrain[index];
    if (!skyline.Add(DistanceNm(flight.plane_pos, sample.pos), sample.terralt)) return;
  }
}

// The samples that an aircraft on the active leg has left behind are passed over.
auto FirstSampleAhead(const RouteStretch& active) {
  // The searches rely on samples sorted by leg and, within the leg, by falling distance to its
  // waypoint. With the aircraft 10 NM from the waypoint, a sample at 10.2 NM is skipped and one at
  // 9.9 NM is the first used.
  const auto first = std::ranges::lower_bound(vsd_route_terrain, active.leg, {}, &ProfileSample::leg);
  const auto last = std::ranges::upper_bound(vsd_route_terrain, active.leg, {}, &ProfileSample::leg);
  const auto is_behind = [&](const ProfileSample& sample) {
    return DistanceNm(sample.pos, active.to) > active.distance_nm;
  };
  return std::partition_point(first, last, is_behind);
}

void TraceRoute(Skyline& skyline) {
  const std::vector<RouteStretch> stretches =
      WalkRoute(route.active_route_legs, flight.plane_pos, route.stpos, FpCnt());
  if (stretches.empty()) return;
  auto sample = FirstSampleAhead(stretches.front());
  double flown_nm = 0;
  for (const RouteStretch& stretch : stretches) {
    // Samples of a leg that the walk left out are taken up with the next stretch, so the iterator
    // cannot get stuck on them.
    for (; sample != vsd_route_terrain.end() && sample->leg <= stretch.leg; ++sample) {
      if (!skyline.Add(flown_nm + DistanceNm(stretch.from, sample->pos), sample->terralt)) return;
    }
    flown_nm += stretch.distance_nm;
  }
}

void FillAbove(Canvas& canvas, Points ground, double y, Color color) {
  if (std::ranges::none_of(ground, [y](Point point) { return point.y < y; })) return;
  const auto scope = canvas.Save();
  canvas.Clip(Rect{kGroundLeft, y - kFarAbove, kFarAbove, kFarAbove});
  canvas.FillPolygon(ground, color);
}

}  // namespace

void DrawVsdTerrainProfile(Canvas& canvas, const VsdFrame& frame) {
  if (!IsOn(nd_settings[frame.side].nd_terr_on) && !config.vsd_terr_always_on) return;
  Skyline skyline(frame);
  if (HasActiveLeg() && FpCnt() >= 2) {
    TraceRoute(skyline);
  } else {
    TraceTrack(skyline);
  }
  const std::vector<Point> ground = std::move(skyline).Closed();
  if (ground.empty()) return;
  canvas.FillPolygon(ground, Green());
  // The red fill comes last because its area lies within the amber one. At 6000 ft, ground is
  // green up to 5500, amber up to 8000 and red above.
  FillAbove(canvas, ground, frame.Y(flight.plane_alt - kAmberFromBelowFt), Amber());
  FillAbove(canvas, ground, frame.Y(flight.plane_alt + kRedFromAboveFt), Dimmed(kProfileRed));
}

}  // namespace k40::deck
