/*
 * Pins down what the two table lookups do between their keys, at the edges and at repeated keys.
 */
#include "support/interpolation.h"

#include <gtest/gtest.h>

namespace k40 {
namespace {

TEST(Interpolation, CurveHoldsBelowAndExtendsAbove) {
  constexpr double kXs[] = {500000, 520000, 560000};
  constexpr double kYs[] = {100, 150, 160};
  EXPECT_DOUBLE_EQ(Interpolate1D(kXs, kYs, 0), 100);
  EXPECT_DOUBLE_EQ(Interpolate1D(kXs, kYs, 510000), 125);
  EXPECT_DOUBLE_EQ(Interpolate1D(kXs, kYs, 520000), 150);
  // The last slope goes on: 10 per 40000, so 160 becomes 170.
  EXPECT_DOUBLE_EQ(Interpolate1D(kXs, kYs, 600000), 170);
}

TEST(Interpolation, GridBlendsInsideHoldsItsEdgesAndSurvivesRepeatedKeys) {
  constexpr NarrowRow kGrid[] = {
      {0.85, 1, 2, 4, 7, 999},   {78, 10, 20, 30, 40, 999}, {81, 40, 50, 60, 70, 999},
      {81, 41, 51, 61, 71, 999}, {90, 50, 60, 70, 80, 999}, {90, 55, 65, 75, 85, 999},
  };
  // At y 79, a third of the way from 78 to 81, x 1.5 blends 15 and 45 into 25. Exactly on a
  // repeated key the later row counts, so 81 gives 51, not 50.
  const struct {
    double x, y, value;
  } cases[] = {{1.5, 79, 25}, {0.9, 0, 10}, {2, 81, 51}, {3, 80, 45}, {7, 90, 85}, {1, 200, 55}, {2000, 78, 999}};
  for (const auto& c : cases) EXPECT_NEAR(Interpolate2DNarrow(kGrid, c.x, c.y), c.value, 1e-9) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace k40
