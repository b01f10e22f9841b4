/*
 * Draws one frame of a CDU page and runs the actions of its line-select keys. `key` starts as the
 * press passed in, ENTER can replace it through MoveFocus, and OnKey compares it with the keys
 * that the page names, marking them as offered on the way. The drawing helpers share one text
 * grid, and read pending route and step-size values straight from the shared state.
 */
#include "cdu/toolkit/screen.h"

#include <algorithm>
#include <utility>

#include "controls/state/flight_phase.h"
#include "displays/units/buttons.h"
#include "displays/units/shapes.h"
#include "fmc/performance_state.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kLargeSize = 10;
constexpr double kSmallSize = 8;
// Width of a character as a share of the font size: 6 units at size 10, as wide as one of the
// boxes in Cells.
constexpr double kAdvancePerEm = 0.6;
constexpr double kLeftEdge = 34;
constexpr double kRightEdge = 253;

void DrawBesideKey(Canvas& canvas, CduKeyCode key, Point left, std::string_view text, const TextStyle& style) {
  // For a right key left.x is ignored and the text ends at kRightEdge.
  if (IsLeftKey(key)) return canvas.Text(text, left, style);
  canvas.Text(text, {kRightEdge, left.y}, style, Align::Right);
}

std::string StepSizeText(double step_size) {
  // Exact comparison works for these because EnterStepSize stores the very same constants.
  if (step_size == kStepSizeIcao) return "ICAO";
  if (step_size == kStepSizeRvsm) return "RVSM";
  return Format("%.0f", step_size);
}

}  // namespace

void CduScreen::MoveFocus(const FocusRules& rules) {
  const CduKeyCode pressed = MoveCduFocus(cdu, nav, rules);
  if (pressed != CduKeyCode::None) key = pressed;
}

bool CduScreen::StepPage(int& page, int count) {
  const bool previous = std::exchange(cdu.prev_page_key, false);
  const bool next = std::exchange(cdu.next_page_key, false);
  // The list may have shrunk since the last frame, so the page is brought into range before it
  // steps; a count of 0 is treated as 1. On page 3 of 3, next gives 1. Both keys together cancel
  // out but still return true.
  const int last = std::max(count, 1);
  page = std::clamp(page, 1, last);
  if (previous) page = page > 1 ? page - 1 : last;
  if (next) page = page < last ? page + 1 : 1;
  return previous || next;
}

void CduScreen::OnKey(CduKeyCode line_key, const CduAction& action) {
  Offer(line_key);
  if (key == line_key) action(cdu);
}

void CduScreen::OnKeys(std::initializer_list<LineKeyAction> keys) {
  for (const LineKeyAction& line : keys) {
    if (line.offered) OnKey(line.key, line.action);
  }
}

void CduScreen::Prompt(CduKeyCode line_key, std::string_view text, const CduAction& action) {
  // Drawn before the action runs, so what the action changes cannot show here in this frame.
  Data(line_key, text);
  OnKey(line_key, action);
}

void CduScreen::Offer(CduKeyCode line_key, bool offered) { offered_.at(static_cast<int>(line_key)) = offered; }

bool CduScreen::IsOffered(CduKeyCode line_key) const { return offered_.at(static_cast<int>(line_key)); }

void CduScreen::Large(Point at, std::string_view text, Color color) { Sized(at, text, kLargeSize, color); }

void CduScreen::Small(Point at, std::string_view text, Color color) { Sized(at, text, kSmallSize, color); }

void CduScreen::Sized(Point at, std::string_view text, double size, Color color) {
  canvas.Text(text, at, Bold(size, color));
}

void CduScreen::Dashes(Point at, std::string_view text) { canvas.Text(text, at, CourierFont(11)); }

void CduScreen::Fitted(Point at, std::string_view text, Color color) {
  // From x 34 there are 219 units. 60 characters take 36.2 ems, so the size falls to about 6 and
  // the text moves down by about 2 units to stay level with large text; 36 characters still get
  // the full 10.
  const double ems = kAdvancePerEm * Count(text) + 0.2;  // with the padding before it
  const double size = std::clamp((kRightEdge - at.x) / ems, 1.0, kLargeSize);
  Sized({at.x, at.y + (kLargeSize - size) / 2}, text, size, color);
}

void CduScreen::Label(CduKeyCode line_key, std::string_view text, Color color) {
  DrawBesideKey(canvas, line_key, {kLeftEdge + 1, CduLabelY(RowOf(line_key))}, text, Bold(kSmallSize, color));
}

void CduScreen::Data(CduKeyCode line_key, std::string_view text, Color color) {
  DrawBesideKey(canvas, line_key, {kLeftEdge, CduDataY(RowOf(line_key))}, text, Bold(kLargeSize, color));
}

void CduScreen::Inverse(Point at, std::string_view text) {
  // The box goes first, as the text lies on top. For "MOD" it is 0.6 * 10 * 3 + 2 = 20 units wide.
  canvas.FillRectangle({at.x + 0.5, at.y + 0.5, kAdvancePerEm * kLargeSize * Count(text) + 2, 11}, White());
  Large(at, text, Black());
}

void CduScreen::EntryBox(Rect box) { DrawMfdLabelBox(canvas, box); }

void CduScreen::Cells(Point at, int count) {
  for (int cell = 0; cell < count; ++cell) canvas.Rectangle({at.x + 6 * cell, at.y, 6, 8}, White());
}

void CduScreen::RouteStateWord(Point at) {
  if (IsRouteModified()) return Inverse(at, "MOD");
  if (HasActiveRoute()) Large(at, "ACT");
}

void CduScreen::StepSize(Point at) {
  const double pending = pending_entries.modified_step_size;
  if (pending != kNoStepSizeEntry) return Inverse(at, StepSizeText(pending));
  Large(at, StepSizeText(perf.fms_step_size));
}

void CduScreen::PageNumber(int page, int count, Point at) { Small(at, Format("%d/%d", page, count)); }

void CduScreen::PreflightFooter(std::string_view label) {
  if (phase_flags.takeoff_data_state != TakeoffData::Complete) {
    Dashes({34, 173}, "------------------------");
    Label(CduKeyCode::R6, label);
    return;
  }
  // The gap in the dashes leaves room for the capsule, which spans x 83 to 200, so its caption is
  // centred at 141.5.
  Dashes({34, 173}, "------                   ------");
  DrawCapsuleFrame(canvas, {83, 172, 117, 12}, nominal::kGreen, CapsuleFill::Green);
  canvas.CentredText("FMC PREFLIGHT COMPLETE", {141.5, 178}, Bold(kSmallSize));
}

}  // namespace k40::deck
