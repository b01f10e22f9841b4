#include "efb/charts.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool IsApproachChartReady() {
  // PENDING
  return {};
}

void DrawApproachChart(Canvas& canvas, Side side) {
  // PENDING
}

void ReloadEfbArrivalCharts() {
  // PENDING
}

void EfbChartZoomIn() {
  // PENDING
}

void EfbChartZoomOut() {
  // PENDING
}

void EfbChartPanUp() {
  // PENDING
}

void EfbChartPanDown() {
  // PENDING
}

void EfbChartPanLeft() {
  // PENDING
}

void EfbChartPanRight() {
  // PENDING
}

}  // namespace k40::deck
