#include "support/engine_curve.h"

#include <gtest/gtest.h>

namespace k40 {
namespace {

// The autothrottle's loops need a curve that rises everywhere, and full lever must pass the green line's usual range.
TEST(EngineCurve, RisesFromIdleToFullThrustEverywhere) {
  for (const EngineRating rating : {EngineRating{false, false}, {false, true}, {true, false}, {true, true}}) {
    for (const double inv_delta : {0.97, 2.17, 4.2, 7.0}) {
      for (const double mach : {0.0, 0.5, 0.9}) {
        for (int step = 0; step < 40; ++step) {
          ASSERT_LT(CommandedN1(rating, step / 40.0, inv_delta, mach),
                    CommandedN1(rating, (step + 1) / 40.0, inv_delta, mach));
        }
        EXPECT_GT(CommandedN1(rating, 1, inv_delta, mach), (rating.second_family ? 95 : 101) + 4 * rating.uprated);
      }
    }
    EXPECT_NEAR(CommandedN1(rating, 0, 1, 0), 20.5, 1.5);
    EXPECT_EQ(CommandedN1(rating, -0.4, 1, 0), CommandedN1(rating, 0, 1, 0));
  }
}

}  // namespace
}  // namespace k40
