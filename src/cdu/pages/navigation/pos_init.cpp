/*
 * Runs the position pages and draws the first of them, POS INIT. DrawPosInitPage steps the page
 * number, then either draws page 1 here or hands over to DrawPosRefPage. On page 1 the keys are
 * handled before anything is drawn, so an entry shows in the same frame. Entries pass from the
 * scratchpad through checks into shared state (nearest, reference_gate, pos_init), and the drawing
 * functions read that state back. The gate line depends on the reference airport, and the inertial
 * position on an alignment in progress.
 */
#include <cmath>

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "cdu/pages/navigation/position_line.h"
#include "controls/state/electrical.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "navdata/surface/gates.h"
#include "route/plans/host_plan.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

constexpr int kPositionPages = 3;
constexpr int kAirportIdentLength = 4;
constexpr int kLatitudeLength = 7;   // "N4722.5"
constexpr int kPositionLength = 15;  // "N4722.5W12208.3"
// In nautical miles; exactly 6 still counts as agreement.
constexpr double kLargestOriginErrorNm = 6;

FocusRules Focus(Side side) {
  FocusRules rules{
      .home = L2,
      .moves = {{L2, Up, NavRad}, {L2, Down, L6},      {L2, Enter, R6},   {L6, Left, R6},     {L6, Up, L2},
                {L6, Right, R6},  {L6, Down, InitRef}, {L6, Enter, None}, {R1, Up, NextPage}, {R1, Down, R4},
                {R1, Enter, R6},  {R4, Up, R1},        {R4, Enter, R5},   {R5, Enter, R6},    {R6, Left, L6},
                {R6, Right, L6},  {R6, Down, Exec},    {R6, Enter, None}, {NavRad, Down, L2}, {NextPage, Down, R1}},
      .only_listed_moves = true};
  // The captain's arrows pass over SET INERTIAL POS.
  if (side == Side::Capt) {
    // R4 and R6 link directly in both directions, so the captain's arrows cannot land on R5.
    rules.moves.insert(rules.moves.end(), {{R4, Down, R6}, {R6, Up, R4}});
  } else {
    rules.moves.insert(rules.moves.end(), {{R4, Down, R5}, {R5, Up, R4}, {R5, Down, R6}, {R6, Up, R5}});
  }
  return rules;
}

bool HasReferenceAirport() { return !nearest.nearest_airport_ident.empty(); }
bool IsAligning(Side side) { return irs[side].align_timer.Running(); }

// An entry must be four characters long and known to SelectReferenceAirport. Both rejections
// return before the last line, so a bad entry leaves the old airport and its gate as they were.
void EnterReferenceAirport(Cdu& cdu) {
  if (cdu.DeleteRequested()) {
    nearest.nearest_airport_ident.clear();
    nearest.ref_airport_pos = {};
  } else if (Count(cdu.scratchpad) != kAirportIdentLength) {
    return RejectEntry(cdu, Message::RefAirportHelp);
  } else if (SelectReferenceAirport(cdu.scratchpad)) {
    // The scratchpad is taken only after the lookup has read it and succeeded.
    nearest.nearest_airport_ident = cdu.TakeEntry();
  } else {
    return RejectEntry(cdu, Message::AirportNotFound, "NOT IN DATABASE");
  }
  // A gate belongs to one airport, so deleting or changing the airport must drop it, or the page
  // would show a gate of the previous one.
  reference_gate = {};
}

// The gate is looked up at the reference airport, which is why the page enables L3 only when there
// is one.
void EnterGate(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  if (FindGatePosition(nearest.nearest_airport_ident, cdu.scratchpad)) return cdu.ClearEntry();
  RejectEntry(cdu, Message::GateNotFound, "NOT IN DATABASE");
}

void CopyPresentPosition(Cdu& cdu) {
  // Only an empty scratchpad is filled, so pressing the key cannot overwrite something the crew
  // has typed.
  if (cdu.scratchpad.empty()) cdu.scratchpad = CduPositionEntry(flight.plane_pos);
}

// A hemisphere letter, then degrees and minutes run together.
bool IsCoordinate(std::string_view word, std::string_view hemispheres, int most_degrees) {
  if (!Contains(hemispheres, word.substr(0, 1))) return false;
  // For "N4722.5" the number is 4722.5, the four characters "4722" must be digits and the last but
  // one character must be the point.
  const auto number = ParseNumber(word.substr(1));
  const bool is_laid_out = AllDigits(word.substr(1, word.size() - 3)) && word[word.size() - 2] == '.';
  // Degrees are the hundreds and minutes the rest. 4722.5 passes with 22.5 minutes, 4760.0 fails
  // on its minutes, and 9000.1 fails because it lies past the pole.
  return number && is_laid_out && *number <= most_degrees * 100 && std::fmod(*number, 100) < 60;
}

std::optional<LatLon> PositionFromEntry(const std::string& entry) {
  // The length check comes first because the substr calls here and the indexing in IsCoordinate
  // rely on it.
  if (Count(entry) != kPositionLength) return std::nullopt;
  const std::string latitude = entry.substr(0, kLatitudeLength);
  const std::string longitude = entry.substr(kLatitudeLength);
  if (!IsCoordinate(latitude, "NS", 90) || !IsCoordinate(longitude, "EW", 180)) return std::nullopt;
  const LatLon degrees = ParseDegMinCoordinates(latitude, longitude);
  // South and west are made negative here, from the hemisphere letters.
  return LatLon{latitude[0] == 'S' ? -degrees.lat : degrees.lat, longitude[0] == 'W' ? -degrees.lon : degrees.lon};
}

bool DisagreesWithOrigin(LatLon position) {
  // The route must have an origin, selected or being modified, and the departure airport must be
  // filled in; otherwise there is nothing to compare with and no message is posted.
  const bool has_origin = route.route_origin != kNotSelected || !route.modified_origin.empty();
  const Airport& origin = airports.fmc_departure_airport;
  return has_origin && !origin.icao.empty() && DistanceNm(origin.pos, position) > kLargestOriginErrorNm;
}

void SetInertialPosition(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  const auto position = PositionFromEntry(cdu.scratchpad);
  if (!position) return RejectEntry(cdu, Message::InertialPositionHelp);
  // With neither IRS aligning, a valid entry is ignored and stays in the scratchpad.
  if (!IsAligning(Side::Left) && !IsAligning(Side::Right)) return;
  pos_init.set_inertial_pos = position;
  // The disagreement only posts a message; the position has already been stored and is kept.
  if (DisagreesWithOrigin(*position)) {
    PostFmcMessage(cdu.side, Message::InertialOriginDisagree, "ENTER INERTIAL POSITION");
  }
  cdu.ClearEntry();
}

void DrawReferenceAirport(CduScreen& screen) {
  screen.Label(L2, "REF AIRPORT");
  screen.EntryBox({34, 74, 28, 12});
  if (HasReferenceAirport()) {
    screen.Data(L2, nearest.nearest_airport_ident);
  } else {
    screen.Dashes({33, 75}, "----");
  }
  // A latitude of exactly 0 stands for no position.
  if (nearest.ref_airport_pos.lat != 0) DrawCduPosition(screen, {143, 76}, nearest.ref_airport_pos);
}

void DrawGate(CduScreen& screen) {
  screen.Label(L3, "GATE");
  if (HasReferenceAirport()) {
    screen.EntryBox({34, 102, 28, 12});
    if (reference_gate.gate_name.empty()) screen.Large({40, 104}, "---");
  }
  screen.Data(L3, reference_gate.gate_name);
  if (reference_gate.gate_pos.lat != 0) DrawCduPosition(screen, {143, 104}, reference_gate.gate_pos);
}

void DrawInertialPosition(CduScreen& screen) {
  screen.Label(R5, "SET INERTIAL POS");
  screen.Offer(R5, IsAligning(Side::Left));
  if (!IsAligning(Side::Left)) return;
  screen.EntryBox({138, 158, 112, 12});
  if (pos_init.set_inertial_pos) return DrawCduPosition(screen, {141, 160}, *pos_init.set_inertial_pos);
  screen.Large({141, 160}, "---\xB0--.- ----\xB0--.-");
}

void DrawPosInit(CduScreen& screen) {
  // Focus lists no move from L1, so a focus left there by another page is shifted to L2 before the
  // arrows are handled.
  if (screen.cdu.focus_key == L1) screen.cdu.focus_key = L2;
  screen.MoveFocus(Focus(screen.cdu.side));
  screen.OnKeys({
      {L2, EnterReferenceAirport},
      {L3, EnterGate, HasReferenceAirport()},
      {R1, CopyPresentPosition},
      {R4, CopyPresentPosition},
      {R5, SetInertialPosition},
  });

  screen.Large({120, 25}, "POS  INIT");
  screen.Label(R1, "LAST POS");
  DrawCduPosition(screen, {143, 48}, flight.plane_pos);
  DrawReferenceAirport(screen);
  DrawGate(screen);
  screen.Label(L4, "UTC");
  screen.Data(L4, Format("%02.0f%02.0fz", sim_clock.zulu_hour, sim_clock.zulu_minute));
  screen.Label(R4, "GPS  POS");
  DrawCduPosition(screen, {143, 132}, flight.plane_pos);
  DrawInertialPosition(screen);

  screen.Dashes({34, 173}, "--------------------------------");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  screen.Prompt(R6, "ROUTE>", OpenCduPage<CduPageId::Rte>);
}

}  // namespace

void DrawPosInitPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  // If both page keys are down, NEXT PAGE wins.
  if (cdu.next_page_key) cdu.prev_page_key = false;
  // Stepping comes before the page is numbered and chosen, so both use the new page.
  screen.StepPage(cdu.pos_page, kPositionPages);
  screen.PageNumber(cdu.pos_page, kPositionPages);
  if (cdu.pos_page == 1) return DrawPosInit(screen);
  DrawPosRefPage(screen);
}

}  // namespace k40::deck
