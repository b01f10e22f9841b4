/*
 * Draws the autoflight mode panel: autothrottle, roll and pitch columns with an active row over an
 * armed row, boxes about modes whose timers are running, and one status text. Tables map each mode
 * to its word and its hand-set x positions; Find looks a mode up and DrawMode puts it in the row,
 * size and colour that suit the display. Everything is read from the shared autoflight, FMC and
 * host state at each call, and nothing is written back.
 */
#include <algorithm>
#include <string>

#include "common/config.h"
#include "controls/state/autoflight.h"
#include "controls/state/electrical.h"
#include "displays/instruments/flight/guidance.h"
#include "fmc/state.h"
#include "interface/own_aircraft.h"

namespace k40::deck {
namespace {

constexpr double kLand3BelowFt = 1500;
constexpr double kNoAutolandBelowFt = 100;

enum class Row { Active, Armed };

template <typename Mode>
struct Annunciation {
  // The words differ in width, so each carries its own x for both rows on both displays. Empty
  // text means that nothing is drawn.
  Mode mode{};
  const char* text = "";
  double pfd_active_x = 0, pfd_armed_x = 0, hud_active_x = 0, hud_armed_x = 0;
};

constexpr Annunciation<AtMode> kThrustModes[] = {
    {AtMode::Spd, "SPD", -65, -64, -64, -63},         {AtMode::Mach, "MACH", -69, -68, -68, -66},
    {AtMode::Idle, "IDLE", -69, -68, -68, -66},       {AtMode::ThrRef, "THR REF", -77, -72, -78, -73},
    {AtMode::Hold, "HOLD", -69, -68, -68, -66},       {AtMode::ThrDescending, "THR", -65, -64, -64, -64},
    {AtMode::ThrClimbing, "THR", -65, -64, -64, -64},
};
// Under VNAV the Mach target is a speed mode: SPD, but on the PFD's armed row where MACH would stand.
constexpr Annunciation<AtMode> kMachAsSpeed{AtMode::Mach, "SPD", -65, -68, -64, -63};

// None has positions though it has no word, because DrawRollModes may give it the text LNAV, which
// then stands at -22 on the PFD. Without the row it would stand at 0.
constexpr Annunciation<LatMode> kRollModes[] = {
    {LatMode::None, "", -22, -18, -18, -18},
    {LatMode::Att, "ATT", -9, -7, -10, -8},
    {LatMode::HdgHold, "HDG HOLD", -24, -19, -26, -21},
    {LatMode::HdgSel, "HDG SEL", -22, -18, -22, -18},
    {LatMode::TrkHold, "TRK HOLD", -23, -19, -26, -21},
    {LatMode::TrkSel, "TRK SEL", -22, -18, -22, -18},
    {LatMode::Lnav, "LNAV", -14, -10, -13, -13},
    {LatMode::Loc, "LOC", -9, -7, -10, -8},
    {LatMode::Rollout, "ROLLOUT", -20, -16, -22, -18},
    {LatMode::Toga, "TO/GA", -14, -12, -16, -15},
    {LatMode::Fac, "FAC", -9, -7, -10, -8},
};

// The armed x of VNAV SPD is set for the shorter word VNAV, which DrawPitchModes puts in its
// place.
constexpr Annunciation<VertMode> kPitchModes[] = {
    {VertMode::Alt, "ALT", 45, 48, 47, 49},          {VertMode::VerticalSpeed, "V/S", 45, 48, 45, 46},
    {VertMode::Fpa, "FPA", 45, 48, 45, 47},          {VertMode::FlchSpd, "FLCH", 44, 45, 43, 45},
    {VertMode::VnavSpd, "VNAV SPD", 32, 46, 32, 44}, {VertMode::VnavPth, "VNAV PTH", 32, 36, 32, 34},
    {VertMode::GlideSlope, "G/S", 45, 48, 45, 47},   {VertMode::Flare, "FLARE", 44, 45, 39, 42},
    {VertMode::Toga, "TO/GA", 44, 45, 39, 42},       {VertMode::GlidePath, "G/P", 45, 46, 45, 47},
};

// Rows, separators and boxes in canvas units about the display's origin; y is negative because the
// panel lies above it. The x positions of the words are in the mode tables instead.
struct Layout {
  double top, bottom;
  double right_separator;
  double active_y, active_size;
  double armed_y, armed_size;
  double protection_y;
  Rect thrust_box, roll_box, pitch_box;
  double status_y;
};
constexpr Layout kPfd{.top = -125,
                      .bottom = -107,
                      .right_separator = 29,
                      .active_y = -124,
                      .active_size = 9,
                      .armed_y = -114,
                      .armed_size = 7,
                      .protection_y = -120,
                      .thrust_box = {-80, -125, 45, 9.7},
                      .roll_box = {-27, -125, 50, 9.7},
                      .pitch_box = {32, -125, 46, 9.7},
                      .status_y = -88};
constexpr Layout kHud{.top = -203,
                      .bottom = -188,
                      .right_separator = 30,
                      .active_y = -203,
                      .active_size = 10,
                      .armed_y = -191,
                      .armed_size = 8,
                      .protection_y = -199,
                      .thrust_box = {-80, -204, 45, 11},
                      .roll_box = {-27, -204, 53, 11},
                      .pitch_box = {32.5, -204, 51, 11},
                      .status_y = -175};

// A mode that the table lacks has no text.
template <typename Mode, std::size_t Size>
Annunciation<Mode> Find(const Annunciation<Mode> (&table)[Size], Mode mode) {
  // The result is a copy, so callers may replace its text without touching the table.
  const auto* found = std::ranges::find(table, mode, &Annunciation<Mode>::mode);
  return found == std::end(table) ? Annunciation<Mode>{} : *found;
}

// The prefix grows to the left, clear of the next column.
template <typename Mode>
void DrawMode(const Instrument& instrument, const Annunciation<Mode>& mode, Row row, const std::string& prefix = "") {
  // Leaves before the prefix is used, so L- or R- cannot appear without a mode behind it.
  if (*mode.text == '\0') return;
  const Layout& layout = instrument.Pick(kPfd, kHud);
  const bool active = row == Row::Active;
  const double x = active ? instrument.Pick(mode.pfd_active_x, mode.hud_active_x)
                          : instrument.Pick(mode.pfd_armed_x, mode.hud_armed_x);
  const double size = active ? layout.active_size : layout.armed_size;
  // Moving left by 0.9 of the size makes room for the two characters of the prefix, so the mode
  // word stays about where it is without one. On the PFD's active row, L-SPD starts at -65 - 8.1 =
  // -73.1.
  const Point at{prefix.empty() ? x : x - 0.9 * size, active ? layout.active_y : layout.armed_y};
  instrument.Text(prefix + mode.text, {at, size}, active ? instrument.green : instrument.white);
}

void DrawThrustMode(const Instrument& instrument, AtMode mode, Row row) {
  const bool in_vnav = autoflight.ap_vert_mode == VertMode::VnavSpd || autoflight.ap_vert_mode == VertMode::VnavPth;
  const PerSide<bool>& armed = autoflight.at_armed;
  // Both sides armed, or neither, needs no prefix. It appears only when they differ, and names the
  // armed side.
  const char* prefix = armed.left == armed.right ? "" : armed.left ? "L-" : "R-";
  // The test looks at the active vertical mode even when the armed row is being drawn.
  DrawMode(instrument, mode == AtMode::Mach && in_vnav ? kMachAsSpeed : Find(kThrustModes, mode), row, prefix);
}

void DrawRollModes(const Instrument& instrument) {
  Annunciation<LatMode> active = Find(kRollModes, autoflight.ap_lat_mode);
  // On the PFD an engaged LNAV shows as LNAV whatever lateral mode the autopilot reports, if the
  // LnavDefAp option is set. Only the word changes; the position stays that of the reported mode.
  if (!instrument.is_hud && config.LnavDefAp && lnav.lnav_engaged) active.text = "LNAV";
  DrawMode(instrument, active, Row::Active);
  DrawMode(instrument, Find(kRollModes, autoflight.ap_lat_mode_armed), Row::Armed);
}

void DrawPitchModes(const Instrument& instrument, const Layout& layout) {
  DrawMode(instrument, Find(kPitchModes, autoflight.ap_vert_mode), Row::Active);
  // The amber line is struck through the pitch column's active mode, and is drawn even if that
  // column is empty.
  if (autoflight.ap_envelope_prot) {
    instrument.canvas.Line({40, layout.protection_y}, {70, layout.protection_y}, {instrument.amber, 2});
  }
  Annunciation<VertMode> armed = Find(kPitchModes, autoflight.ap_vert_mode_armed);
  // An armed VNAV SPD reads just VNAV, while an armed VNAV PTH keeps its full name.
  if (armed.mode == VertMode::VnavSpd) armed.text = "VNAV";
  DrawMode(instrument, armed, Row::Armed);
}

void DrawChangeBoxes(const Instrument& instrument, const Layout& layout) {
  // The boxes enclose the active row only: on the PFD they reach from -125 to -115.3, and the
  // armed words start at -114. A running timer draws its box whether or not the column has a word.
  const ModeBoxTimers& timers = autoflight.pfd_mode_box_timers;
  if (timers.autothrottle.Running()) instrument.canvas.Rectangle(layout.thrust_box, instrument.green);
  if (timers.lateral.Running()) instrument.canvas.Rectangle(layout.roll_box, instrument.green);
  if (timers.vertical.Running()) instrument.canvas.Rectangle(layout.pitch_box, instrument.green);
}

void DrawStatus(const Instrument& instrument, double y) {
  const auto show = [&](const char* text, double x, Color color, bool boxed = false) {
    instrument.Text(text, {{x, y}, 13}, color);
    // The box has one fixed width, enough for either A/P or FLT DIR, and is left out on the
    // head-up display.
    if (boxed && !instrument.is_hud) instrument.canvas.Rectangle({-26, y - 2, 60, 15}, {color, 2});
  };
  const double height = ReadHeightOverGroundFeet();
  const bool autopilot = autoflight.ap_engaged.left || autoflight.ap_engaged.right;
  // Both axes must be captured. LOC with a vertical mode other than G/S does not count, and the
  // status falls through to the later cases.
  const bool on_ils = autoflight.ap_lat_mode == LatMode::Loc && autoflight.ap_vert_mode == VertMode::GlideSlope;
  const bool on_final_course = autoflight.ap_lat_mode == LatMode::Fac && autoflight.ap_vert_mode == VertMode::GlidePath;

  // The first case that holds wins, so the order sets the priority. On an ILS with the autopilot
  // engaged, A/P gives way to LAND 3 below 1500 ft.
  if (autopilot && on_ils && height < kLand3BelowFt) {
    show("LAND 3", -23, instrument.green);
  } else if (on_final_course && height < kNoAutolandBelowFt) {
    // Needs no autopilot, and covers A/P or FLT DIR on a FAC and G/P approach once below 100 ft.
    show("NO AUTOLAND", -45, instrument.amber);
  } else if (autopilot) {
    show("A/P", -12, instrument.green, autoflight.ap_engage_box_timer.Running());
  } else if (host_ap.flight_director_on && (instrument.is_hud || IsAnyIrsAligned())) {
    // The PFD waits for an aligned IRS before it shows the flight director; the head-up display
    // does not.
    show("FLT DIR", instrument.is_hud ? -23 : -26, instrument.green,
         autoflight.pfd_mode_box_timers.flight_director.Running());
  }
}

}  // namespace

void DrawModeAnnunciations(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  // The shade goes first, since what is drawn later lies over it.
  instrument.Shade(Rect::Between({-83, layout.top}, {79, layout.bottom}));
  for (const double x : {-33.0, layout.right_separator}) {
    instrument.canvas.Line({x, layout.top}, {x, layout.bottom}, {instrument.white, 2});
  }
  DrawStatus(instrument, layout.status_y);
  DrawThrustMode(instrument, autoflight.at_mode, Row::Active);
  DrawThrustMode(instrument, autoflight.at_mode_armed, Row::Armed);
  DrawRollModes(instrument);
  DrawPitchModes(instrument, layout);
  DrawChangeBoxes(instrument, layout);
}

}  // namespace k40::deck
