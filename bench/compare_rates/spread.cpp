#include "bench/compare_rates/spread.h"

#include <algorithm>
#include <cmath>

namespace k40::bench {
namespace {

constexpr double kCircle = 360;

// The headings, tracks and courses that the modules publish, degrees from 0 to 360: the route's heading, the
// destination runway's final approach course and the track to its threshold. A heading of 1.5 and one of 359.2 lie 2.3
// degrees apart across north, not 357.7. A bank, a pitch, a deviation or a change of course is no direction.
constexpr std::string_view kCompassDirections[] = {"lnav_hdg", "zx_dest_rwy_fac", "zx_dest_rwy_trk"};

bool IsOnCircle(double value) { return value >= 0 && value <= kCircle; }

// Clockwise from `from` to `to`, 0 to 360.
double Clockwise(double from, double to) {
  const double turn = std::fmod(to - from, kCircle);
  return turn < 0 ? turn + kCircle : turn;
}

}  // namespace

bool IsCompassDirection(std::string_view name) {
  return std::ranges::find(kCompassDirections, name) != std::end(kCompassDirections);
}

void Spread::Add(double value) {
  if (std::isnan(value)) return;
  values_.push_back(value);
  settled_ = false;
}

// Round the circle the arc begins after the widest gap between two neighbouring directions.
void Spread::Settle() const {
  if (settled_) return;
  settled_ = true;
  if (values_.empty()) return;
  round_ = compass_ && std::ranges::all_of(values_, IsOnCircle);
  if (!round_) {
    const auto [lowest, highest] = std::ranges::minmax(values_);
    low_ = lowest;
    width_ = highest - lowest;
    return;
  }
  std::vector<double> round(values_.size());
  std::ranges::transform(values_, round.begin(), [](double v) { return std::fmod(v, kCircle); });
  std::ranges::sort(round);
  size_t after_gap = 0;
  double widest_gap = round.front() + kCircle - round.back();
  for (size_t i = 1; i < round.size(); ++i) {
    if (round[i] - round[i - 1] > widest_gap) {
      widest_gap = round[i] - round[i - 1];
      after_gap = i;
    }
  }
  low_ = round[after_gap];
  width_ = kCircle - widest_gap;
}

double Spread::Low() const {
  Settle();
  return low_;
}

double Spread::High() const {
  Settle();
  return round_ && low_ + width_ > kCircle ? low_ + width_ - kCircle : low_ + width_;
}

double Spread::Width() const {
  Settle();
  return width_;
}

double Spread::Off(double value) const {
  Settle();
  if (values_.empty() || std::isnan(value)) return 0;
  if (!round_ || !IsOnCircle(value)) return std::max({0.0, value - (low_ + width_), low_ - value});
  const double past_low = Clockwise(low_, value);
  if (past_low <= width_) return 0;
  return std::min(past_low - width_, kCircle - past_low);
}

}  // namespace k40::bench
