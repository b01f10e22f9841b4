#include "host/gauges/deck_layout.h"

#include <algorithm>

namespace k40::sim {
namespace {

constexpr Slot kDeckSlots[] = {
    {"DSP_CAPT", {10, 8, 400, 200}},      {"AP_MCP", {420, 8, 1620, 200}}, {"DSP_FO", {2050, 8, 400, 200}},
    {"du1", {10, 220, 564, 424}},         {"du2", {582, 220, 564, 424}},   {"standby", {1154, 220, 152, 150}},
    {"du3", {1314, 220, 564, 424}},       {"du4", {1886, 220, 564, 424}},  {"GEAR_AUTOBRAKE", {1154, 380, 152, 264}},
    {"MFK_CAPT", {750, 656, 139, 506}},   {"du5", {894, 656, 673, 506}},   {"MFK_FO", {1572, 656, 139, 506}},
    {"ENG_START", {1730, 656, 169, 506}},
};

}  // namespace

const Layout& DeckLayout() {
  static constexpr Layout kDeck{{2460, 1170}, kDeckSlots};
  return kDeck;
}

Rect FitInside(Rect room, Size size) {
  const double scale = std::min(room.width / size.width, room.height / size.height);
  const Point half{size.width * scale / 2, size.height * scale / 2};
  return Rect::Between(room.Centre() - half, room.Centre() + half);
}

Image PaintLayout(Panel& panel, const Layout& layout) {
  Image image(layout.size);
  cairo_paint(image.Paint().get());
  for (const Slot& slot : layout.slots) {
    if (PlacedGauge* gauge = panel.Find(slot.gauge)) gauge->Paint(image, FitInside(slot.room, gauge->gauge().size));
  }
  return image;
}

}  // namespace k40::sim
