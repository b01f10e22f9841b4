// LOC and FAC: capturing and tracking the localizer or an integrated approach's course. "Fly" is the autopilot's
// version and "Direct" that of the flight director alone.
#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

void CaptureLocalizer();
// Once a frame while the localizer is armed.
void SeeLocalizerNeedle();
void FlyLocalizer(Span span);
void DirectLocalizer(Span span);

void CaptureFinalApproachCourse();
void FlyFinalApproachCourse(Span span);
void DirectFinalApproachCourse(Span span);

}  // namespace k40::fbw
