#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <span>

namespace k40 {

inline constexpr double kPi = 3.14159265358979323846;

constexpr double Radians(double degrees) { return degrees * kPi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / kPi; }
inline double SinDeg(double degrees) { return std::sin(Radians(degrees)); }
inline double CosDeg(double degrees) { return std::cos(Radians(degrees)); }
inline double TanDeg(double degrees) { return std::tan(Radians(degrees)); }

// An angle as 0 up to 360, and as -180 up to 180.
inline double Wrap360(double degrees) {
  const double remainder = std::fmod(degrees, 360);                          // exact, however large the angle
  const double wrapped = remainder < 0 ? remainder + 360 : remainder + 0.0;  // and -0 as 0
  return wrapped < 360 ? wrapped : 0;
}
inline double Wrap180(double degrees) { return Wrap360(degrees + 180) - 180; }

// Toward zero. Unlike a cast it is safe for any value: it saturates, and NaN gives 0. Every number from the host or a
// file becomes a whole one through it.
template <std::signed_integral Whole = int>
constexpr Whole Truncate(double value) {
  constexpr Whole kMost = std::numeric_limits<Whole>::max();
  constexpr double kBound = static_cast<double>(kMost);  // for 64 bits, rounded up to a power of two
  if (value > -kBound && value < kBound) return static_cast<Whole>(value);
  return value > 0 ? kMost : value < 0 ? -kMost : 0;
}
inline int Round(double value) { return Truncate(std::round(value)); }

constexpr double DivideOr(double dividend, double divisor, double fallback) {
  return divisor != 0 ? dividend / divisor : fallback;
}

// A reading of the host, held to what the aircraft can be: beyond the bounds it is the nearest bound, and a non-number
// is `otherwise`.
constexpr double Plausible(double value, double lowest, double highest, double otherwise) {
  if (value >= lowest) return value <= highest ? value : highest;
  return value < lowest ? lowest : otherwise;
}

// An altimeter's reach, which also bounds what the host can report as indicated.
inline constexpr double kLowestAltimeterFt = -2000;
inline constexpr double kHighestAltimeterFt = 100'000;
// The speeds that an airspeed tape, and any other speed readout, can show.
inline constexpr double kHighestIndicatedKt = 999;
inline constexpr double kFastestSpeedKt = 2000;

constexpr double LimitMagnitude(double value, double limit) {
  return value > limit ? limit : value < -limit ? -limit : value;
}

constexpr double MoveToward(double value, double target, double max_step) {
  return target > value + max_step ? value + max_step : target < value - max_step ? value - max_step : target;
}

// A list's length and bounds for the signed indices that pages and files use.
constexpr int Count(const auto& list) { return static_cast<int>(std::size(list)); }
constexpr bool HasIndex(const auto& list, int index) { return index >= 0 && index < Count(list); }

struct Breakpoint {
  double x;
  double y;
};

// Straight lines between breakpoints of rising x, level beyond both ends.
double Interpolate(std::span<const Breakpoint> curve, double x);

}  // namespace k40
