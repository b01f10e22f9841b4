/*
 * Draws what moves over the compass on a MAP: VOR pointers, aircraft triangle, cross-track
 * distance, selected heading or track and the heading pointer, plus the aircraft on a PLAN. Each
 * turned pointer saves the canvas, clips if needed, rotates about the map origin and then moves
 * outward to its distance, so that order matters. The distances come from one table per size.
 * Without an aligned IRS, DrawMapPointers stops before the selected heading and leaves out the VOR
 * pointers.
 */
#include <cmath>

#include "cdu/navigation_state.h"
#include "controls/state/autoflight.h"
#include "controls/state/electrical.h"
#include "controls/state/radios.h"
#include "displays/nd/map/symbol_parts.h"
#include "displays/nd/map/symbology.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFullHeadingPointerHalfAngle = 60;
constexpr double kSideLetterAboveNm = 0.25;
constexpr double kHalfSideLetterAboveNm = 0.85;

// Taller than the half-size map's own clip, because the heading bug's ears stand 7 units outside
// the compass: at a radius of 300 they reach 307, within this area's 310 but beyond the map's 301.
constexpr MapArea kHalfBugArea{Rect::Between({-141, -310}, {141, 50})};
// With no foot given, the straight sides run in to the map origin, which makes a wedge. Its radius
// of 190 leaves room for the bug outside the compass radius of 180.
constexpr MapArea kVsdBugWedge{{-190, -190, 380, 380}, 207, 126, {168, -87}};

// Distances from the map origin.
struct PointerLayout {
  // Head and tail end equally far from the origin, ahead and behind.
  int vor_l_ends;
  // The head's point lies 30 units beyond this base: 270 gives 300, where the left pointer ends on
  // the half-size expanded map.
  int vor_r_bases;
  int heading_tip;
  int selected_line_end;
};

constexpr PerMapFormat<PointerLayout> kHalfPointers{
    .expanded = {300, 270, 301, 300},
    .centred = {100, 70, 98, 100},
    .expanded_vsd = {180, 150, 180, 180},
    .centred_vsd = {90, 60, 90, 90},
};

constexpr PerMapFormat<PointerLayout> kFullPointers{
    .expanded = {299, 268, 300, 300},
    .centred = {150, 120, 150, 160},
    .expanded_vsd = {180, 148, 180, 180},
    .centred_vsd = {90, 60, 90, 90},
};

const PointerLayout& PointersOf(const NdMapView& view) {
  return (view.full_size ? kFullPointers : kHalfPointers).Of(view);
}

bool IsWedge(const NdMapView& view) { return view.full_size && view.vsd && !view.centred; }

void DrawVorLeftPointer(Canvas& canvas, const NdMapView& view) {
  const int end = PointersOf(view).vor_l_ends;
  const Pen pen{Green(), 2};
  // With an end of 100 the head's point is at -100 and its shaft runs in to -70; the tail fills 70
  // to 100 on the other side.
  canvas.FillPolygon({{0, -end}, {5, 8 - end}, {-5, 8 - end}}, Green());
  canvas.Line({0, 30 - end}, {0, -end}, pen);
  canvas.Line({0, end - 30}, {0, end}, pen);
  canvas.Lines({{-8, end - 3}, {0, end - 9}, {8, end - 3}}, pen);
}

void DrawVorRightPointer(Canvas& canvas, const NdMapView& view) {
  constexpr Point kHead[] = {{-6, 0}, {-6, -5}, {-3, -5}, {-3, -25}, {0, -30}, {3, -25}, {3, -5}, {6, -5}, {6, 0}};
  constexpr Point kTail[] = {{0, 0}, {3, 5}, {3, 20}, {8, 25}, {8, 30}, {0, 25}, {-8, 30}, {-8, 25}, {-3, 20}, {-3, 5}};
  const int base = PointersOf(view).vor_r_bases;
  canvas.Translate({0, -base});
  canvas.Polygon(kHead, {Green(), 2});
  if (view.full_size) canvas.Line({0, 0}, {0, -30}, Green());
  // The canvas already stands at minus the base, so it takes twice the base to reach the tail's
  // place behind the aircraft. The caller's scope undoes both moves.
  canvas.Translate({0, 2 * base});
  canvas.Polygon(kTail, {Green(), 2});
}

void DrawVorPointers(Canvas& canvas, const NdMapView& view) {
  for (const Side receiver : kSides) {
    if (!view.settings().ShowsVor(receiver) || receivers.vor[receiver].signal <= 0) continue;
    // Full size also wants a tuned frequency; half size goes by signal alone.
    if (view.full_size && vor_tuning[receiver].freq <= 0) continue;
    // A fresh scope for each receiver keeps the first one's clip and rotation from affecting the
    // second.
    const auto scope = canvas.Save();
    canvas.Clip((IsWedge(view) ? kVsdWedge : view.layout.clip).Outline());
    // The bearing counts from the nose, which stands off the track-up map by the drift.
    canvas.Rotate(receivers.vor[receiver].relative_bearing + flight.drift_angle);
    receiver == Side::Left ? DrawVorLeftPointer(canvas, view) : DrawVorRightPointer(canvas, view);
  }
}

void DrawCrossTrack(Canvas& canvas, const NdMapView& view) {
  if (!HasActiveLeg()) return;
  // Half size without the VSD shows one error but decides on the letter by another,
  // xtk_display_error, above 0.85 nm. Otherwise the error shown also decides, above 0.25 nm. At
  // 0.3 nm, full size therefore adds the L or R and half size without the VSD does not.
  CrossTrack shown{lnav.cross_track_error, lnav.cross_track_side};
  bool lettered = lnav.xtk_display_error > kHalfSideLetterAboveNm;
  if (view.vsd || view.full_size) {
    shown = view.vsd ? MeasureCrossTrack() : CrossTrack{lnav.xtk_display_error, lnav.xtk_display_side};
    lettered = shown.error > kSideLetterAboveNm;
  }
  // The marker for no measurement is compared exactly and must be caught before it is printed as a
  // distance.
  if (shown.error == kNoCrossTrack) return;
  if (lettered) canvas.Text(shown.side == Side::Left ? "L" : "R", {-18, 20}, MapLabel(9));
  canvas.Text(Format("%.1f", shown.error), {-10, 20}, MapLabel(9));
}

// LNAV and LOC hide the line, except for a moment after the knob is turned.
bool ShowsSelectedLine() {
  const bool on_path = autoflight.ap_lat_mode == LatMode::Lnav || autoflight.ap_lat_mode == LatMode::Loc;
  return autoflight.mcp_hdg_trk || !on_path || frames.heading_line_shown.Running();
}

void DrawSelectedHeading(Canvas& canvas, const NdMapView& view) {
  constexpr Point kHeadingBug[] = {{0, 0}, {10, 0}, {10, -7}, {3, -7}, {0, 0}, {-3, -7}, {-10, -7}, {-10, 0}};
  constexpr Point kTrackBug[] = {{10, 0}, {10, 4}, {0, 9}, {-10, 4}, {-10, 0}};
  const auto scope = canvas.Save();
  canvas.Clip((!view.full_size ? kHalfBugArea : IsWedge(view) ? kVsdBugWedge : view.layout.clip).Outline());
  // The window's heading or track is magnetic, in either heading reference; a heading stands off the track-up map as
  // far as the nose does, which puts both kinds the same way round.
  canvas.Rotate(host_ap.ap_heading_bug - flight.mag_track);
  // Drawn before the canvas moves out to the compass, since the line starts at the aircraft.
  if (ShowsSelectedLine()) canvas.Line({0, 0}, {0, -PointersOf(view).selected_line_end}, {Magenta(), 1, {10, 10}});
  canvas.Translate({0, -view.layout.compass_radius});
  // The outlines have 5 and 8 points. Without Points around them the conditional would turn both
  // arrays into bare pointers and lose their lengths.
  canvas.Polygon(autoflight.mcp_hdg_trk ? Points(kTrackBug) : Points(kHeadingBug), Magenta());
}

void DrawHeadingPointer(Canvas& canvas, const NdMapView& view) {
  // Heading and track in one reference, whichever the compass shows.
  const double drift = Wrap180(flight.drift_angle);
  // Full size hides the pointer from 60 degrees of drift on, to either side; half size leaves that
  // to whatever clip is in force.
  if (view.full_size && std::abs(drift) >= kFullHeadingPointerHalfAngle) return;
  const auto scope = canvas.Save();
  canvas.Rotate(drift);
  canvas.Translate({0, -PointersOf(view).heading_tip});
  // The triangle's point touches heading_tip and its base lies 6 units farther out, so it points
  // in at the aircraft.
  StrokeTwice(canvas, Path().Polygon({{0, 0}, {4, -6}, {-4, -6}}), White());
}

}  // namespace

void DrawMapPointers(Canvas& canvas, const NdMapView& view) {
  const bool aligned = IsAnyIrsAligned();
  if (aligned || !view.full_size) {
    const auto scope = canvas.Save();
    canvas.Clip(view.layout.clip.Outline());
    DrawRadarRangeRings(canvas, view);
  }
  if (aligned) DrawVorPointers(canvas, view);
  // Only for full size, because DrawCompass has already drawn this ring on the half-size map.
  if (view.full_size) DrawTrafficRangeRing(canvas, view);
  // The apex sits on the map origin, so the aircraft's position is the triangle's point and not
  // its middle. It is drawn with or without alignment.
  StrokeTwice(canvas, Path().Polygon({{0, 0}, {-7, 18}, {7, 18}}), ArcPen());
  DrawCrossTrack(canvas, view);
  if (aligned || !view.full_size || view.vsd) DrawRangeNumbers(canvas, view);
  if (!aligned) return;
  DrawSelectedHeading(canvas, view);
  DrawHeadingPointer(canvas, view);
}

void DrawPlanAircraft(Canvas& canvas, const NdMapView& view) {
  constexpr Point kOutline[] = {{0, -5},  {2, -1},  {2, 9},    {15, 18},  {15, 20}, {6, 16},  {2, 16},  {2, 25},
                                {5, 28},  {5, 30},  {1, 28},   {0, 29},   {-1, 28}, {-5, 30}, {-5, 28}, {-2, 25},
                                {-2, 16}, {-6, 16}, {-15, 20}, {-15, 18}, {-2, 9},  {-2, -1}};
  const auto scope = canvas.Save();
  canvas.Translate(view.Place(flight.plane_pos));
  // Rotating after the move turns the outline about the aircraft's own position. The true track is
  // used here, while the selected heading above works with the magnetic one.
  canvas.Rotate(flight.true_track);
  StrokeTwice(canvas, Path().Polygon(kOutline), White());
}

}  // namespace k40::deck
