/*
 * Declares the draw and touch routines of the pages and the record that pairs them. Callers find
 * the pair through CurrentEfbPage and must check it for null. On the menu pages, touch routines
 * mostly raise keys, which the draw routine then acts on, so a touch shows its effect when the
 * page is next drawn.
 */
#pragma once

#include "efb/frame.h"
#include "efb/touch.h"

namespace k40::deck {

// A page acts on its frame's key and then draws itself whole.
void DrawEfbMainMenu(const EfbFrame& frame);
void DrawEfbTerminalChartsPage(const EfbFrame& frame);
void DrawEfbChartListPage(const EfbFrame& frame);
void DrawSidChart(const EfbFrame& frame);
void DrawStarChart(const EfbFrame& frame);
void DrawApproachChart(const EfbFrame& frame);
void DrawEfbTakeoffPage(const EfbFrame& frame);
void DrawEfbLandingPage(const EfbFrame& frame);
void DrawArptSearchPage(const EfbFrame& frame);
void DrawEfbOutputPopup(const EfbFrame& frame);
void DrawDispatchPage(const EfbFrame& frame);

void OnMainMenuTouch(const EfbClick& click);
void OnTerminalChartsTouch(const EfbClick& click);
void OnChartListTouch(const EfbClick& click);
void OnChartTouch(const EfbClick& click);
void OnTakeoffPageTouch(const EfbClick& click);
void OnLandingPageTouch(const EfbClick& click);
void OnArptSearchTouch(const EfbClick& click);
void OnOutputPopupTouch(const EfbClick& click);
void OnDispatchPageTouch(const EfbClick& click);

// Binds a page to its two routines. Plain function pointers let the table of pages be constexpr.
struct EfbPageRoutines {
  EfbPage page;
  void (*draw)(const EfbFrame&);
  void (*touch)(const EfbClick&);
};

// Null for a page that has no routines.
const EfbPageRoutines* CurrentEfbPage();

}  // namespace k40::deck
