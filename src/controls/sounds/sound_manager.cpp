#include "controls/sounds/sound_manager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateSounds() {
  // PENDING
}

void StopAlertSound() {
  // PENDING
}

void StopSound(Ambience ambience) {
  // PENDING
}

bool IsAmbiencePlaying(Ambience ambience) {
  // PENDING
  return {};
}

void ResetAltitudeCalloutFlags() {
  // PENDING
}

void RearmAltitudeCallouts() {
  // PENDING
}

}  // namespace k40::deck
