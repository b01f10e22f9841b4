/*
 * Draws the PFD's mini map, track up, about the aircraft. DrawPfdMiniMap moves the origin to the
 * aircraft's place; the heading pointer comes first, then the clipped picture of terrain, compass,
 * needles, route and traffic, and last the selected heading or track. Within the picture, later
 * layers cover earlier ones, so terrain has to stay first. Without an aligned IRS or a valid
 * heading, just the aircraft and a TRK flag are left.
 */
#include <cmath>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/radios.h"
#include "displays/give_way.h"
#include "displays/instruments/mini_map/placement.h"
#include "displays/instruments/pfd.h"
#include "displays/nd/minimap_layers.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kRadius = 102;
// The picture is clipped from -102 down to this line. The legend, drawn by labels.cpp, has its
// topmost text at 40, just clear of it.
constexpr double kLegendTop = 38;
// The compass edge lies at this range, so one mile takes 102 / 20 = 5.1 units.
constexpr double kRangeNm = 20;

double MapTrack() { return IsMiniMapTrue() ? flight.true_track : flight.mag_track; }

void DrawHeadingPointer(Canvas& canvas) {
  const auto scope = canvas.Save();
  canvas.Rotate(flight.drift_angle);  // heading and track in one reference, whichever the compass shows
  canvas.Polygon({{0, -104}, {4, -112}, {-4, -112}}, White());
}

void DrawCompassArc(Canvas& canvas) {
  constexpr double kHalfArc = 95;
  for (int bearing = 0; bearing < 360; bearing += 5) {
    // The current track is at 0, the top. Marks 95 degrees or more to either side are left out,
    // which leaves a little over the upper half of the circle.
    const double off_track = Wrap180(bearing - MapTrack());
    if (std::abs(off_track) >= kHalfArc) continue;
    const auto scope = canvas.Save();
    canvas.Rotate(off_track);
    canvas.Line({0, bearing % 10 == 0 ? -97 : -100}, {0, -kRadius}, White());
    if (bearing % 30 == 0) canvas.Text(Format("%d", bearing / 10), {bearing < 100 ? -3 : -5, -95}, Bold(8));
  }
}

// Head and tail are separate strokes with a gap from -70 to 72, which keeps the middle free for
// the aircraft and its surroundings.
void DrawSingleNeedle(Canvas& canvas, const Pen& pen) {
  canvas.FillPolygon({{0, -100}, {5, -92}, {-5, -92}}, pen.color);
  canvas.Line({0, -100}, {0, -70}, pen);
  canvas.Line({0, 72}, {0, 102}, pen);
  canvas.Lines({{-8, 99}, {0, 93}, {8, 99}}, pen);
}

void DrawDoubleNeedle(Canvas& canvas, const Pen& pen) {
  canvas.Polygon({{-6, -70}, {-6, -75}, {-3, -75}, {-3, -95}, {0, -100}, {3, -95}, {3, -75}, {6, -75}, {6, -70}}, pen);
  canvas.Polygon({{0, 71}, {3, 76}, {3, 91}, {8, 96}, {8, 101}, {0, 96}, {-8, 101}, {-8, 96}, {-3, 91}, {-3, 76}}, pen);
}

void DrawAdfPointer(Canvas& canvas, Side side) {
  constexpr double kNoStation = 1;
  // A receiver whose signal is 1 or less has no needle at all. The left receiver gets the single
  // needle and the right one the double.
  if (nav_signals.adf[side].signal <= kNoStation) return;
  const auto scope = canvas.Save();
  canvas.Rotate(nav_signals.adf[side].radial);
  (side == Side::Left ? DrawSingleNeedle : DrawDoubleNeedle)(canvas, {Cyan(), 2});
}

void DrawOwnAircraft(Canvas& canvas, DuWindow window) {
  constexpr double kDotRing = 15;
  if (IsOnMiniMap(window, &NdSettings::nd_tfc_on)) {
    for (int angle = 0; angle < 360; angle += 30) {
      // Angles run clockwise from the top: 0 gives (0, -15) and 90 gives (15, 0). The ring stands
      // for 15 / 5.1, about 3 NM, with larger dots at the four quarters.
      canvas.FillEllipse(Rect::Around(Point{SinDeg(angle), -CosDeg(angle)} * kDotRing, angle % 90 == 0 ? 2 : 1),
                         White());
    }
  }
  // The tip is at the origin, so the aircraft's position on the map is its nose and not the middle
  // of the triangle.
  canvas.Polygon({{0, 0}, {-7, 18}, {7, 18}}, White());
}

void DrawTrackLine(Canvas& canvas) {
  canvas.Line({0, 0}, {0, -kRadius}, White());
  canvas.Line({-3, -kRadius / 2}, {3, -kRadius / 2}, White());
  canvas.Text(Format("%.0f", kRangeNm / 2), {-17, -54}, Bold(10));
}

// The autopilot must be on with ap_alt_hold set, the aircraft above the selected altitude, and the
// descent steeper than 200 fpm: -250 counts, -200 does not.
bool IsDescendingToSelectedAltitude() {
  constexpr double kDescendingFpm = -200;
  return autoflight.ap_master && host_ap.ap_alt_hold && flight.plane_alt > host_ap.apalt &&
         flight.vert_spd < kDescendingFpm;
}

void DrawMapPicture(Canvas& canvas, DuWindow window) {
  const auto scope = canvas.Save();
  // The square ends above the SEL HDG and MAG legend, so that labels behind the aircraft never run over it.
  canvas.Clip({-kRadius, -kRadius, 2 * kRadius, kRadius + kLegendTop});
  if (IsOnMiniMap(window, &NdSettings::nd_terr_on)) {
    DrawMiniMapTerrain(canvas, kRadius, kRangeNm);
    GiveWayBetweenParts();
  }
  DrawCompassArc(canvas);
  for (const Side side : kSides) DrawAdfPointer(canvas, side);
  DrawOwnAircraft(canvas, window);
  DrawTrackLine(canvas);
  DrawMiniMapRoute(canvas, window.PilotSide(), kRadius, kRangeNm);
  GiveWayBetweenParts();
  // Traffic needs the layer selected and the transponder at TA only or above; the ring of dots
  // needs just the layer.
  if (IsOnMiniMap(window, &NdSettings::nd_tfc_on) && receivers.transponder_knob >= kTransponderTaOnly) {
    DrawTcasTraffic(canvas, kRadius, kRangeNm);
  }
  if (IsDescendingToSelectedAltitude()) DrawNdAltitudeRangeArc(canvas, kRadius / kRangeNm);
}

// While the route or the localizer steers, the line to a heading shows only for a while after the knob was turned.
void DrawSelectionBug(Canvas& canvas) {
  const bool is_track = autoflight.mcp_hdg_trk;
  const auto scope = canvas.Save();
  // The window is magnetic in either reference; the map's true or magnetic track is as far off it as the other.
  canvas.Rotate(host_ap.ap_heading_bug - flight.mag_track);
  if (is_track) {
    canvas.Polygon({{10, -104}, {10, -100}, {0, -95}, {-10, -100}, {-10, -104}}, Magenta());
  } else {
    canvas.Polygon({{10, -104}, {10, -111}, {3, -111}, {0, -104}, {-3, -111}, {-10, -111}, {-10, -104}}, Magenta());
  }
  // In track mode the dashed line is permanent. In heading mode it shows if neither Lnav nor Loc
  // steers, or else while heading_line_shown runs. The marker itself does not depend on any of
  // this.
  const bool guided = autoflight.ap_lat_mode == LatMode::Lnav || autoflight.ap_lat_mode == LatMode::Loc;
  if (is_track || !guided || frames.heading_line_shown.Running())
    canvas.Line({0, 0}, {0, -104}, {Magenta(), 1, {10, 10}});
}

void DrawTrackFlag(Canvas& canvas) {
  canvas.Rectangle({-9, -113, 18, 10}, {Amber(), 2});
  canvas.Text("TRK", {-8, -113}, Regular(9, Amber()));
}

}  // namespace

void DrawPfdMiniMap(Canvas& canvas, DuWindow window, bool compact) {
  const auto scope = canvas.Save();
  canvas.Translate(MiniMapCentre(window, compact));
  if (!IsAnyIrsAligned() || !flight.heading_valid) {
    DrawOwnAircraft(canvas, window);
    return DrawTrackFlag(canvas);
  }
  DrawHeadingPointer(canvas);
  // The clip ends with this call. The heading pointer and the selection marker reach from -104
  // outward, above the clip's top at -102, so they have to be drawn outside it.
  DrawMapPicture(canvas, window);
  DrawSelectionBug(canvas);
}

}  // namespace k40::deck
