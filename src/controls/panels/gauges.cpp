/*
 * Builds each 2D gauge as a name and a size and leaves the other fields at their defaults, except
 * that the standby display also gets the rectangle of its screen. Nothing is shared between the
 * functions: each call returns a fresh gauge by value, which the caller may go on to fill in.
 */
#include "controls/panels/gauges.h"

namespace k40::deck {

Gauge McpGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "MCP";
  gauge.size = {780, 185};
  return gauge;
}

Gauge DspGauge(Side side) {
  // PENDING
  Gauge gauge;
  // The name is what tells the two sides apart; the size is the same for both.
  gauge.name = side == Side::Capt ? "DSP_CAPT" : "DSP_FO";
  gauge.size = {452, 227};
  return gauge;
}

Gauge MfkGauge(Side side) {
  // PENDING
  Gauge gauge;
  gauge.name = side == Side::Capt ? "MFK_CAPT" : "MFK_FO";
  gauge.size = {139, 506};
  return gauge;
}

Gauge EngStartGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "ENG_START";
  gauge.size = {152, 455};
  return gauge;
}

Gauge WintogGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "WINTOG";
  gauge.size = {313, 93};
  return gauge;
}

Gauge GearAutobrakeGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "GEAR_AUTOBRAKE";
  gauge.size = {174, 292};
  return gauge;
}

Gauge CaptDuModeGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "CAPT_DU_MODE";
  gauge.size = {103, 174};
  return gauge;
}

Gauge CaptClockButtonGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "CAPT_CLOCK_BUTTON";
  gauge.size = {35, 35};
  return gauge;
}

Gauge CaptCancRecallButtonGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "CAPT_CANC_RECALL_BUTTON";
  gauge.size = {148, 123};
  return gauge;
}

Gauge WxrButtonGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "WXR_BUTTON";
  gauge.size = {30, 18};
  return gauge;
}

Gauge TfcButtonGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "TFC_BUTTON";
  gauge.size = {31, 18};
  return gauge;
}

Gauge TerrButtonGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "TERR_BUTTON";
  gauge.size = {31, 18};
  return gauge;
}

Gauge StbyPfdGauge() {
  // PENDING: bezel and keys
  Gauge gauge;
  gauge.name = "STBY_PFD";
  gauge.size = {140, 138};
  // Within the 140 by 138 face this leaves margins of 23 on the left, 17 on the right, 21 above
  // and 25 below.
  gauge.screen = {23, 21, 100, 92};
  return gauge;
}

std::vector<MouseRect> HudMouseRects() {
  // PENDING
  return {};
}

}  // namespace k40::deck
