// LOC and FAC: capturing and tracking the localizer or an integrated approach's course. "Fly" is the autopilot's
// version and "Direct" that of the flight director alone.
#pragma once

namespace k40::fbw {

void CaptureLocalizer();
void FlyLocalizer();
void DirectLocalizer();

void CaptureFinalApproachCourse();
void FlyFinalApproachCourse();
void DirectFinalApproachCourse();

}  // namespace k40::fbw
