#pragma once

#include <string_view>
#include <vector>

namespace k40::bench {

// Whether a named variable is a compass direction, degrees from 0 to 360, which is compared round the circle.
bool IsCompassDirection(std::string_view name);

// What a set of values spans: from the lowest to the highest, or for a compass direction the shortest arc round the
// circle that holds them all, from `Low()` clockwise to `High()`, across north when `High()` is the smaller. A
// direction of 999 or any other value off the circle, which says that there is none, is compared as a number.
class Spread {
 public:
  explicit Spread(bool compass) : compass_(compass) {}

  void Add(double value);  // NaN is left out
  bool Empty() const { return values_.empty(); }
  double Low() const;
  double High() const;
  // The range of the values: round the circle, the arc's length.
  double Width() const;
  // How far `value` lies outside: round the circle, the shorter way to the arc.
  double Off(double value) const;

 private:
  void Settle() const;

  bool compass_;
  std::vector<double> values_;
  mutable bool settled_ = false;
  mutable bool round_ = false;  // the values lie on the circle, and are compared round it
  mutable double low_ = 0, width_ = 0;
};

}  // namespace k40::bench
