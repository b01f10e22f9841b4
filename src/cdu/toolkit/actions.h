#pragma once

#include "cdu/state.h"

// Key actions that several pages share: `screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>)`.

namespace k40::deck {

template <CduPageId page>
void OpenCduPage(Cdu& cdu) {
  cdu.fms_page = page;
}

// These three also prepare what their page shows.
void OpenPosInit(Cdu& cdu);
void OpenTakeoffRef(Cdu& cdu);
void OpenApproachRef(Cdu& cdu);

void EraseModification(Cdu& cdu);

// Makes an active route a modified one, so that a pending entry lights EXEC. Other states stay.
void ModifyActiveRoute();

// Feet, or for an active route also ICAO or RVSM. An active route keeps its step size until EXEC.
void EnterStepSize(Cdu& cdu);

// After a change of weight, flaps or thrust: new V speeds, if they are automatic and takeoff flaps are set.
void RefreshTakeoffSpeeds();

// Changes the cruise altitude at once, and keeps the executed one for ERASE. The caller steps the route state.
void ChangeCruiseAltitude(int feet);

}  // namespace k40::deck
