/*
 * Forwards a click on a CDU picture, coordinates unchanged, to ClickCdu.
 */
#include "displays/units/clicks/cdu_window.h"

#include "cdu/cdu.h"

namespace k40::deck {

void OnCduWindowClick(DuPoint point, DuWindow window) { ClickCdu(window.PilotSide(), point); }

}  // namespace k40::deck
