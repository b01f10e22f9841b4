// JUMP AHEAD: the choice of a point further along the route.

#include <algorithm>
#include <utility>
#include <vector>

#include "displays/units/info/jump.h"
#include "displays/units/info/pages.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kRowsPerColumn = 15;
// Must stay kRowsPerColumn times the number of columns, here 15 times 3, or the column lookup in
// RowsOfPage would run past kColumnLeft.
constexpr int kRowsPerPage = 45;
constexpr int kColumnLeft[] = {0, 90, 185};

// Any other target is the index of a leg.
constexpr int kNoTarget = -1;
// Shares one variable with the leg indices, so both values must stay above any index a route can
// reach.
constexpr int kTopOfClimb = 2001;
constexpr int kTopOfDescent = 2002;

// One target and one page serve both pilots' windows; the page counts from 1.
int jump_ahead_target = kNoTarget;
int jump_ahead_page = 1;
[[maybe_unused]] const bool kept = start_values.Keep(jump_ahead_target, jump_ahead_page);

constexpr DuZone kPageUp{270, 280, 90, 97};
constexpr DuZone kPageDown{270, 280, 102, 111};
constexpr DuZone kTocZone{0, 40, 67, 80};
constexpr DuZone kTodZone{240, 281, 67, 80};

bool HasRouteAhead() { return HasActiveRoute() && route.stpos != kNoLeg; }

// Rounds up and gives at least one page: with FpCnt() 100 and stpos 5, 95 legs make (95 + 44) / 45
// = 3 pages.
int PageCount() {
  const int legs_ahead = route.stpos == kNoLeg ? 1 : std::max(FpCnt() - route.stpos, 1);
  return (legs_ahead + kRowsPerPage - 1) / kRowsPerPage;
}

struct LegRow {
  int leg;
  DuZone zone;
};

std::vector<LegRow> RowsOfPage() {
  std::vector<LegRow> rows;
  if (!HasRouteAhead()) return rows;
  for (int row = 0; row < kRowsPerPage; ++row) {
    // Page 1 begins at stpos itself; with stpos 5, page 2 begins at leg 50.
    const int leg = route.stpos + kRowsPerPage * (jump_ahead_page - 1) + row;
    // The list ends before leg FpCnt() and at the first missed approach leg, so neither can be
    // picked.
    if (leg >= FpCnt() || ActiveLeg(leg).IsMissedApproach()) break;
    const int left = kColumnLeft[row / kRowsPerColumn];
    // Row 16 is the second of the middle column: left 90, top 127.
    const int top = 107 + 20 * (row % kRowsPerColumn);
    rows.push_back({leg, {left, left + 85, top, top + 12}});
  }
  return rows;
}

// With a transition altitude of 18000, 35000 gives FL350 and 5000 gives 5000; zero or less counts
// as not predicted.
std::string AltitudeText(double feet) {
  if (feet <= 0) return "----";
  return feet >= config.TransAlt ? Format("FL%03.0f", feet / 100) : Format("%.0f", feet);
}

void DrawTopPoint(Canvas& canvas, FixedText label, Point lamp, int target, bool lies_ahead) {
  const bool selected = jump_ahead_target == target;
  canvas.Text(label.text, label.at, InfoText(selected ? Yellow() : White()));
  // A selected point keeps its lit lamp even when it no longer lies ahead.
  DrawBevelButton(canvas, lamp, selected || lies_ahead ? BevelSelectedIf(selected) : BevelState::Inactive);
}

void DrawRow(Canvas& canvas, const LegRow& row) {
  const RouteLeg& leg = ActiveLeg(row.leg);
  const bool selected = row.leg == jump_ahead_target;
  const TextStyle style = InfoText(selected ? Yellow() : White());
  const Point lamp{row.zone.left + 6, row.zone.top};
  DrawBevelButton(canvas, lamp, BevelSelectedIf(selected));
  canvas.Text(leg.id, lamp + Point{4, 0}, style);
  if (Count(leg.id) <= 6) canvas.Text("-", lamp + Point{40, 0}, InfoText());  // a longer name needs the room
  canvas.Text(AltitudeText(leg.alt), lamp + Point{48, 0}, style);
}

void Reposition() {
  // Cleared before any test, so a choice is used up even when no jump follows.
  const int target = std::exchange(jump_ahead_target, kNoTarget);
  if (!HasRouteAhead()) return;
  if (target == kTopOfClimb) {
    // Tested again here, since the aircraft may have passed the point after it was selected.
    if (!vnav.toc) JumpToTopOfClimb();
  } else if (target == kTopOfDescent) {
    if (!vnav.tod) JumpToTopOfDescent();
  } else if (target >= route.stpos) {
    JumpToLeg(target);
  }
}

}  // namespace

void DrawJumpAheadPage(Canvas& canvas, DuWindow window) {
  canvas.Text("JUMP AHEAD", {111, 47}, InfoText());
  DrawTopPoint(canvas, {"TOC", {16, 67}}, {6, 67}, kTopOfClimb, predictions.toc_pos.lat != 0 && !vnav.toc);
  DrawTopPoint(canvas, {"TOD", {241, 67}}, {276, 67}, kTopOfDescent, predictions.tod_pos.lat != 0 && !vnav.tod);
  DrawInfoSeparator(canvas, 87);

  const int pages = PageCount();
  // The route ahead shortens in flight, so the page is brought back into range before RowsOfPage
  // uses it.
  jump_ahead_page = std::min(jump_ahead_page, pages);
  canvas.Text(Format("%d/%d", jump_ahead_page, pages), {241, 92}, InfoText());
  DrawInfoArrow(canvas, {275, 98}, {275, 90}, HasRouteAhead() && pages > 1);
  DrawInfoArrow(canvas, {275, 102}, {275, 110}, HasRouteAhead() && pages > 1);

  for (const LegRow& row : RowsOfPage()) DrawRow(canvas, row);
  DrawInfoButton(canvas, window, kRepositionButton);
}

void OnJumpAheadClick(DuPoint point, DuWindow) {
  // Paging wraps round at both ends.
  if (kPageUp.Contains(point)) jump_ahead_page = jump_ahead_page > 1 ? jump_ahead_page - 1 : PageCount();
  if (kPageDown.Contains(point)) jump_ahead_page = jump_ahead_page < PageCount() ? jump_ahead_page + 1 : 1;
  if (kTocZone.Contains(point) && HasActiveRoute() && !vnav.toc) jump_ahead_target = kTopOfClimb;
  if (kTodZone.Contains(point) && HasActiveRoute() && !vnav.tod) jump_ahead_target = kTopOfDescent;
  // Uses the same rows as the drawing, so the click zones match what is shown.
  for (const LegRow& row : RowsOfPage()) {
    if (row.zone.Contains(point)) jump_ahead_target = row.leg;
  }
  if (kRepositionButton.click.Contains(point)) Reposition();
}

}  // namespace k40::deck
