/*
 * Places the modules' gauges according to a fixed table and passes services to them in the table's
 * order. Install must come first, as it fills the list that Serve and Find walk; Remove says
 * goodbye to the gauges and empties it. The set of open windows has a lock of its own and decides
 * which displays Serve passes over.
 */
#include "host/gauges/panel.h"

#include <algorithm>

#include "support/text.h"

namespace k40::sim {
namespace {

constexpr int kMainWindow = 0;
constexpr int kHighResolutionScale = 2;

// In the order in which they are served. The remote viewers take a picture only at the two sizes given here, or at
// twice their width and height with the high-resolution textures.
constexpr Placement kPlacements[] = {
    {.gauge = "SERVER", .parameter = "2D"},
    {"FBW_SERVER"},
    {"TCAS"},
    {"DU_CAPT_OUTB_VC", kInCockpit, "du1"},
    {"DU_CAPT_INB_VC", kInCockpit, "du2"},
    {"DU_FO_INB_VC", kInCockpit, "du3"},
    {"DU_FO_OUTB_VC", kInCockpit, "du4"},
    {"DU_LOWER_VC", kInCockpit, "du5", {500, 331}},
    {"CAPT_EFB", kInCockpit, "efb_capt", {245, 435}},
    {"FO_EFB", kInCockpit, "efb_fo"},
    {"HUD", kInCockpit, "hud", {480, 410}},
    {"STBY_PFD", kInCockpit, "standby", {100, 92}},
    {"DU_CAPT_OUTB_MC"},
    {"DU_CAPT_INB_MC"},
    {"DU_FO_INB_MC"},
    {"DU_LOWER_MC"},
    {"CAPT_EFB_MC"},
    {"FO_EFB_MC"},
    {"TCP_Screen_1"},
    {"TCP_Screen_2"},
    {"TCP_Screen_3"},
    {"OUTSIDE"},
    {"LEVERS"},
    {"SWITCHES"},
    {"DU_CAPT_OUTB_2D", kMainWindow},
    {"DU_CAPT_INB_2D", kMainWindow},
    {"WINTOG", kMainWindow},
    {"GEAR_AUTOBRAKE", kMainWindow},
    {"CAPT_DU_MODE", kMainWindow},
    {"CAPT_CLOCK_BUTTON", kMainWindow},
    {"CAPT_CANC_RECALL_BUTTON", kMainWindow},
    {"WXR_BUTTON", kMainWindow},
    {"TFC_BUTTON", kMainWindow},
    {"TERR_BUTTON", kMainWindow},
    {"ENG_START", 14},
    {"AP_MCP", 50},
    {"DEBUG", 200},
    {"DU_CAPT_OUTB_PW", 4098},
    {"DU_CAPT_INB_PW", 4099},
    {"DU_FO_INB_PW", 4100},
    {"DU_FO_OUTB_PW", 4101},
    {"DU_LOWER_PW", 4102},
    {"MFK_CAPT", 4102},
    {"MFK_FO", 4102},
    {"CAPT_EFB_PW", 4103},
    {kGroundServicePanel, 5013},
    {"TCP", 5014},
    {.gauge = "TCP", .window = 5014, .short_name = "tcp2", .parameter = "2"},
    {.gauge = "TCP", .window = 5014, .short_name = "tcp3", .parameter = "3"},
    {"OVERHEAD", 5015},
    {"DSP_CAPT", 5401},
    {"DSP_FO", 5402},
    {"MCP", 8884},
};

// A placement without a surface size stays at zero when doubled, so PlacedGauge still falls back
// to the gauge's own screen size. With high resolution, du5 goes from 500 by 331 to 1000 by 662.
Placement Textured(Placement placement, Textures textures) {
  if (textures == Textures::HighResolution && placement.window == kInCockpit) {
    placement.surface.width *= kHighResolutionScale;
    placement.surface.height *= kHighResolutionScale;
  }
  return placement;
}

}  // namespace

void Panel::Install(const std::vector<Gauge>& gauges, Textures textures) {
  for (const Placement& placement : kPlacements) {
    const auto gauge = std::ranges::find(gauges, placement.gauge, &Gauge::name);
    // Each placement gets its own copy of the gauge, so TCP exists three times with different
    // parameters. The deque matters: growing at the end does not move its elements, and a placed
    // gauge holds a pointer to its own surface.
    if (gauge != gauges.end()) gauges_.emplace_back(*gauge, Textured(placement, textures));
  }
  using enum Service;
  // Each service reaches all gauges before the next one starts, so every gauge is connected before
  // any is installed.
  ServeAll({ConnectToWindow, PreInstall, PostInstall, PreInitialize, PostInitialize});
}

void Panel::Remove() {
  ServeAll({Service::PreKill, Service::Disconnect});
  // Pointers that Find returned are dangling from here on.
  gauges_.clear();
}

void Panel::ServeAll(std::initializer_list<Service> services) {
  for (const Service service : services) {
    for (PlacedGauge& gauge : gauges_) gauge.Serve(service);
  }
}

void Panel::Serve(Service service) {
  for (PlacedGauge& gauge : gauges_) {
    const int window = gauge.placement().window;
    // The window lock is already released when the gauge is served, so a gauge may toggle windows
    // from its service.
    if (!gauge.surface() || window == kInCockpit || IsVisible(window)) gauge.Serve(service);
  }
}

// The first match in the table's order wins: "TCP" gives the first of the three, and the others
// are reached as "tcp2" and "tcp3".
PlacedGauge* Panel::Find(std::string_view name) {
  for (PlacedGauge& gauge : gauges_) {
    const Placement& placement = gauge.placement();
    if (EqualsIgnoringCase(placement.gauge, name)) return &gauge;
    // An empty name must not match a placement that has no short name.
    if (!name.empty() && EqualsIgnoringCase(placement.short_name, name)) return &gauge;
  }
  return nullptr;
}

bool Panel::IsVisible(int ident) {
  const std::scoped_lock lock(windows_lock_);
  return open_windows_.contains(ident);
}

void Panel::Toggle(int ident) {
  const std::scoped_lock lock(windows_lock_);
  // Erasing reports whether the window was open; if it was not, it is opened under the same lock.
  if (!open_windows_.erase(ident)) open_windows_.insert(ident);
}

}  // namespace k40::sim
