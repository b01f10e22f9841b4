// POS REF, pages 2 and 3 of the position pages. Every source agrees with the aircraft's true position.

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "cdu/pages/navigation/position_line.h"
#include "controls/state/electrical.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

// The range that EnterRnp accepts, in nautical miles.
constexpr double kSmallestRnpNm = 0.01;
constexpr double kLargestRnpNm = 99.9;
// An RNP above this, or below kAnpNm, is still accepted but brings up a message asking the crew to
// verify it.
constexpr double kLargestUsualRnpNm = 1.5;
// The ACTUAL figure is a constant; it is shown after the RNP and is also the lower limit for an
// unremarked entry.
constexpr double kAnpNm = 0.05;

// Both CDUs share these, and they change nothing but these pages.
bool pos_ref_brg_dist_mode = false;
bool gps_nav_enabled = true;
bool dme_dme_nav_enabled = false;
bool vor_dme_nav_enabled = false;
bool loc_nav_enabled = false;
// Namespace scope allows no bare call, so Keep runs as the initialiser of a constant that nothing
// reads. A new selector flag has to be added to this list to be kept like the others.
[[maybe_unused]] const bool kept = start_values.Keep(pos_ref_brg_dist_mode, gps_nav_enabled, dme_dme_nav_enabled,
                                                     vor_dme_nav_enabled, loc_nav_enabled);

// Ties a line key to its label and to the flag it switches. The flag is held by pointer, so a
// const table can still change it.
struct SensorSelector {
  CduKeyCode key;
  const char* label;
  bool* enabled;
};

constexpr SensorSelector kSensors[] = {
    {R1, "GPS NAV", &gps_nav_enabled},
    {R2, "DME/DME NAV", &dme_dme_nav_enabled},
    {R3, "VOR/DME NAV", &vor_dme_nav_enabled},
    {R4, "LOC NAV", &loc_nav_enabled},
};

// Adds the moves that pages 2 and 3 share to those of one page. The vector is taken by value
// because it is extended and then moved into the rules.
FocusRules Focus(CduKeyCode home, std::vector<FocusMove> moves) {
  moves.insert(moves.end(), {{L6, Left, R6},
                             {L6, Up, NavRad},
                             {L6, Right, R6},
                             {L6, Down, InitRef},
                             {L6, Enter, L6},
                             {R1, Up, NextPage},
                             {R1, Down, R6},
                             {R1, Enter, R1},
                             {R6, Left, L6},
                             {R6, Right, L6},
                             {R6, Down, Exec},
                             {R6, Enter, R6},
                             {NextPage, Down, R1}});
  return {.home = home, .moves = std::move(moves), .only_listed_moves = true};
}

void EnterRnp(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  // An entry that TakeNumber does not accept gives no value, and the previous RNP stays.
  const auto rnp = TakeNumber(cdu, kSmallestRnpNm, kLargestRnpNm, Message::RnpHelp);
  if (!rnp) return;
  pos_init.fms_rnp = *rnp;
  // The value is stored first and questioned afterwards: 0.3 passes silently, while 2.0 and 0.02
  // are stored and post the message.
  if (*rnp > kLargestUsualRnpNm || *rnp < kAnpNm) PostFmcMessage(cdu.side, Message::VerifyRnpEntry);
}

void DrawPresentPosition(CduScreen& screen, CduKeyCode line) {
  DrawCduPosition(screen, {34, CduDataY(RowOf(line))}, flight.plane_pos);
}

void DrawSourceLabels(CduScreen& screen, int row, std::string_view name, double accuracy_nm) {
  screen.Label(LeftKey(row), name);
  screen.Label(RightKey(row), Format("ACTUAL %.2f NM", accuracy_nm));
}

void DrawSources(CduScreen& screen) {
  screen.OnKey(L5, EnterRnp);

  screen.Label(L1, "FMC (GPS)");
  DrawPresentPosition(screen, L1);
  screen.Label(R1, "POS UPDATE");
  DrawSourceLabels(screen, 2, "IRU L", 0.33);
  // Before any IRS is aligned the line keeps its labels but shows no position.
  if (IsAnyIrsAligned()) DrawPresentPosition(screen, L2);
  DrawSourceLabels(screen, 3, "GPS - IRU L", 0.44);
  if (pos_ref_brg_dist_mode) {
    // The sources do not differ in position, so the distance is a fixed zero and the bearing a
    // fixed text.
    screen.Data(L3, "230\xB0/0.0 NM", Cyan());
  } else {
    DrawPresentPosition(screen, L3);
  }
  DrawSourceLabels(screen, 4, "RADIO L", 0.55);
  DrawPresentPosition(screen, L4);

  screen.Label(L5, "RNP/ACTUAL");
  screen.EntryBox({33, 159, 35, 12});
  screen.Large({34, 161}, Format("%.2f", pos_init.fms_rnp));
  screen.Large({72, 161}, Format("/%.2f", kAnpNm));
}

void DrawSelectorWord(CduScreen& screen, Point at, std::string_view word, bool selected) {
  if (selected) return screen.Sized(at + Point{-2, -1}, word, 12, Green());
  screen.Large(at, word);
}

// Draws one OFF/ON line and lets its key flip the flag. The key is handled before the flag is
// read, so the highlighted word follows the press at once.
void DrawSelector(CduScreen& screen, const SensorSelector& sensor) {
  // The captured sensor is an entry of the static table kSensors, so the reference outlives this
  // call.
  screen.OnKey(sensor.key, [&](Cdu&) { *sensor.enabled = !*sensor.enabled; });
  const int y = CduDataY(RowOf(sensor.key));
  screen.Label(sensor.key, sensor.label);
  DrawSelectorWord(screen, {190, y}, "OFF", !*sensor.enabled);
  DrawSelectorWord(screen, {228, y}, "ON", *sensor.enabled);
  screen.Large({242, y}, ">");

  screen.canvas.Lines({{215, y + 3}, {212, y + 5}, {215, y + 7}}, White());
  screen.canvas.Line({212, y + 5}, {217, y + 5}, White());
  screen.canvas.Line({220, y + 5}, {225, y + 5}, White());
  screen.canvas.Lines({{222, y + 3}, {225, y + 5}, {222, y + 7}}, White());
}

// Shows the present position or, in bearing and distance mode, a fixed text with zero distance.
void DrawComputer(CduScreen& screen, CduKeyCode line, std::string_view name) {
  screen.Label(line, name);
  if (pos_ref_brg_dist_mode) return screen.Data(line, "011\xB0/0.0 NM");
  DrawPresentPosition(screen, line);
}

void DrawComputersAndSensors(CduScreen& screen) {
  for (const SensorSelector& sensor : kSensors) DrawSelector(screen, sensor);
  DrawComputer(screen, L3, "FMC L (MASTER)");
  DrawComputer(screen, L4, "FMC R (SPARE)");
  DrawComputer(screen, L5, "FMC C (BACKUP)");
}

}  // namespace

void DrawPosRefPage(CduScreen& screen) {
  // DrawPosInitPage keeps page 1 for itself, so anything but 2 here means page 3.
  const bool shows_sources = screen.cdu.pos_page == 2;
  // The home key differs: L2 on the page of sources, L6 on the page of computers and sensors. The
  // RNP line L5 can be reached by arrows only on page 2.
  screen.MoveFocus(
      shows_sources ? Focus(L2, {{L2, Down, L6}, {L5, Down, L6}, {L5, Enter, L5}, {Exec, Up, R1}, {NavRad, Down, L5}})
                    : Focus(L6, {{R6, Up, R1}}));
  // The mode flips before the body is drawn, so the lines and the R6 prompt agree within the
  // frame.
  screen.OnKey(R6, [](Cdu&) { pos_ref_brg_dist_mode = !pos_ref_brg_dist_mode; });

  screen.Large({120, 25}, "POS  REF");
  if (shows_sources) {
    DrawSources(screen);
  } else {
    DrawComputersAndSensors(screen);
  }
  screen.Dashes({34, 173}, "--------------------------------");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  // The prompt names the mode that the next press brings, not the one now shown.
  screen.Data(R6, pos_ref_brg_dist_mode ? " LAT/LON>" : "BRG/DIST>");
}

}  // namespace k40::deck
