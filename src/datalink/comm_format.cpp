/*
 * Routes drawing and clicks of the COMM format to the page that the window's side has open, as
 * kept in `comm`.
 */
#include "datalink/comm_format.h"

#include "datalink/comm/pages.h"
#include "datalink/messages.h"

namespace k40::deck {
namespace {

bool ShowsMessageViewer(Side side) { return comm.sides[side].comm_page == CommPageId::MessageViewer; }

}  // namespace

void DrawCommPage(Canvas& canvas, DuWindow window) {
  CommScreen screen{canvas, window, comm.sides[window.PilotSide()]};
  switch (screen.state.comm_page) {
    case CommPageId::Blank: break;
    case CommPageId::Atc: DrawCommAtcPage(screen); break;
    case CommPageId::FlightInfo: DrawCommFlightInfoPage(screen); break;
    case CommPageId::Company: DrawCommCompanyPage(screen); break;
    case CommPageId::Review: DrawCommReviewPage(screen); break;
    case CommPageId::MessageViewer: DrawCommMessageViewer(screen); break;
  }
  // Both sides read one message list, so acknowledged messages stay until neither has the viewer
  // open. Purging sooner would renumber the list under the other side.
  if (!ShowsMessageViewer(Side::Capt) && !ShowsMessageViewer(Side::Fo)) PurgeAcknowledgedMessages();
  DrawCommMenuRow(screen);
}

void OnCommWindowClick(DuPoint point, DuWindow window) {
  const Side side = window.PilotSide();
  ClickCommMenuRow(point, window);
  // The page is looked up after the menu row has had the click, so if that turns the page, the new
  // one gets the same click.
  switch (comm.sides[side].comm_page) {
    case CommPageId::Blank:
    case CommPageId::Atc: return;
    case CommPageId::FlightInfo: return ClickCommFlightInfoPage(point, side);
    case CommPageId::Company: return ClickCommCompanyPage(point, side);
    case CommPageId::Review: return ClickCommReviewPage(point, side);
    case CommPageId::MessageViewer: return ClickCommMessageViewer(point, side);
  }
}

}  // namespace k40::deck
