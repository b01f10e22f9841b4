#pragma once

#include "support/canvas.h"
#include "support/side.h"

namespace k40::deck {

// Whether an approach chart is selected and all its data are loaded.
bool IsApproachChartReady();

// Draws the selected approach chart in flight-bag units (kEfbWidth by kEfbHeight); the caller scales the canvas.
void DrawApproachChart(Canvas& canvas, Side side);

// Lets the charts follow a new arrival airport.
void ReloadEfbArrivalCharts();

void EfbChartZoomIn();
void EfbChartZoomOut();
void EfbChartPanUp();
void EfbChartPanDown();
void EfbChartPanLeft();
void EfbChartPanRight();

}  // namespace k40::deck
