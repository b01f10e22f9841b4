#pragma once

#include <optional>
#include <vector>

#include "host/gauges/display_surface.h"
#include "host/gauges/rasteriser.h"
#include "platform/gauge.h"

namespace k40::sim {

// The ident of a gauge that is in no 2D window but in the cockpit itself.
inline constexpr int kInCockpit = -1;

// A line of the panel configuration.
struct Placement {
  std::string_view gauge;
  int window = kInCockpit;
  std::string_view short_name;  // for scripts
  Size surface;                 // empty: as large as the gauge's screen
  std::string_view parameter;
};

class PlacedGauge {
 public:
  PlacedGauge(Gauge gauge, const Placement& placement);
  PlacedGauge(const PlacedGauge&) = delete;

  const Gauge& gauge() const { return gauge_; }
  const Placement& placement() const { return placement_; }
  DisplaySurface* surface() { return surface_ ? &*surface_ : nullptr; }

  void Serve(Service service);

  // The shown elements as they look now, without the gauge's screen.
  Recording RecordElements();
  // Elements and screen.
  std::vector<DrawnText> Texts();
  void Paint(Image& image, Rect area);

 private:
  Gauge gauge_;
  Placement placement_;
  std::optional<DisplaySurface> surface_;
};

}  // namespace k40::sim
