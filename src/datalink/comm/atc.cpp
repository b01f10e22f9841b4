/*
 * Draws the ATC page, a title above a fixed menu of three columns and four rows, in which each
 * item gives its column, its row and a two-line label.
 */
#include "datalink/comm/pages.h"

namespace k40::deck {
namespace {

constexpr CommMenuItem kAtcMenu[] = {
    {0, 0, "ALTITUDE\nREQUEST"},  {1, 0, "WHEN CAN WE\nEXPECT"},    {2, 0, "EMERGENCY\nREPORT"},
    {0, 1, "ROUTE\nREQUEST"},     {1, 1, "VOICE CONTACT\nREQUEST"}, {2, 1, "ATC REQUESTED\nREPORTS"},
    {0, 2, "SPEED\nREQUEST"},     {1, 2, "FREE TEXT\nMESSAGE"},     {2, 2, "CONDITIONAL\nCLEARANCES"},
    {0, 3, "CLEARANCE\nREQUEST"}, {1, 3, "LOGON\nSTATUS"},          {2, 3, "POSITION\nREPORT"},
};

}  // namespace

void DrawCommAtcPage(CommScreen& screen) {
  screen.Text({132, 65}, "ATC");
  screen.Menu(kAtcMenu);
}

}  // namespace k40::deck
