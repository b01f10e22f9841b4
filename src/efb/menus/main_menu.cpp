#include "efb/pages.h"

namespace k40::deck {

void DrawEfbMainMenu(const EfbFrame&) {
  // PENDING
}

void OnMainMenuTouch(const EfbClick&) {
  // PENDING
}

void DrawEfbTerminalChartsPage(const EfbFrame&) {
  // PENDING
}

void OnTerminalChartsTouch(const EfbClick&) {
  // PENDING
}

void DrawEfbChartListPage(const EfbFrame&) {
  // PENDING
}

void OnChartListTouch(const EfbClick&) {
  // PENDING
}

void DrawSidChart(const EfbFrame&) {
  // PENDING
}

void DrawStarChart(const EfbFrame&) {
  // PENDING
}

void DrawApproachChart(const EfbFrame&) {
  // PENDING
}

void OnChartTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
