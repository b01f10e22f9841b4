// The frame that the SID, STAR and approach pages share.
#pragma once

#include <string>

#include "efb/charts/plan.h"
#include "efb/charts/view.h"
#include "efb/frame.h"

namespace k40::deck {

// Lays the paper and takes the back key. False when the page is complete, because an image stands for the chart.
bool BeginChartPage(const EfbFrame& frame, const ChartLayout& layout);

struct ChartContent {
  const Airport& airport;
  std::string title;
  LatLon default_centre;
  void (*draw_procedure)(const ChartPlan&);
};

// The titles, the plan view with all its layers, and the range.
void DrawChartPlanView(Canvas& canvas, const ChartLayout& layout, const ChartContent& content);

// Draws the centring button, and takes XFR, which changes between day and night from the next frame.
void EndChartPage(const EfbFrame& frame);

}  // namespace k40::deck
