/*
 * Joins a gauge to its placement and, if it has a screen, to the surface on which that screen is
 * presented. Serve lets the gauge and its elements update, while Paint and Texts record the
 * elements afresh and add the surface's latest recording.
 */
#include "host/gauges/placed_gauge.h"

#include "support/canvas.h"
#include "support/numbers.h"

namespace k40::sim {

PlacedGauge::PlacedGauge(Gauge gauge, const Placement& placement) : gauge_(std::move(gauge)), placement_(placement) {
  gauge_.parameter = placement.parameter;
  if (gauge_.screen.width == 0) return;
  const Size screen{Round(gauge_.screen.width), Round(gauge_.screen.height)};
  // The gauge keeps a pointer to this object's own member, so a PlacedGauge must not be moved or
  // copied once built.
  gauge_.surface = &surface_.emplace(placement.surface == Size{} ? screen : placement.surface);
}

void PlacedGauge::Serve(Service service) {
  if (gauge_.on_service) gauge_.on_service(gauge_, service);
  // Elements update only on PreDraw, after the gauge's own service, which may have changed what is
  // hidden.
  if (service != Service::PreDraw) return;
  for (Element& element : gauge_.elements) {
    if (element.update && !element.hidden) element.update(element);
  }
}

Recording PlacedGauge::RecordElements() {
  Canvas canvas;
  canvas.Begin(gauge_.size);
  for (const Element& element : gauge_.elements) {
    if (element.hidden) continue;
    if (element.kind == Element::Kind::String) {
      canvas.TextInBox(element.text, element.box, {element.color, element.font_size, false, element.font},
                       element.centred ? Align::Centre : Align::Left);
    } else if (element.paint) {
      // Keeps one element's canvas state from leaking into the next.
      const auto scope = canvas.Save();
      element.paint(canvas);
    }
  }
  return canvas.recording();
}

std::vector<DrawnText> PlacedGauge::Texts() {
  std::vector<DrawnText> texts = TextsOf(RecordElements());
  if (surface_) {
    for (DrawnText& text : TextsOf(surface_->Latest())) texts.push_back(std::move(text));
  }
  return texts;
}

void PlacedGauge::Paint(Image& image, Rect area) {
  Rasterise(RecordElements(), image, area);
  if (!surface_) return;
  const double sx = area.width / gauge_.size.width;
  const double sy = area.height / gauge_.size.height;
  const Rect& screen = gauge_.screen;

  // On a layer of its own, so that a transparent screen lets what is behind it show.
  Image layer({Round(screen.width * sx), Round(screen.height * sy)});
  Rasterise(surface_->Latest(), layer, {0, 0, layer.PixelSize().width, layer.PixelSize().height});
  // The screen's place is in gauge units: if a gauge 200 wide is painted 400 wide, a screen at x
  // 10 lands 20 pixels into the area.
  Composite(layer, image, Round(area.x + screen.x * sx), Round(area.y + screen.y * sy));
}

}  // namespace k40::sim
