// The gauges of the captain's forward panel that are one button each.
#include "controls/actions/efis.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state/efis.h"
#include "displays/nd/state.h"

namespace k40::deck {
namespace {

Gauge LayerButtonGauge(const std::string& name, Size size, void (*press)()) {
  Gauge gauge = PanelGauge(name + "_BUTTON", size,
                           [name, size](Canvas& canvas) { artwork::DrawKey(canvas, FaceOf(size), name, 8.5); });
  gauge.mouse_rects = {PushBox({0, 0, 29, 17}, press)};
  return gauge;
}

}  // namespace

Gauge CaptClockButtonGauge() {
  static constexpr Size kSize{35, 35};
  Gauge gauge = PanelGauge("CAPT_CLOCK_BUTTON", kSize, [](Canvas& canvas) {
    artwork::DrawRoundButton(canvas, FaceOf(kSize).Centre(), 16, "CLOCK");
  });
  gauge.mouse_rects = {PushBox(FaceOf(kSize), OnClockButton, mouse::kEitherClick)};
  return gauge;
}

// Unlike the keys of the EFIS panel, these leave the other layers alone.
Gauge WxrButtonGauge() {
  return LayerButtonGauge("WXR", {30, 18}, [] { efis[Side::Capt].wxr_button = !efis[Side::Capt].wxr_button; });
}

Gauge TfcButtonGauge() { return LayerButtonGauge("TFC", {31, 18}, nullptr); }

Gauge TerrButtonGauge() {
  return LayerButtonGauge("TERR", {31, 18}, [] {
    NdLayer& terrain = nd_settings[Side::Capt].nd_terr_on;
    terrain = IsOn(terrain) ? NdLayer::Off : NdLayer::Menu;
  });
}

}  // namespace k40::deck
