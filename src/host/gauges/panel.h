#pragma once

#include <deque>
#include <mutex>
#include <set>
#include <vector>

#include "host/gauges/placed_gauge.h"

namespace k40::sim {

// The second module's ground-service and door panel, in a window of its own.
inline constexpr char kGroundServicePanel[] = "ZX_CONTROLPANEL";

// The cockpit's texture set, as the aircraft's entry names it ("panel=hires" for the high-resolution one).
enum class Textures { Standard, HighResolution };

// The gauges that the panel configuration places, and its 2D windows. All windows start closed.
class Panel final : public Windows {
 public:
  // Places, connects, installs and initialises those of the modules' gauges that the configuration names. The
  // high-resolution textures give each display in the cockpit that has a size of its own twice its width and height.
  void Install(const std::vector<Gauge>& gauges, Textures textures = Textures::Standard);
  void Remove();

  // A display in a closed window is passed over; every other gauge is served each frame.
  void Serve(Service service);

  // By its own name or its short one, in any letter case; null when there is none.
  PlacedGauge* Find(std::string_view name);
  std::deque<PlacedGauge>& gauges() { return gauges_; }

  bool IsVisible(int ident) override;
  void Toggle(int ident) override;
  // The request is only noted: this simulator always shows its own pointers.
  void SetPointerFile(const std::string& path) override { pointer_file_ = path; }
  const std::string& pointer_file() const { return pointer_file_; }

 private:
  void ServeAll(std::initializer_list<Service> services);

  std::deque<PlacedGauge> gauges_;
  std::mutex windows_lock_;
  std::set<int> open_windows_;
  std::string pointer_file_;
};

}  // namespace k40::sim
