/*
 * Assembles the overhead gauge by passing one Gauge through four layer builders in turn. AddPlates
 * has to come first, because its first picture fills the whole panel and the controls are painted
 * over it.
 */
#include "controls/panels/gauges.h"
#include "controls/panels/overhead/layers.h"
#include "controls/state/cabin.h"

namespace k40::deck {
namespace overhead {

void AddPicture(Gauge& gauge, std::function<void(Canvas&)> paint) {
  gauge.elements.push_back({.box = {0, 0, kPanelSize.width, kPanelSize.height}, .paint = std::move(paint)});
}

void AddClickBox(Gauge& gauge, Rect box, MouseFlags mask, SwitchPosition position) {
  // The position is captured by value, so the handler does not depend on the caller's parameter;
  // only the click's kind reaches Operate.
  gauge.mouse_rects.push_back({box, mask, [position](Point, MouseFlags event) { Operate(position, ClickOf(event)); }});
}

Color LetteringColor() { return lights.oh_text ? artwork::kLitLettering : artwork::kLettering; }

void DrawLettering(Canvas& canvas, std::string_view text, Point centre, double size) {
  artwork::DrawLabel(canvas, text, centre, size, LetteringColor());
}

artwork::Legend Lamp(std::string_view text, bool lit, Color color) {
  return {text, lit || lights.ovhd_annun_test_on, color};
}

}  // namespace overhead

Gauge OverheadGauge() {
  Gauge gauge{.name = "OVERHEAD", .size = overhead::kPanelSize};
  overhead::AddPlates(gauge);
  overhead::AddButtons(gauge);
  overhead::AddSelectors(gauge);
  overhead::AddFittings(gauge);
  return gauge;
}

}  // namespace k40::deck
