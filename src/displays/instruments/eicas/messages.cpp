/*
 * Lays out the crew alerting messages as one column of eleven lines, with warnings first, then
 * cautions, indented advisories and memos. DrawList hands back the next free line, which the
 * following list starts from, so the calls must keep this order.
 */
#include <algorithm>

#include "controls/state/efis.h"
#include "displays/instruments/eicas/elements.h"
#include "displays/instruments/state.h"

namespace k40::deck {
namespace {

constexpr int kLeft = 163;
constexpr int kAdvisoryIndent = 7;
constexpr int kLinesOnPage = 11;
constexpr int kLinePitch = 11;
constexpr int kFirstLineY = 1;
constexpr int kLastLineY = kFirstLineY + (kLinesOnPage - 1) * kLinePitch;

// Returns the y of the next free line.
int DrawList(Canvas& canvas, const std::vector<EicasMessage>& list, int x, int y, Color color) {
  for (const EicasMessage& message : list) {
    // Cancelled messages take up no line, and whatever would start below the last line, at y 111,
    // is dropped.
    if (message.cancelled || y > kLastLineY) continue;
    if (message.text == "COMM") canvas.FillEllipse({x - 5, y + 2, 4, 4}, color);
    canvas.Text(message.text, {x, y}, EicasFont(10, color));
    y += kLinePitch;
  }
  return y;
}

}  // namespace

void DrawCrewAlertMessages(Canvas& canvas) {
  const int shown =
      crew_alerts.eicas_warning_count() + crew_alerts.shown_caution_count + crew_alerts.shown_advisory_count;
  if (shown > kLinesOnPage) canvas.Text("PG 1", {228, 130}, EicasFont(9));
  if (glareshield.eicas_recall_timer.Running()) canvas.Text("RECALL", {183, 130}, EicasFont(9));

  int y = DrawList(canvas, crew_alerts.eicas_warnings, kLeft, kFirstLineY, Red());
  y = DrawList(canvas, crew_alerts.eicas_cautions, kLeft, y, Amber());
  y = DrawList(canvas, crew_alerts.eicas_advisories, kLeft + kAdvisoryIndent, y, Amber());
  // Memos fill the column from the bottom: three start at 88. If the alerts reach further down,
  // the memos follow them instead.
  const int memos_at_bottom = (kLinesOnPage - crew_alerts.eicas_memo_count()) * kLinePitch;
  DrawList(canvas, crew_alerts.eicas_memos, kLeft, std::max(y, memos_at_bottom), White());
}

}  // namespace k40::deck
