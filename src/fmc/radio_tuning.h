#pragma once

#include "support/side.h"

namespace k40::deck {

// Takes over the frequency of the chosen station for each VOR receiver that is on automatic tuning. The
// periodic outputs then share the receivers out between the VORs and the ILS.
void AutoTuneVorFrequencies();

// Sets the course of the first (left) or second navigation receiver.
void SendNavRadioEvent(Side receiver, int course);

// Tunes the ILS or localizer of the selected approach, once, when the destination comes near.
void AutoTuneDestinationIls();

}  // namespace k40::deck
