// The EFIS control panels, the EICAS keys, the standby display's keys and the forward panel.
#pragma once

#include "controls/actions/click.h"
#include "support/side.h"

namespace k40::deck {

void OnRangeKnob(Side side, Click click);
void OnRangeCtrButton(Side side);
void OnNdMapKnob(Side side, Click click);
void OnNdMapKnobPush(Side side);
// Puts the captain's cursor on the ND menu item that the map knob has reached.
void PlaceCaptCursorOnNdItem();

void OnFpvButton(Side side);
void OnMtrsButton(Side side);
void OnHudButton();
void OnMinimumsKnob(Click click);
void OnRadioBaroKnob(Side side);
void OnMinimumsResetButton();
// Left is IN, right is HPA. The poller takes the position over.
void OnBaroUnitsRing(Side side, Click click);
void OnBaroKnob(Side side, Click click);
void OnBaroStdButton(Side side);
void OnWxrButton(Side side);
void OnTfcButton(Side side);
void OnTerrButton(Side side);

void OnEicasEngKey();
void OnEicasCancelRecallKey();

void OnStbyAppButton();
void OnStbyBaroUnitsButton();
void OnStbyBrightnessIncrease();
void OnStbyBrightnessDecrease();

void OnAirDataAttLSwitch();
// Runs, holds and resets the elapsed time in turn.
void OnClockButton();
// Puts out the master WARNING and CAUTION lamps.
void OnMasterWarningButton();

}  // namespace k40::deck
