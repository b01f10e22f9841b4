/*
 * Declares the draw and click functions of the communication pages. Page clicks take the pilot's
 * side, while the menu row takes the whole window, because its new-messages key depends on the
 * window half. The ATC page, the departure report and the uplink viewer have no click function.
 */
#pragma once

#include "datalink/comm/screen.h"

namespace k40::deck {

void DrawCommMenuRow(CommScreen& screen);
void ClickCommMenuRow(DuPoint point, DuWindow window);

void DrawCommAtcPage(CommScreen& screen);

void DrawCommFlightInfoPage(CommScreen& screen);
void ClickCommFlightInfoPage(DuPoint point, Side side);

void DrawCommCompanyPage(CommScreen& screen);
void ClickCommCompanyPage(DuPoint point, Side side);

void DrawCommWeatherRequests(CommScreen& screen);
void ClickCommWeatherRequests(DuPoint point, Side side);

void DrawCommReminders(CommScreen& screen);
void ClickCommReminders(DuPoint point, Side side);

void DrawCommDepartureReport(CommScreen& screen);

void DrawCommReviewPage(CommScreen& screen);
void ClickCommReviewPage(DuPoint point, Side side);

void DrawCommUplinkViewer(CommScreen& screen);

// Drawing a message acknowledges it.
void DrawCommMessageViewer(CommScreen& screen);
void ClickCommMessageViewer(DuPoint point, Side side);

}  // namespace k40::deck
