#pragma once

#include "route/state.h"

namespace k40::deck {

// Every tick: lays out the first hold of the route, flies it while its fix is active, and drops the holds left behind.
void UpdateHolds();

// As the frame begins, before the route is watched: where a frame that covers more than an eighteenth of a simulated
// second turns a corner of the pattern.
void NoteHoldSideAtFrameStart();
// The pattern's heading for a moment within the frame, `share_to_end` of it before the frame's end: that of the side
// on which the aircraft was at the moment, aimed from where it was then, on the straight way from the frame's start to
// its end. A long frame takes a corner where its end finds the aircraft past it; a moment before the aircraft got there
// is still on the side before, as at real time. Aimed from where the frame left the aircraft, up to a frame further
// round a turn, the heading led real time's: at 16x by up to 2.2 degrees as the wings rolled out onto the outbound
// side, and the autopilot rolled out some 1.6 s late.
double HoldHeadingWithin(double share_to_end);

// Takes the magnetic variation afresh once the fix is near, and gives a timed leg its length at the hold speed.
void RefreshHold(HoldRecord& hold);

// While the pattern is flown, the altitude that VNAV holds in it (ft): the fix's altitude, its constraint or else its
// predicted altitude, or the altitude at which the aircraft came in when that was lower or the fix has neither.
// Past the top of climb the hold is flown level there until the crew leaves it; 0 when no pattern is being flown.
double HoldLevel();

}  // namespace k40::deck
