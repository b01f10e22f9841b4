#include "fbw/laws/flaps.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "interface/aircraft.h"
#include "interface/flight_controls.h"
#include "interface/power.h"
#include "support/flap_detents.h"

namespace k40::fbw {
namespace {

constexpr double kMinFlapPressurePsi = 4000;
constexpr int kLastDetentWithoutRelief = 2;
constexpr double kFullyExtendedDegrees = 37;

// The lever's detents in their order, as the host's flaps take them; their degrees are kSevenFlapDetents' and
// kTenFlapDetents'.
struct Detent {
  int axis;             // what commands it
  double low_position;  // the host's flaps stand between here and one unit further

  bool Holds(double position) const { return position >= low_position && position <= low_position + 1; }
};

struct ReliefStep {
  int detent;          // whose extension is held back
  bool beyond_too;     // whether it also applies with the lever further aft
  double retract_kt;   // at or above
  double above;        // flap position
  int retract_to;      // detent
  double reextend_kt;  // at or below
};

struct FlapLayout {
  std::span<const Detent> detents;
  std::span<const ReliefStep> relief;
};

constexpr Detent kSevenDetents[] = {
    {-16383, -1}, {-11701, 2340}, {-7020, 4681}, {-2339, 7021}, {2341, 9362}, {7022, 11702}, {11703, 14043},
};
static_assert(std::size(kSevenDetents) == std::size(kSevenFlapDetents));
constexpr ReliefStep kSevenDetentRelief[] = {
    {3, true, 216, 4682, 2, 210},
    {4, true, 211, 7022, 3, 205},
    {5, false, 181, 9363, 4, 175},
    {6, false, 171, 9363, 4, 165},
};

constexpr Detent kTenDetents[] = {
    {-16383, -1}, {-12742, 1820}, {-9101, 3640}, {-5460, 5461},  {-1819, 7281},
    {1821, 9102}, {5462, 10922},  {9103, 12743}, {12744, 14563}, {16383, 16383},
};
static_assert(std::size(kTenDetents) == std::size(kTenFlapDetents));
constexpr ReliefStep kTenDetentRelief[] = {
    {3, true, 232, 3642, 2, 225},   {4, true, 221, 5462, 3, 215},  {5, true, 216, 7282, 4, 210},
    {6, true, 216, 9103, 5, 210},   {7, true, 211, 10923, 6, 205}, {8, true, 191, 12744, 7, 185},
    {9, false, 181, 14564, 8, 165},
};

constexpr FlapLayout kSevenDetentLayout = {kSevenDetents, kSevenDetentRelief};
constexpr FlapLayout kTenDetentLayout = {kTenDetents, kTenDetentRelief};

const FlapLayout& Layout() { return HasSevenFlapDetents() ? kSevenDetentLayout : kTenDetentLayout; }

void DriveFlapsTo(int detent) {
  if (ReadNamed(kHydraulicPressureCentre) <= kMinFlapPressurePsi) return;
  SendToAircraft(FbwClientEventId::AxisFlapsSet, Layout().detents[detent].axis);
}

void FollowLever() {
  const int lever = flaps.flap_lever_index;
  if (lever > LastFlapDetent() || Layout().detents[lever].Holds(ReadFlapsHandlePosition())) return;
  if (lever < kLastDetentWithoutRelief || flaps.flap_load_relief == 0) DriveFlapsTo(lever);
  if (!flaps.flap_sound_latch) PlayEffect(SoundEffect::FlapHandle);
  flaps.flap_sound_latch = true;
}

void ApplyLoadRelief(const ReliefStep& step) {
  const int lever = flaps.flap_lever_index;
  if (step.beyond_too ? lever < step.detent : lever != step.detent) return;
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed >= step.retract_kt && ReadFlapsHandlePosition() > step.above) {
    DriveFlapsTo(step.retract_to);
    if (flaps.flap_load_relief == 0) flaps.flap_load_relief = step.detent;
  } else if (airspeed <= step.reextend_kt && flaps.flap_load_relief > 0) {
    DriveFlapsTo(step.detent);
    const bool fully_extended = step.detent == LastFlapDetent() && ReadTrailingFlapAngle() >= kFullyExtendedDegrees;
    if (flaps.flap_load_relief == step.detent || fully_extended) flaps.flap_load_relief = 0;
  }
}

}  // namespace

int LastFlapDetent() { return static_cast<int>(Layout().detents.size()) - 1; }

int FlapLeverDegrees() {
  return FlapDetents(!HasSevenFlapDetents())[std::min(flaps.flap_lever_index, LastFlapDetent())].degrees;
}

std::optional<int> TakeoffFlapSetting() {
  constexpr int kLeastTakeoffFlap = 5;
  constexpr int kMostTakeoffFlap = 20;
  const int degrees = FlapLeverDegrees();
  if (degrees > kMostTakeoffFlap) return std::nullopt;
  return std::max(degrees, kLeastTakeoffFlap);
}

// The variant is not known this early, but the two layouts share no position other than up.
void TakeFlapLeverFromHost() {
  const double position = ReadFlapsHandlePosition();
  for (const FlapLayout& layout : {kSevenDetentLayout, kTenDetentLayout}) {
    const auto detent = std::ranges::find_if(layout.detents, [&](const Detent& d) { return d.Holds(position); });
    if (detent != layout.detents.end()) flaps.flap_lever_index = static_cast<int>(detent - layout.detents.begin());
  }
}

// The flaps follow the lever three times a real second, and on every frame when time runs faster: at 16x a cycle's
// third is five seconds of flight, and the flaps would start that late.
void UpdateFlaps() {
  if (!IsDue(kMoveFlaps)) return;
  if (AtStep(kReadVariantStep)) airframe.variant_code = Truncate(ReadNamed(kAircraftVariant));
  FollowLever();
  for (const ReliefStep& step : Layout().relief) ApplyLoadRelief(step);
  if (flaps.flap_lever_index <= kLastDetentWithoutRelief) flaps.flap_load_relief = 0;
  PublishFlapLever();
}

void PublishFlapLever() {
  WriteNamed(kFlapsLoadRelief, flaps.flap_load_relief);
  WriteNamed(kFlapsHandleIndex, flaps.flap_lever_index);
}

}  // namespace k40::fbw
