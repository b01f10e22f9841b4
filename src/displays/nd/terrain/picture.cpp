/*
 * Turns a sampled terrain grid into green, amber and red dots on a map, by how far the ground lies
 * below or above the aircraft. A drawing sorts the samples into one list of rectangles per colour,
 * stores the highest and lowest ground drawn in terrain_awareness, then paints the lists under a
 * transform that lays the grid on the map. The lists are shared between the maps, so they are
 * emptied before each filling. The captain's full map also feeds a diagnostic log of two files.
 */
#include <algorithm>
#include <array>

#include "common/config.h"
#include "common/flight_data.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/terrain/samples.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kAboveAirportFt = 200;  // lower ground is not drawn
constexpr int kLoggedGreenDots = 4838;

// The values index the colour tables and the dot lists, and their order is the painting order:
// where dots overlap, the higher ground's lie on top.
enum Band { kClear, kNear, kFarAbove, kBandCount };
constexpr Color kNdColors[kBandCount] = {{0, 255, 0}, {233, 183, 62}, {241, 1, 1}};
constexpr Color kMiniMapColors[kBandCount] = {{0, 127, 0}, {116, 91, 31}, {120, 0, 0}};

struct Dot {
  Band band;
  double size;
};

enum class GreenDotsLog { NotYet, FirstWritten, Done };
GreenDotsLog green_dots_log = GreenDotsLog::NotYet;
std::array<std::vector<Rect>, kBandCount> dots;  // of the grid being drawn, kept for their storage
[[maybe_unused]] const bool dots_kept = start_values.Keep(green_dots_log, dots);

// By how far the ground lies below the aircraft.
std::optional<Dot> DotFor(double terrain_ft, double lowest_drawn_ft) {
  const double below = flight.plane_alt - terrain_ft;
  // Both limits are strict: with a TerrainFloor of 3000, ground 3000 ft below the aircraft is
  // still drawn. A setting of 0 or less turns that limit off.
  if (terrain_ft < lowest_drawn_ft || (config.TerrainFloor > 0 && below > config.TerrainFloor)) return std::nullopt;
  // With the aircraft at 5000 ft, ground at 4500 ft is still green, 4600 ft gives a large amber
  // dot, 6500 ft a small amber one, and 7000 ft a red one.
  if (below >= 500) return Dot{kClear, below > 1000 ? 2 : 2.5};
  if (below > -2000) return Dot{kNear, below >= -1000 ? 2.5 : 2};
  return Dot{kFarAbove, 2.5};
}

std::string DescribeSamples(const NdMapView& view, const TerrainGrid& grid) {
  const double airport_ft = NearestAirportElevation();
  const double scale = view.projection.units_per_nm;
  std::string text;
  int green = 0;
  for (int i = 1; const ProfileSample& sample : grid.points) {
    const std::optional<Dot> dot = DotFor(sample.terralt, airport_ft + kAboveAirportFt);
    const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, sample.pos);
    const Point at = view.Place(sample.pos);
    text += "---------------------------------------------------------\n";
    // Green samples are numbered from 1, the rest get -1. The floor is the drawing's own, so the
    // last number matches the count in the file's head.
    text += Format("cnt=%d\n", dot && dot->band == kClear ? ++green : -1);
    text += Format("CaptTerr[%d].terralt=%.0f\nCaptTerr[%d].lat=%.6f\nCaptTerr[%d].lon=%.6f\n", i, sample.terralt, i,
                   sample.pos.lat, i, sample.pos.lon);
    text += Format("tmp_nm=%.1f\ntmp_hdg=%03.0f\ntmp_rng_factor=%.6f\ntmp_dist=%.1f\n", way.distance, way.course, scale,
                   way.distance * scale);
    text += Format("nd_clst_apts[1].elev=%.0f\nnd_clst_apts[1].id=%s\n", airport_ft,
                   nearest.nearest_airport_table[1].ident.c_str());
    text += Format("plane_alt=%.1f\np1x=%d\np1y=%d\ndiff=%.5f\n", flight.plane_alt, Truncate(at.x), Truncate(at.y),
                   flight.plane_alt - sample.terralt);
    ++i;
  }
  return text;
}

// A diagnostic pair: the captain's samples the first time that a certain number of them is green, and just afterwards.
void LogGreenDots(const NdMapView& view, const TerrainGrid& grid, int green) {
  if (green_dots_log == GreenDotsLog::NotYet && green == kLoggedGreenDots) {
    const std::string head = Format("dr_cnt=(%d)\nclst_apt_elev=(%.0f)\nElevAptId=(%s\n", green,
                                    NearestAirportElevation(), nearest.nearest_airport_table[1].ident.c_str());
    // A failed save leaves the state as it was, so the next drawing with this count tries again.
    if (SaveFile(ProductPath("terr1.log"), head + DescribeSamples(view, grid))) {
      green_dots_log = GreenDotsLog::FirstWritten;
    }
  } else if (green_dots_log == GreenDotsLog::FirstWritten && green != kLoggedGreenDots) {
    std::ignore = SaveFile(ProductPath("terr2.log"), Format("dr_cnt=(%d)\n", green) + DescribeSamples(view, grid));
    green_dots_log = GreenDotsLog::Done;
  }
}

}  // namespace

void DrawNdTerrain(Canvas& canvas, const NdMapView& view) {
  const TerrainGrid& grid = view.mini_map ? minimap_terrain_points : nd_terrain_points[view.side];
  const double lowest_drawn_ft = NearestAirportElevation() + kAboveAirportFt;
  const double scale = view.projection.units_per_nm;

  for (std::vector<Rect>& band : dots) band.clear();
  std::optional<TerrainExtremes> extremes;
  for (int index = 0; index < Count(grid.points); ++index) {
    const std::optional<Dot> dot = DotFor(grid.points[index].terralt, lowest_drawn_ft);
    if (!dot) continue;
    const Point offset = grid.OffsetOf(index) * scale;
    dots[dot->band].push_back(Rect::Around({offset.x, -offset.y}, dot->size / 2));
    const int feet = Truncate(grid.points[index].terralt);
    // The first dot supplies both extremes, so the defaults of TerrainExtremes play no part;
    // without any dot both are stored as 0.
    const TerrainExtremes so_far = extremes.value_or(TerrainExtremes{feet, feet});
    extremes = {std::max(so_far.terr_max_ft, feet), std::min(so_far.terr_min_ft, feet)};
  }
  (view.mini_map ? terrain_awareness.minimap : terrain_awareness.nd[view.side]) =
      extremes.value_or(TerrainExtremes{0, 0});
  if (!view.mini_map && view.side == Side::Capt) LogGreenDots(view, grid, Count(dots[kClear]));

  // The grid is laid on the map as a whole: the aircraft has moved little since it was sampled.
  const auto scope = canvas.Save();
  // Translating first makes the rotation turn about the grid's origin. A grid sampled on course
  // 090 is turned by 30 degrees on a map with 060 up.
  canvas.Translate(view.Place(grid.origin));
  canvas.Rotate(grid.course - view.projection.up);
  for (int band = 0; band < kBandCount; ++band) {
    canvas.FillEllipses(dots[band], (view.mini_map ? kMiniMapColors : kNdColors)[band]);
  }
}

}  // namespace k40::deck
