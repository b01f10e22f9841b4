// What the keys around the screen do, whether they are pressed on a panel, in the cockpit or on a remote viewer.
#pragma once

#include "support/side.h"

namespace k40::deck {

void OnEfbMenuKey();
void OnEfbRedirectKey();
void OnEfbPageUpKey();
void OnEfbPageDownKey();
void OnEfbXfrKey();
void OnEfbEnterKey();
void OnEfbPowerButton(Side side);

// These page through the chart list, and elsewhere move the chart.
void OnEfbUpKey();
void OnEfbDownKey();

// A tenth brighter for 1, and dimmer for -1.
void StepEfbBrightness(int way);

}  // namespace k40::deck
