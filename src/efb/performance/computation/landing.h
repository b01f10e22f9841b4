#pragma once

#include <string_view>

#include "efb/state.h"

namespace k40::deck {

// A braking setting's landing distance and what is added to it, all in feet.
struct LandingBraking {
  std::string_view name;
  double base;
  double per_10_kt_headwind;
  double per_5_kt_vref_add;
  double one_reverser_inop;
  double reversers_off;
  double wet;
};

// clang-format off
inline constexpr LandingBraking kLandingBrakings[] = {
    {"MAX MANUAL", 4540, -220, 190, 240, 100, 1600},
    {"AUTO BRK 1", 8510, -490, 380, 900, 840,   70},
    {"AUTO BRK 2", 8010, -440, 390, 260, 260,  200},
    {"AUTO BRK 3", 7360, -400, 410,   0,   0,  400},
    {"AUTO BRK 4", 6470, -340, 380,   0,   0,  600},
    {"MAX AUTO",   5340, -260, 310,   0,   0, 1600},
};
// clang-format on

// Feet. The landing weight plays no part.
double ComputeLandingDistance(const EfbLanding& landing, double headwind_kt, const LandingBraking& braking);

bool HasAllLandingInputs();

// Looks up VREF for the chosen flaps at the present gross weight, and shows the results.
void ComputeLandingPerformance();

}  // namespace k40::deck
