#include "controls/actions/efis.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnRangeKnob(Side side, Click click) {
  // PENDING
}

void OnRangeCtrButton(Side side) {
  // PENDING
}

void OnNdMapKnob(Side side, Click click) {
  // PENDING
}

void OnNdMapKnobPush(Side side) {
  // PENDING
}

void PlaceCaptCursorOnNdItem() {
  // PENDING
}

void OnFpvButton(Side side) {
  // PENDING
}

void OnMtrsButton(Side side) {
  // PENDING
}

void OnHudButton() {
  // PENDING
}

void OnMinimumsKnob(Click click) {
  // PENDING
}

void OnRadioBaroKnob(Side side) {
  // PENDING
}

void OnMinimumsResetButton() {
  // PENDING
}

void OnBaroKnob(Side side, Click click) {
  // PENDING
}

void OnBaroStdButton(Side side) {
  // PENDING
}

void OnWxrButton(Side side) {
  // PENDING
}

void OnTfcButton(Side side) {
  // PENDING
}

void OnTerrButton(Side side) {
  // PENDING
}

void OnEicasEngKey() {
  // PENDING
}

void OnEicasCancelRecallKey() {
  // PENDING
}

void OnStbyAppButton() {
  // PENDING
}

void OnStbyBaroUnitsButton() {
  // PENDING
}

void OnStbyBrightnessIncrease() {
  // PENDING
}

void OnStbyBrightnessDecrease() {
  // PENDING
}

void OnAirDataAttLSwitch() {
  // PENDING
}

void OnClockButton() {
  // PENDING
}

void OnMasterWarningButton() {
  // PENDING
}

}  // namespace k40::deck
