/*
 * Checks the engine curve in its two stages, lever to thrust demand and demand to N1, and then
 * from lever to N1 through CommandedN1. The two stages are compared with exact table values for
 * four ratings. The whole curve is checked for its shape: strictly rising with the lever, high
 * enough at full lever and near a set idle value.
 */
#include "support/engine_curve.h"

#include <gtest/gtest.h>

namespace k40 {
namespace {

// The autothrottle's loops need a curve that rises everywhere, and full lever must pass the green line's usual range.
TEST(EngineCurve, RisesFromIdleToFullThrustEverywhere) {
  for (const EngineRating rating : {EngineRating{false, false}, {false, true}, {true, false}, {true, true}}) {
    for (const double inv_delta : {0.97, 2.17, 4.2, 7.0}) {
      for (const double mach : {0.0, 0.5, 0.9}) {
        // Forty steps of 0.025 cover the lever from 0 to 1. The comparison is strict, so even a
        // flat stretch between two steps fails.
        for (int step = 0; step < 40; ++step) {
          ASSERT_LT(CommandedN1(rating, step / 40.0, inv_delta, mach),
                    CommandedN1(rating, (step + 1) / 40.0, inv_delta, mach));
        }
        // The flag counts as 0 or 1, so full lever must pass 101 for the first family, 105 when
        // uprated, and 95 and 99 for the second.
        EXPECT_GT(CommandedN1(rating, 1, inv_delta, mach), (rating.second_family ? 95 : 101) + 4 * rating.uprated);
      }
    }
    EXPECT_NEAR(CommandedN1(rating, 0, 1, 0), 20.5, 1.5);
    // A lever below idle is held at idle, so the two results must be exactly equal.
    EXPECT_EQ(CommandedN1(rating, -0.4, 1, 0), CommandedN1(rating, 0, 1, 0));
  }
}

// The first flag selects the second family, the other the uprated engine.
constexpr EngineRating kFirst{false, false}, kFirstUprated{false, true};
constexpr EngineRating kSecond{true, false}, kSecondUprated{true, true};

const char* NameOf(EngineRating rating) {
  if (rating.second_family) return rating.uprated ? "second family, uprated" : "second family";
  return rating.uprated ? "first family, uprated" : "first family";
}

// The lever tables at their breakpoints, between them and past both ends. The last pressure column, 999, makes
// thinner air than 7 ask for more and more thrust.
TEST(EngineCurve, LeverAsksForTheTabledThrust) {
  // Values off the breakpoints are linear blends. Pressure 1.585 lies halfway between 1 and 2.17,
  // so the demand is (52.9 + 66.5) / 2 = 59.7. Mach 0.425 is half of 0.85 and gives (52.9 + 68) /
  // 2 = 60.45. Pressure 503 lies halfway between 7 and 999, giving (72 + 999) / 2 = 535.5. Levers
  // of -0.4 and 3 give the same as 0 and 2.
  const struct {
    EngineRating rating;
    double lever, inv_delta, mach, demand;
  } cases[] = {
      {kSecond, 0, 1, 0, 52.9},
      {kSecond, 0, 2.17, 0, 66.5},
      {kSecond, 0, 4.2, 0, 72},
      {kSecond, 0, 7, 0, 72},
      {kSecond, 0.5, 1, 0, 86},
      {kSecond, 1, 1, 0, 101},
      {kSecond, 2, 1, 0, 113},
      {kSecond, 1.5, 1, 0, 107},
      {kSecond, 0, 1.585, 0, 59.7},
      {kSecond, -0.4, 1, 0, 52.9},
      {kSecond, 3, 1, 0, 113},
      {kSecond, 0, 0.97, 0, 52.9},
      {kSecond, 0, 503, 0, 535.5},
      {kSecond, 2, 1200, 0, 1000},
      {kSecond, 0, 1, 0.85, 68},
      {kSecond, 0, 2.17, 0.85, 70},
      {kSecond, 0, 7, 0.85, 72},
      {kSecond, 0, 1, 0.9, 68},
      {kSecond, 0, 1, 0.425, 60.45},
      {kSecondUprated, 0, 1, 0, 52.9},
      {kSecondUprated, 0, 2.17, 0, 66.5},
      {kSecondUprated, 0, 7, 0, 72},
      {kSecondUprated, 2, 1, 0, 102},
      {kSecondUprated, 0.1, 1, 0.85, 75.2},
      {kSecondUprated, 0.3, 4.2, 0.85, 85},
      {kFirst, 0, 1, 0, 67.8},
      {kFirst, 0, 2.17, 0, 78.5},
      {kFirst, 0, 4.2, 0, 84},
      {kFirst, 0, 7, 0, 84},
      {kFirst, 0.5, 1, 0, 96},
      {kFirst, 1, 1, 0, 112},
      {kFirst, 2, 1, 0, 113},
      {kFirst, 0, 1, 0.85, 74.5},
      {kFirst, 0, 2.17, 0.85, 83},
      {kFirst, 0, 4.2, 0.85, 84},
      {kFirstUprated, 0, 1, 0, 67.8},
      {kFirstUprated, 0, 2.17, 0, 78.5},
      {kFirstUprated, 0, 4.2, 0, 81},
      {kFirstUprated, 0, 7, 0, 81},
      {kFirstUprated, 0, 1, 0.85, 74.5},
      {kFirstUprated, 0, 7, 0.85, 84},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ThrustDemand(c.rating, c.lever, c.inv_delta, c.mach), c.demand, 1e-9)
        << NameOf(c.rating) << ": lever " << c.lever << ", inv_delta " << c.inv_delta << ", Mach " << c.mach;
  }
}

// The N1 tables likewise. Above kEngineCurveMach the engines run as at it.
TEST(EngineCurve, DemandGivesTheTabledN1) {
  // In this row N1 falls from 30 at Mach 0.79 to 29 at Mach 0.851, so at 0.85 it is 30 - 0.06 /
  // 0.061, about 29.016.
  constexpr double kSecondAtCurveMach = 30 - 1 * (0.85 - 0.79) / (0.851 - 0.79);
  // Demand 95.75 lies halfway between 90 and 101.5, so N1 is (70 + 97) / 2 = 83.5. Past the last
  // row N1 holds: 120 gives the same 97 as 101.5. N1 need not rise with Mach; the first family at
  // demand 50 goes 10, 19, 17, 18.
  const struct {
    EngineRating rating;
    double demand, mach, n1;
  } cases[] = {
      {kSecond, 50, 0, 17},
      {kSecond, 50, 0.38, 21},
      {kSecond, 50, 0.52, 27},
      {kSecond, 50, 0.79, 30},
      {kSecond, 90, 0, 70},
      {kSecond, 90, 0.38, 75},
      {kSecond, 90, 0.52, 76},
      {kSecond, 90, 0.79, 77},
      {kSecond, 101.5, 0, 97},
      {kSecond, 101.5, 0.38, 98},
      {kSecond, 101.5, 0.52, 98.4},
      {kSecond, 101.5, 0.79, 98.6},
      {kSecond, 95.75, 0, 83.5},
      {kSecond, 50, 0.19, 19},
      {kSecond, 50, 0.85, kSecondAtCurveMach},
      {kSecond, 50, 0.9, kSecondAtCurveMach},
      {kSecond, 120, 0, 97},
      {kSecond, -5, 0, 0},
      {kSecondUprated, 50, 0.52, 27},
      {kSecondUprated, 106, 0, 106},
      {kSecondUprated, 103.75, 0, 103.25},
      {kSecondUprated, 120, 0, 106},
      {kFirst, 50, 0, 10},
      {kFirst, 50, 0.48, 19},
      {kFirst, 50, 0.65, 17},
      {kFirst, 50, 0.79, 18},
      {kFirst, 113, 0, 106.2},
      {kFirst, 113, 0.48, 106.6},
      {kFirst, 113, 0.65, 106.9},
      {kFirst, 113, 0.79, 107.6},
      {kFirst, 130, 0.48, 106.6},
      {kFirstUprated, 50, 0.48, 19},
      {kFirstUprated, 81, 0, 41.5},
      {kFirstUprated, 85.5, 0, 50.35},
      {kFirstUprated, 113, 0, 109.2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(N1ForDemand(c.rating, c.demand, c.mach), c.n1, 1e-9)
        << NameOf(c.rating) << ": demand " << c.demand << ", Mach " << c.mach;
  }
}

}  // namespace
}  // namespace k40
