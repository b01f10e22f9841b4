/*
 * Evaluates a curve of straight segments, which must hold at least one breakpoint.
 */
#include "support/numbers.h"

namespace k40 {

double Interpolate(std::span<const Breakpoint> curve, double x) {
  if (x <= curve.front().x) return curve.front().y;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Breakpoint& low = curve[i - 1];
    const Breakpoint& high = curve[i];
    // Here low.x <= x < high.x, so the divisor is above zero even where an x repeats.
    if (x < high.x) return low.y + (high.y - low.y) * (x - low.x) / (high.x - low.x);
  }
  return curve.back().y;
}

}  // namespace k40
