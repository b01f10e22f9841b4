/*
 * Draws the column of map options at the left of the ND, one short line for each option that is
 * on. DrawOptionsColumn moves the canvas to the column's x, so the layouts need heights and mask
 * widths but no x for each line. DrawLine does the writing for all the groups, and the order of
 * the tests decides which group gets rows that are shared.
 */
#include "common/flight_data.h"
#include "controls/state/radios.h"
#include "displays/nd/data_blocks/sections.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kTerrainRed{241, 1, 1};
constexpr double kRedAboveFt = 2000;
constexpr double kGreenBelowFt = 500;
constexpr double kTurbulenceMode = 1;

// Heights are relative to the base line of the lower blocks. Mask and text have separate ones, so
// moving a line means changing both.
struct Line {
  int mask_y;
  int mask_width;
  int y;
};

// Terrain and radar share the same rows, and so do the traffic states, so no two groups of a set
// may be drawn together.
struct ColumnLayout {
  int x;
  Line waypoints, airports, stations;
  Line terrain, highest, lowest;
  Line radar, tilt, gain;
  Line tcas, off, ta_only, traffic;
};

// clang-format off
constexpr ColumnLayout kHalfColumn{
    -140,
    {-83, 22, -82}, {-73, 24, -72}, {-63, 24, -62},
    {-53, 24, -52}, {-43, 22, -42}, {-33, 22, -32},
    {-54, 22, -52}, {-42, 35, -40}, {-33, 22, -32},
    {-23, 24, -21}, {-12, 24, -11}, {-21, 38, -20}, {-21, 22, -20},
};

constexpr ColumnLayout kFullColumn{
    -280,
    {-81, 22, -80}, {-71, 22, -70}, {-61, 22, -60},
    {-53, 22, -52}, {-43, 22, -42}, {-33, 22, -32},
    {-53, 22, -51}, {-43, 33, -41}, {-33, 22, -31},
    {-21, 24, -20}, {-10, 22, -10}, {-21, 40, -20}, {-21, 22, -20},
};
// clang-format on

void DrawLine(Canvas& canvas, Line line, std::string_view text, Color color = LabelCyan()) {
  DrawMaskedText(canvas, text, {{0, line.mask_y, line.mask_width, 11}, {0, line.y}}, Bold(9, color));
}

void DrawElevation(Canvas& canvas, Line line, int elevation_ft) {
  const double above = elevation_ft - flight.plane_alt;
  // With the aircraft at 5000 ft, 7100 is red (2100 above), 4600 amber (400 below) and 4400 green
  // (600 below).
  const Color color = above > kRedAboveFt ? Dimmed(kTerrainRed) : above < -kGreenBelowFt ? Green() : Amber();
  // Shown in hundreds of feet, with the rest dropped: 4680 reads 046.
  DrawLine(canvas, line, Format("%03d", elevation_ft / 100), color);
}

void DrawTerrainGroup(Canvas& canvas, const ColumnLayout& column, const TerrainExtremes& extremes) {
  DrawLine(canvas, column.terrain, "TERR");
  DrawElevation(canvas, column.highest, extremes.terr_max_ft);
  DrawElevation(canvas, column.lowest, extremes.terr_min_ft);
}

void DrawRadarGroup(Canvas& canvas, const ColumnLayout& column) {
  const RadarControls& radar = radar_controls;
  DrawLine(canvas, column.radar, radar.wxr_mode_value == kTurbulenceMode ? "WX+T" : "WX");
  // A positive tilt gets a plus; otherwise a space is printed and a negative number brings its own
  // minus. Manual 2.5 reads +2.50M, automatic -1.5 reads -1.50A after the space.
  DrawLine(canvas, column.tilt,
           Format("%s%.2f%s", radar.wxr_tilt > 0 ? "+" : " ", radar.wxr_tilt, radar.wxr_manual_mode ? "M" : "A"));
  DrawLine(canvas, column.gain, Format("%.0f", radar.wxr_gain_value));
}

void DrawTrafficStatus(Canvas& canvas, const ColumnLayout& column) {
  // This relies on the knob's positions being ordered: above TA only is full traffic, below it
  // TCAS counts as off and takes two amber lines.
  if (receivers.transponder_knob > kTransponderTaOnly) return DrawLine(canvas, column.traffic, "TFC");
  if (receivers.transponder_knob == kTransponderTaOnly) return DrawLine(canvas, column.ta_only, "TA ONLY");
  DrawLine(canvas, column.tcas, "TCAS", Amber());
  DrawLine(canvas, column.off, "OFF", Amber());
}

}  // namespace

void DrawOptionsColumn(Canvas& canvas, const NdMapView& view) {
  const ColumnLayout& column = view.full_size ? kFullColumn : kHalfColumn;
  const NdSettings& nd = view.settings();
  const auto scope = canvas.Save();
  canvas.Translate({column.x, 0});
  if (nd.nd_wpt_on) DrawLine(canvas, column.waypoints, "WPT");
  if (nd.nd_apt_on) DrawLine(canvas, column.airports, "ARPT");
  if (nd.nd_sta_on) DrawLine(canvas, column.stations, "STA");
  // Terrain wins when both are on, because the radar lines would land on the same rows.
  if (IsOn(nd.nd_terr_on)) {
    DrawTerrainGroup(canvas, column, terrain_awareness.nd[view.side]);
  } else if (IsOn(nd.nd_wxr_on)) {
    DrawRadarGroup(canvas, column);
  }
  if (IsOn(nd.nd_tfc_on)) DrawTrafficStatus(canvas, column);
}

}  // namespace k40::deck
