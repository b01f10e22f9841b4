/*
 * Declares the event handlers for the gear lever and the lights.
 */
#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

void OnGearLever(FbwClientEventId event);
void OnLandingLights(FbwClientEventId event, int data);
void OnPanelLights(FbwClientEventId event, int data);

}  // namespace k40::fbw
