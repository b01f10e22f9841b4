// The three clocks of the flight deck, as types, so that a timer says in its declaration which one it keeps and the
// compiler keeps them apart:
// - simulated seconds (`SimSeconds`): the aircraft and its world, and what the crew read or hear of them. They run at
//   the rate of time and stand still while the host is paused.
// - the crew's real seconds (`RealSeconds`): what serves only the eye and the ear, such as a blink, how long a box
//   stays up, or how often a voice repeats.
// - frames (`Frames`): drawing alone. A count of frames is never a measure of time, for a busy host draws fewer.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <type_traits>

#include "support/units.h"

namespace k40 {

enum class Clock { Simulated, Real };

template <Clock kClock>
struct Seconds {
  double value = 0;

  constexpr Seconds() = default;
  constexpr explicit Seconds(double seconds) : value(seconds) {}

  constexpr Seconds& operator+=(Seconds other) {
    value += other.value;
    return *this;
  }
  constexpr Seconds& operator-=(Seconds other) {
    value -= other.value;
    return *this;
  }
  friend constexpr Seconds operator+(Seconds a, Seconds b) { return Seconds(a.value + b.value); }
  friend constexpr Seconds operator-(Seconds a, Seconds b) { return Seconds(a.value - b.value); }
  friend constexpr Seconds operator*(Seconds a, double factor) { return Seconds(a.value * factor); }
  friend constexpr Seconds operator*(double factor, Seconds a) { return Seconds(a.value * factor); }
  friend constexpr Seconds operator/(Seconds a, double divisor) { return Seconds(a.value / divisor); }
  friend constexpr double operator/(Seconds a, Seconds b) { return a.value / b.value; }
  friend constexpr auto operator<=>(Seconds, Seconds) = default;
};

using SimSeconds = Seconds<Clock::Simulated>;
using RealSeconds = Seconds<Clock::Real>;

static_assert(!std::is_convertible_v<SimSeconds, RealSeconds> && !std::is_convertible_v<RealSeconds, SimSeconds>);
static_assert(!std::is_convertible_v<double, SimSeconds>, "a bare number is no time until it says its clock");

inline namespace clock_literals {
constexpr SimSeconds operator""_sim_s(long double seconds) { return SimSeconds(static_cast<double>(seconds)); }
constexpr SimSeconds operator""_sim_s(unsigned long long seconds) { return SimSeconds(static_cast<double>(seconds)); }
constexpr RealSeconds operator""_real_s(long double seconds) { return RealSeconds(static_cast<double>(seconds)); }
constexpr RealSeconds operator""_real_s(unsigned long long seconds) {
  return RealSeconds(static_cast<double>(seconds));
}
}  // namespace clock_literals

// A time left to run on one clock. It is wound with `Start`, runs down by the time that each frame covers on its clock,
// and stops at zero.
template <Clock kClock>
class Countdown {
 public:
  using Time = Seconds<kClock>;

  constexpr void Start(Time length) { left_ = length; }
  constexpr void Stop() { left_ = Time{}; }
  // Runs down by `elapsed`; true on the frame on which it reaches zero. What is left below a nanosecond is the
  // rounding of the steps that ran it down, not time.
  constexpr bool Run(Time elapsed) {
    if (!Running()) return false;
    left_ = left_ - elapsed > kRounding ? left_ - elapsed : Time{};
    return !Running();
  }
  constexpr bool Running() const { return left_ > Time{}; }
  constexpr Time Left() const { return left_; }
  friend constexpr bool operator==(const Countdown&, const Countdown&) = default;

 private:
  static constexpr Time kRounding{1e-9};
  Time left_{};
};

using SimCountdown = Countdown<Clock::Simulated>;
using RealCountdown = Countdown<Clock::Real>;

// The time since a watch was last started, on one clock, up to a ceiling past which nobody asks.
template <Clock kClock>
class Stopwatch {
 public:
  using Time = Seconds<kClock>;

  constexpr void Reset() { elapsed_ = Time{}; }
  constexpr void Run(Time elapsed, Time ceiling = Time(1e9)) { elapsed_ = std::min(elapsed_ + elapsed, ceiling); }
  constexpr Time Elapsed() const { return elapsed_; }
  constexpr bool Reached(Time length) const { return elapsed_ >= length; }
  friend constexpr bool operator==(const Stopwatch&, const Stopwatch&) = default;

 private:
  Time elapsed_{};
};

using SimStopwatch = Stopwatch<Clock::Simulated>;
using RealStopwatch = Stopwatch<Clock::Real>;

// The whole eighteenths of a simulated second that each frame covers, what is left over carried to the next frame:
// for what the aircraft moves by a fixed step every eighteenth of a second, which then moves as far in a simulated
// second at every rate and on a host of any frame rate. A paused frame covers none.
class SimEighteenths {
 public:
  static constexpr SimSeconds kLength{1.0 / kTicksPerSecond};

  int Take(SimSeconds frame) {
    carried_ += frame.value * kTicksPerSecond;
    const int whole = static_cast<int>(std::floor(carried_ + 1e-9));
    carried_ -= whole;
    return whole;
  }

 private:
  double carried_ = 0;  // eighteenths
};

// A count of frames, for what is drawn a frame at a time and measures no time.
struct Frames {
  int count = 0;
  friend constexpr Frames operator+(Frames a, Frames b) { return Frames{a.count + b.count}; }
  friend constexpr auto operator<=>(Frames, Frames) = default;
};

}  // namespace k40
