/*
 * Declares the drawing functions of the CDU pages in one place, so that code which calls them
 * needs none of the pages' own headers. They share one signature and return nothing. What must
 * last from one frame to the next therefore lives outside the call, such as the page number in
 * Cdu::pos_page.
 */
#pragma once

// Each page acts on its key and then draws itself, once a frame.

namespace k40::deck {

// A forward declaration is enough, since the screen is only passed by reference; it spares users
// of this header the screen toolkit.
class CduScreen;
void DrawIdentPage(CduScreen& screen);
void DrawInitRefIndexPage(CduScreen& screen);
void DrawStoredPlansPage(CduScreen& screen);
void DrawStoredPanelsPage(CduScreen& screen);
void DrawAnnouncementStatusPage(CduScreen& screen);
void DrawRtePage(CduScreen& screen);
void DrawRte2Page(CduScreen& screen);
void DrawSelectWptPage(CduScreen& screen);
void DrawRteDataPage(CduScreen& screen);
void DrawRteWindPage(CduScreen& screen);
void DrawRteHoldPage(CduScreen& screen);
void DrawLegsPage(CduScreen& screen);
void DrawDepArrIndexPage(CduScreen& screen);
void DrawDeparturesPage(CduScreen& screen);
void DrawArrivalsPage(CduScreen& screen);
void DrawPerfInitPage(CduScreen& screen);
void DrawTakeoffRefPage(CduScreen& screen);
void DrawThrustLimPage(CduScreen& screen);
void DrawApproachRefPage(CduScreen& screen);
void DrawVnavPage(CduScreen& screen);
void DrawVnavClimbPage(CduScreen& screen);
void DrawVnavCruisePage(CduScreen& screen);
void DrawVnavDescentPage(CduScreen& screen);
void DrawDescentForecastPage(CduScreen& screen);
void DrawPosInitPage(CduScreen& screen);
void DrawPosRefPage(CduScreen& screen);  // its pages 2 and 3, by Cdu::pos_page; it has stepped and numbered them
void DrawProgressPage(CduScreen& screen);
void DrawPosReportPage(CduScreen& screen);
void DrawRefNavDataPage(CduScreen& screen);
void DrawFixInfoPage(CduScreen& screen);
void DrawNavRadioPage(CduScreen& screen);
void DrawAltnListPage(CduScreen& screen);
void DrawAltnPage(CduScreen& screen);

}  // namespace k40::deck
