/*
 * Answers queries about simulation time, air data, engines, fuel and radio navigation with fixed
 * results. Each function returns the value-initialised form of its type: 0 for the numbers, false
 * for the yes-or-no queries and an empty string for the two idents. No state is read or kept, so
 * the order of calls has no effect, and neither has the Side passed for an engine or a receiver.
 */
#include "core/sim_readers.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double ReadSimTime() {
  // PENDING
  return {};
}

double ReadZuluHour() {
  // PENDING
  return {};
}

double ReadZuluMinute() {
  // PENDING
  return {};
}

bool IsOnGround() {
  // PENDING
  return {};
}

bool IsSlewActive() {
  // PENDING
  return {};
}

bool IsFlightDirectorOn() {
  // PENDING
  return {};
}

bool IsProbeHeatOn() {
  // PENDING
  return {};
}

double ReadBankLeft() {
  // PENDING
  return {};
}

double ReadTrueAirspeed() {
  // PENDING
  return {};
}

double ReadSmoothedAirspeed() {
  // PENDING
  return {};
}

double ReadTotalAirTemp() {
  // PENDING
  return {};
}

double ReadDecisionHeight() {
  // PENDING
  return {};
}

double ReadRudderTrim() {
  // PENDING
  return {};
}

double ReadPayloadWeight() {
  // PENDING
  return {};
}

double ReadEngineN1(Side engine) {
  // PENDING
  return {};
}

double ReadEngineN2(Side engine) {
  // PENDING
  return {};
}

double ReadEngineCorrectedN1(Side engine) {
  // PENDING
  return {};
}

double ReadEngineCorrectedN2(Side engine) {
  // PENDING
  return {};
}

double ReadOilTemperature(Side engine) {
  // PENDING
  return {};
}

double ReadOilPressure(Side engine) {
  // PENDING
  return {};
}

bool IsEngineBurning(Side engine) {
  // PENDING
  return {};
}

bool IsStarterEngaged(Side engine) {
  // PENDING
  return {};
}

double ReadTotalFuelFlow() {
  // PENDING
  return {};
}

bool IsNavLocalizer(Side receiver) {
  // PENDING
  return {};
}

bool HasNav1Glideslope() {
  // PENDING
  return {};
}

double ReadNavBearing(Side receiver) {
  // PENDING
  return {};
}

int ReadNavFrequency(Side receiver) {
  // PENDING
  return {};
}

std::string ReadNavIdent(Side receiver) {
  // PENDING
  return {};
}

std::string ReadAdfIdent(Side receiver) {
  // PENDING
  return {};
}

double ReadAdfFrequency() {
  // PENDING
  return {};
}

}  // namespace k40::deck
