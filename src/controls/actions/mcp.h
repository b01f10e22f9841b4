// The mode control panel. The autoflight runs in the second module, so the keys leave requests in named variables; the
// knobs keep no targets of their own but step the host's.
#pragma once

#include "controls/actions/click.h"
#include "fmc/vnav/altitude_intervention.h"

namespace k40::deck {

// A left click is the small step and a right click the large one. `way` is -1 to decrease and +1 to increase.
void OnMcpSpeedKnob(int way, Click click);
void OnMcpHeadingKnob(int way, Click click);
void OnMcpVsWheel(int way, Click click);
void OnMcpAltitudeKnob(int way, Click click);

bool IsMcpSpeedInMach();
// Whether the panel also drives the host's own autopilot, and shows its state.
bool McpFollowsHostAutopilot();

void OnMcpApButton();
void OnMcpFdSwitch();
void OnMcpAtArmSwitch();
void OnMcpAtButton();
void OnMcpClbConButton();
void OnMcpIasMachButton();
void OnMcpSpeedKnobPush();
void OnMcpHdgTrkSwitch();

void OnMcpLnavButton();
void OnMcpHdgSelButton();
void OnMcpHdgHoldButton();
void OnMcpLocButton();

void OnMcpVnavButton();
void OnMcpFlchButton();
void OnMcpVsButton();
void OnMcpAltHoldButton();
void OnMcpAppButton();

void OnAutopilotDisengageBar();
}  // namespace k40::deck
