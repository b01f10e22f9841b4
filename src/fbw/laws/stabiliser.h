#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Takes over the stabiliser's position from the aircraft, so that automatic trim resumes without a jump.
void FollowStabiliser();

// Moves the stabiliser to unload an elevator that has been held off neutral for some seconds.
void UpdateAutoTrim(Span span);

// Publishes the trim in the units of its indicator.
void PublishStabiliserTrim();

}  // namespace k40::fbw
