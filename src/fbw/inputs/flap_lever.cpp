#include "fbw/inputs/flap_lever.h"

#include <algorithm>
#include <limits>
#include <span>

#include "fbw/laws/flaps.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

// Strict bounds on the negated position of a hardware lever, one zone for each detent from UP.
struct Zone {
  double above;
  double below;
};
constexpr double kEnd = std::numeric_limits<double>::infinity();

constexpr Zone kSevenDetentSetZones[] = {
    {-kEnd, -14383}, {-13703, -9703}, {-9021, -5021}, {-4341, -341}, {341, 4341}, {5021, 9021}, {9705, kEnd},
};
constexpr Zone kTenDetentSetZones[] = {
    {-16384, -16382}, {-11703, -11701}, {-7021, -7019}, {-2341, -2339}, {2341, 2343}, {7021, 7023}, {11703, 11705},
};
constexpr Zone kSevenDetentAxisZones[] = {
    {15383, kEnd}, {10702, 12702}, {6021, 8021}, {1340, 3340}, {-3340, -1340}, {-8021, -6021}, {-kEnd, -12702},
};
constexpr Zone kTenDetentAxisZones[] = {
    {15383, kEnd}, {11742, 13742}, {8101, 10101},   {4460, 6460},     {819, 2819},
    {-2819, -819}, {-6460, -4460}, {-10101, -8101}, {-13742, -11742}, {-kEnd, -15383},
};

std::span<const Zone> ZonesOf(FbwClientEventId event) {
  if (event == FlapsSet) return HasSevenFlapDetents() ? kSevenDetentSetZones : kTenDetentSetZones;
  if (HasSevenFlapDetents()) return kSevenDetentAxisZones;
  return kTenDetentAxisZones;
}

// Between the zones the lever stays where it is.
int DetentAt(std::span<const Zone> zones, double flap_axis_input) {
  for (int detent = 0; detent < Count(zones); ++detent) {
    if (flap_axis_input > zones[detent].above && flap_axis_input < zones[detent].below) return detent;
  }
  return flaps.flap_lever_index;
}

int DetentAfter(FbwClientEventId event, double data) {
  switch (event) {
    case FlapsUp: return 0;
    case FlapsIncr: return flaps.flap_lever_index + 1;
    case FlapsDecr: return flaps.flap_lever_index - 1;
    case FlapsDown: return LastFlapDetent();
    default: return DetentAt(ZonesOf(event), -data);
  }
}

}  // namespace

void OnFlapInput(FbwClientEventId event, int data) {
  flaps.flap_lever_index = std::clamp(DetentAfter(event, data), 0, LastFlapDetent());
  flaps.flap_sound_latch = false;
  // The displays show the lever where the hand put it; the flaps follow it at their steps.
  PublishFlapLever();
}

}  // namespace k40::fbw
