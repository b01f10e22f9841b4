/*
 * Composes a picture of a whole panel from a table of slots. Arrange finds a slot's gauge, fits
 * its face into the slot's room and adds the screens laid into it. RecordBackdrop and PaintLayout
 * both go through Arrange, so the bezels and the gauges land on the same spots. The backdrop is
 * rasterised first and the panes are composited over it in slot order, each inlaid screen after
 * the gauge that holds it.
 */
#include "host/gauges/deck_layout.h"

#include <algorithm>

#include "host/cockpit/gauges.h"
#include "support/artwork/artwork.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

using enum Mount;

// Rooms are x, y, width and height in the units of the 2520 by 1370 layout. One gauge may fill
// several slots: CAPT_CANC_RECALL_BUTTON stands at both ends of the top row, and both panes then
// point to the same PlacedGauge.
constexpr Slot kDeckSlots[] = {
    {"CAPT_CANC_RECALL_BUTTON", {22, 60, 180, 150}},
    {"DSP_CAPT", {216, 12, 480, 241}},
    {"MCP", {704, 12, 1112, 241}},
    {"DSP_FO", {1824, 12, 480, 241}},
    {"CAPT_CANC_RECALL_BUTTON", {2318, 60, 180, 150}},

    {"du1", {18, 292, 560, 421}, Bezel},
    {"du2", {602, 292, 560, 421}, Bezel},
    {"standby", {1178, 280, 164, 162}},
    {"GEAR_AUTOBRAKE", {1178, 448, 164, 277}},
    {"du3", {1358, 292, 560, 421}, Bezel},
    {"du4", {1942, 292, 560, 421}, Bezel},

    {"OUTSIDE", {18, 752, 660, 371}, Bezel},
    {"CAPT_DU_MODE", {18, 1150, 124, 210}},
    {"CAPT_CLOCK_BUTTON", {164, 1152, 64, 64}},
    {"WXR_BUTTON", {164, 1230, 64, 38}},
    {"TFC_BUTTON", {164, 1275, 64, 38}},
    {"TERR_BUTTON", {164, 1320, 64, 38}},
    {"WINTOG", {250, 1150, 434, 210}},
    {"MFK_CAPT", {696, 740, 168, 620}},
    {"du5", {880, 764, 760, 571}, Bezel},
    {"MFK_FO", {1656, 740, 168, 620}},
    {"LEVERS", {1832, 740, 474, 620}},
    {"ENG_START", {2310, 740, 204, 620}},
};

// A screen behind the glass of another gauge.
struct Inlay {
  // Compared exactly with the slot's name, so its letter case must match the slot table, although
  // Panel::Find ignores case.
  std::string_view into;
  std::string_view screen;
  // In the units of the `into` gauge's face, not of the layout.
  Rect glass;
};

constexpr Rect kTuningPanelGlass{66, 76, 403, 308};

constexpr Inlay kInlays[] = {
    {"TCP", "TCP_Screen_1", kTuningPanelGlass},
    {"tcp2", "TCP_Screen_2", kTuningPanelGlass},
    {"tcp3", "TCP_Screen_3", kTuningPanelGlass},
    {"OUTSIDE", "hud", kHudGlass},
};

constexpr Color kPanelPaint{58, 63, 70};
constexpr Color kGlareshieldPaint{27, 28, 31};
constexpr Color kBezelPaint{33, 35, 39};
constexpr Color kGlass{0, 0, 0};
constexpr double kBezelWidth = 11;

Rect FaceOf(const Gauge& gauge) { return {0, 0, gauge.size.width, gauge.size.height}; }

// Puts the gauge so that this part of it fills the room.
Pane Place(PlacedGauge& gauge, std::string_view slot, Rect part, Rect room) {
  const Rect shown = FitInside(room, {Round(part.width), Round(part.height)});
  const double scale = shown.width / part.width;
  const Point corner = shown.Corner() - part.Corner() * scale;
  const Size size = gauge.gauge().size;
  return {&gauge, slot, {corner.x, corner.y, size.width * scale, size.height * scale}, shown};
}

// Drawn from back to front: shadow, frame, highlight, glass. The glass is a little larger than the
// screen, which leaves a dark rim around the picture.
void DrawBezel(Canvas& canvas, Rect screen) {
  const Rect bezel = screen.Grown(kBezelWidth);
  canvas.FillRoundedRectangle(bezel.Moved({0, 3}), kBezelWidth, artwork::kShadow);
  canvas.FillRoundedRectangle(bezel, kBezelWidth, artwork::Shaded(kBezelPaint, 0.25));
  canvas.RoundedRectangle(bezel.Grown(-1), kBezelWidth, {artwork::kHighlight, 1});
  canvas.FillRoundedRectangle(screen.Grown(3), 4, kGlass);
}

void DrawGlareshield(Canvas& canvas, int width, double height) {
  canvas.FillRectangle({0, height - 16, width, 50}, {kGlass.WithAlpha(170), Pattern::Gradient, kTransparent});
  // Starts above the canvas so that the upper rounded corners are out of sight. It also covers the
  // first 16 units of the shadow, which shows only below the edge.
  canvas.FillRoundedRectangle({0, -30, width, height + 30}, 26, artwork::Shaded(kGlareshieldPaint, 0.3));
  canvas.Line({26, height - 1}, {width - 26, height - 1}, {artwork::kHighlight, 1.5});
}

void PaintPane(const Pane& pane, Image& image) {
  // The layer is only as large as `shown`, so whatever part of the face lies outside it is cut
  // off.
  Image layer({Round(pane.shown.width), Round(pane.shown.height)});
  pane.gauge->Paint(layer, pane.area.Moved(pane.shown.Corner() * -1));
  Composite(layer, image, Round(pane.shown.x), Round(pane.shown.y));
}

}  // namespace

const Layout& DeckLayout() {
  static constexpr Layout kDeck{{2520, 1370}, kDeckSlots, 266};
  return kDeck;
}

// The tighter side sets the scale and the result is centred: a 100 by 100 size in {0, 0, 560, 421}
// is scaled by 4.21 and runs from x 69.5 to 490.5. Neither side of `size` may be zero, since both
// are divisors.
Rect FitInside(Rect room, Size size) {
  const double scale = std::min(room.width / size.width, room.height / size.height);
  const Point half{size.width * scale / 2, size.height * scale / 2};
  return Rect::Between(room.Centre() - half, room.Centre() + half);
}

std::vector<Pane> Arrange(Panel& panel, const Slot& slot) {
  PlacedGauge* gauge = panel.Find(slot.gauge);
  if (!gauge) return {};
  const Pane outer = Place(*gauge, slot.gauge, FaceOf(gauge->gauge()), slot.room);
  // Turns units of the outer face into layout units. At scale 2 with the outer corner at (10, 20),
  // a glass at (66, 76) starts at (142, 172).
  const double scale = outer.area.width / gauge->gauge().size.width;

  std::vector<Pane> panes{outer};
  for (const Inlay& inlay : kInlays) {
    PlacedGauge* screen = inlay.into == slot.gauge ? panel.Find(inlay.screen) : nullptr;
    // A missing screen drops only its own inlay. The outer gauge stays first in the list, which
    // RecordBackdrop relies on.
    if (!screen) continue;
    const Point corner = outer.area.Corner() + inlay.glass.Corner() * scale;
    const Rect glass{corner.x, corner.y, inlay.glass.width * scale, inlay.glass.height * scale};
    panes.push_back(Place(*screen, slot.gauge, FaceOf(screen->gauge()), glass));
  }
  return panes;
}

Recording RecordBackdrop(Panel& panel, const Layout& layout) {
  Canvas canvas;
  canvas.Begin(layout.size);
  canvas.FillRectangle({0, 0, layout.size.width, layout.size.height}, artwork::Shaded(kPanelPaint, 0.14));
  if (layout.glareshield_height > 0) DrawGlareshield(canvas, layout.size.width, layout.glareshield_height);
  for (const Slot& slot : layout.slots) {
    const std::vector<Pane> panes = Arrange(panel, slot);
    if (slot.mount == Bezel && !panes.empty()) DrawBezel(canvas, panes.front().shown);
  }
  return canvas.recording();
}

Image PaintLayout(Panel& panel, const Layout& layout) {
  Image image(layout.size);
  Rasterise(RecordBackdrop(panel, layout), image, {0, 0, layout.size.width, layout.size.height});
  for (const Slot& slot : layout.slots) {
    for (const Pane& pane : Arrange(panel, slot)) PaintPane(pane, image);
  }
  return image;
}

Image PaintGauge(PlacedGauge& gauge, int scale) {
  const Size size{gauge.gauge().size.width * scale, gauge.gauge().size.height * scale};
  Image image(size);
  // Opaque black, so that transparent parts of the gauge come out black rather than see-through.
  image.Fill({0, 0, 0, 255});
  gauge.Paint(image, {0, 0, size.width, size.height});
  return image;
}

}  // namespace k40::sim
