#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/gauges/panel.h"

namespace k40::sim {

enum class Mount { Flush, Bezel };

// Room for a gauge, which keeps its proportions inside it.
struct Slot {
  std::string_view gauge;
  Rect room;
  Mount mount = Mount::Flush;
};

struct Layout {
  Size size;
  std::span<const Slot> slots;
  double glareshield_height = 0;
};

// The forward panel as the pilots see it.
const Layout& DeckLayout();

Rect FitInside(Rect room, Size size);

// A gauge in its place.
struct Pane {
  PlacedGauge* gauge;
  std::string_view slot;  // the gauge that the slot names: this one, or the one into which it is laid
  Rect area;              // of its whole face
  Rect shown;             // the part of that which is seen

  // From the layout's units to the gauge's.
  Point OnFace(Point at) const { return (at - area.Corner()) * (gauge->gauge().size.width / area.width); }
};

// The slot's gauge, then the screens that are laid into it. None when the modules have no such gauge.
std::vector<Pane> Arrange(Panel& panel, const Slot& slot);

// What lies behind the gauges.
Recording RecordBackdrop(Panel& panel, const Layout& layout);

Image PaintLayout(Panel& panel, const Layout& layout);
Image PaintGauge(PlacedGauge& gauge, int scale);

}  // namespace k40::sim
