#include "fmc/radio_tuning.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void AutoTuneVorFrequencies() {
  // PENDING
}

void SendNavRadioEvent(Side receiver, int course) {
  // PENDING
}

void AutoTuneDestinationIls() {
  // PENDING
}

}  // namespace k40::deck
