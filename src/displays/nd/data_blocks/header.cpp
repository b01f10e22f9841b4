/*
 * Draws the upper data blocks of the ND: speeds, active waypoint, track box, and alignment
 * countdown or wind. Each public function takes its places from one of two constant layouts,
 * chosen by HeaderOf for the size of the display. Values are read from flight, IRS and route state
 * at each call. The countdown and the wind exclude each other, with the countdown tried first.
 */
#include <algorithm>

#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/nd/data_blocks/sections.h"
#include "fmc/estimates.h"
#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kLeastGroundSpeedKt = 0.4;
constexpr double kLeastTrueAirspeedKt = 100;
constexpr double kEtaAboveKt = 50;
constexpr double kAligningBelowKt = 5;
constexpr double kWindAboveFt = 100;
constexpr double kLeastWindKt = 1;

struct HeaderLayout {
  Point gs_label, gs, tas_label, tas;
  // Dashes have places of their own because they differ in width from the figures they stand for.
  Point waypoint, eta, distance, no_eta, no_distance, eta_unit, distance_unit;
  PerMapFormat<int> track_top;
  int track_label_x, reference_x;
  Point alignment, plan_alignment, wind, wind_arrow;
};

// clang-format off
constexpr HeaderLayout kHalfHeader{
    {-140, -202}, {-130, -205}, {-107, -202}, {-93, -205},
    {90, -210}, {91, -199}, {67, -188}, {92, -199}, {99, -188}, {132, -197}, {127, -185},
    {.expanded = -203, .centred = -143, .expanded_vsd = -203, .centred_vsd = -188},
    -40, 20,
    {-140, -199}, {-140, -199}, {-140, -194}, {-130, -175},
};

constexpr HeaderLayout kFullHeader{
    {-281, -327}, {-271, -330}, {-248, -327}, {-235, -330},
    {236, -330}, {234, -319}, {209, -308}, {235, -319}, {240, -308}, {275, -317}, {270, -305},
    {.expanded = -323, .centred = -293, .expanded_vsd = -323, .centred_vsd = -308},
    -45, 25,
    {-140, -189}, {-140, -333}, {-281, -319}, {-272, -298},
};
// clang-format on

const HeaderLayout& HeaderOf(const NdMapView& view) { return view.full_size ? kFullHeader : kHalfHeader; }

TextStyle UnitStyle(const NdMapView& view) { return view.full_size ? Regular(8) : Bold(8); }

// North reads 360, never 000. The limit includes 0.5 because printf rounds an exact half to the
// even figure, here 0; 0.6 already prints 001.
std::string DirectionText(double degrees) { return Format("%03.0f", degrees <= 0.5 ? 360 : degrees); }

// TRUE is boxed in white, which flashes at first; the return to NORM is boxed in green for a while.
void DrawReferenceBox(Canvas& canvas, Rect box) {
  const bool just_changed = heading_reference.hdg_ref_change_timer > 0;
  if (heading_reference.hdg_ref_switch) {
    if (just_changed) canvas.Rectangle(box, Green());
  } else if (!just_changed || frames.display_frame_slot < kFrameSlots / 2) {
    canvas.Rectangle(box, White());
  }
}

void DrawTrackFlag(Canvas& canvas, const NdMapView& view) {
  // The half-size display flags at the expanded map's height whatever the format, and a centred
  // map gets a second flag lower down.
  const int y = (view.full_size ? kFullHeader.track_top.Of(view) : kHalfHeader.track_top.expanded) + 1;
  canvas.Rectangle({-11, y, 22, 11}, Amber());
  canvas.Text("TRK", {-10, y}, Bold(11, Amber()));
  if (view.full_size) return;
  if (view.centred) canvas.Text("TRK", {-10, -172}, Bold(11, Amber()));
  canvas.Line({0, -188}, {0, -173}, White());
}

// None unless both units are aligning.
SimSeconds AlignmentTimeLeft() {
  // An empty time means that there is no countdown, and DrawAlignmentOrWind then tries the wind.
  // One aligned unit is enough to end it, as is leaving the ground or reaching 5 kt.
  if (IsAnyIrsAligned() || !flight.on_ground || flight.ground_speed >= kAligningBelowKt) return {};
  // The shorter time counts, because the first unit to align brings the map up. If either timer
  // has nothing left, the result is zero.
  return std::min(irs.left.align_timer.Left(), irs.right.align_timer.Left());
}

void DrawAlignment(Canvas& canvas, Point at, SimSeconds left) {
  canvas.Text("TIME TO", at, Bold(11));
  canvas.Text("ALIGN", at + Point{0, 9}, Bold(11));
  canvas.Text(Format("%d", Truncate(left.value)), at + Point{0, 19}, Bold(11));
}

void DrawWind(Canvas& canvas, const NdMapView& view) {
  const HeaderLayout& header = HeaderOf(view);
  if (flight.wind_speed < kLeastWindKt) return canvas.Text("---\xB0/---", header.wind, Bold(11));
  // The figures are magnetic, but the arrow below is worked out from true direction and true
  // track, so the two must not share a value.
  const double from = ToMagnetic(flight.wind_direction);
  canvas.Text(DirectionText(from) + Format("\xB0/ %.0f", flight.wind_speed), header.wind, Bold(11));
  // The plan map has north at the top, so an arrow turned relative to the track would not fit it.
  if (view.IsPlan()) return;

  const auto scope = canvas.Save();
  canvas.Translate(header.wind_arrow);
  // The arrow points where the wind blows to, relative to the track: a wind from 270 on a track of
  // 0 gives 450, that is 90, to the right. On a track of 90 it points straight up, a tailwind.
  canvas.Rotate(flight.wind_direction + 180 - flight.true_track);
  canvas.FillPolygon({{0, -9}, {3, -6}, {-3, -6}}, White());
  canvas.Line({0, -6}, {0, 6}, {White(), 2});
}

}  // namespace

void DrawSpeeds(Canvas& canvas, const NdMapView& view) {
  const HeaderLayout& header = HeaderOf(view);
  canvas.Text("GS", header.gs_label, UnitStyle(view));
  canvas.Text(Format("%.0f", flight.ground_speed < kLeastGroundSpeedKt ? 0 : flight.ground_speed), header.gs, Bold(11));
  // Label and value of the true airspeed go together, so this return must stay below the ground
  // speed.
  if (flight.true_airspeed < kLeastTrueAirspeedKt) return;
  canvas.Text("TAS", header.tas_label, UnitStyle(view));
  canvas.Text(Format("%.0f", flight.true_airspeed), header.tas, Bold(11));
}

// The distance is there at any speed, as on the PFD's map; only the time needs the aircraft under way.
void DrawActiveWaypointBlock(Canvas& canvas, const NdMapView& view) {
  const HeaderLayout& header = HeaderOf(view);
  // The 0 keeps ActiveWaypoint from being asked for without a leg; it is not shown, since the uses
  // below test for the leg again.
  const double distance = HasActiveLeg() ? DistanceNm(flight.plane_pos, ActiveWaypoint().pos) : 0;
  if (HasActiveLeg()) {
    canvas.Text(ActiveWaypoint().id, header.waypoint, Bold(11, Magenta()));
    canvas.Text(Format("%9.1f", distance), header.distance, Bold(11));
  } else {
    canvas.Text("----", header.no_distance, Bold(11));
  }
  if (HasActiveLeg() && flight.ground_speed > kEtaAboveKt) {
    const Eta eta = EtaAtDistance(distance, flight.ground_speed);
    // Hours and minutes are padded to two figures, so five past nine and three tenths reads
    // 0905.3.
    canvas.Text(Format("%02d%02d.%d", eta.hour, eta.minute, eta.tenths), header.eta, Bold(11));
  } else {
    canvas.Text("------", header.no_eta, Bold(11));
  }
  canvas.Text("Z", header.eta_unit, UnitStyle(view));
  canvas.Text("NM", header.distance_unit, UnitStyle(view));
}

void DrawTrackBox(Canvas& canvas, const NdMapView& view) {
  const HeaderLayout& header = HeaderOf(view);
  const int top = header.track_top.Of(view);
  canvas.FillRectangle({-15, top, 30, 15}, Black());  // a centred map reaches up behind it
  // The box is open at the top. It is drawn before the alignment test, so the TRK flag appears in
  // the same frame.
  canvas.Lines({{-15, top}, {-15, top + 15}, {15, top + 15}, {15, top}}, White());
  if (!IsAnyIrsAligned()) return DrawTrackFlag(canvas, view);

  canvas.Text("TRK", {header.track_label_x, top + 3}, Bold(11, Green()));
  canvas.Text(DirectionText(MapUpTrack()), {-16, top}, Bold(15));
  canvas.Text(heading_reference.DisplaysTrue() ? "TRU" : "MAG", {header.reference_x, top + 3}, Bold(11, Green()));
  DrawReferenceBox(canvas, {header.reference_x, top, 22, 14});
}

void DrawAlignmentOrWind(Canvas& canvas, const NdMapView& view) {
  const HeaderLayout& header = HeaderOf(view);
  // The countdown takes precedence. Without one, the wind needs more than 100 ft of radio
  // altitude, so on the ground this place is normally empty.
  if (const SimSeconds left = AlignmentTimeLeft(); left > SimSeconds{}) {
    DrawAlignment(canvas, view.IsPlan() ? header.plan_alignment : header.alignment, left);
  } else if (flight.radio_altitude > kWindAboveFt) {
    DrawWind(canvas, view);
  }
}

}  // namespace k40::deck
