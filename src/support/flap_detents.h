// The flap lever's detents and the angles that the slats and flaps take at each: the control laws, the displays and
// the stand-in's airframe all read them here.
#pragma once

#include <span>

namespace k40 {

struct FlapDetent {
  int degrees;   // as the lever and the displays name it
  double slats;  // degrees, as the surfaces stand
  double flaps;

  constexpr double AngleSum() const { return slats + flaps; }  // what the flap indication and the alerts read
};

// The K40-8; its lever travels one detent spacing beyond flaps 30.
inline constexpr FlapDetent kSevenFlapDetents[] = {
    {0, 0, 0}, {1, 18.5, 1}, {5, 29.5, 5}, {15, 29.5, 10}, {20, 29.5, 20}, {25, 29.5, 23.5}, {30, 29.5, 31},
};
// The stretched K40-9 and K40-10.
inline constexpr FlapDetent kTenFlapDetents[] = {
    {0, 0, 0},      {1, 18.5, 1},   {5, 29.5, 5},     {10, 29.5, 7},    {15, 29.5, 10},
    {17, 29.5, 14}, {18, 29.5, 16}, {20, 29.5, 23.5}, {25, 29.5, 28.5}, {30, 29.5, 31},
};

constexpr std::span<const FlapDetent> FlapDetents(bool ten_detents) {
  return ten_detents ? std::span<const FlapDetent>(kTenFlapDetents) : std::span<const FlapDetent>(kSevenFlapDetents);
}

// Slats and flaps together beyond this are set for landing: flaps 20, the last takeoff flap and the go-around flap of
// every variant, is a degree short of it. The takeoff configuration warning's range ends here and the gear
// warning's begins.
constexpr double LandingFlapAngle(bool ten_detents) {
  constexpr int kLastTakeoffFlap = 20;
  constexpr double kMarginDegrees = 1;
  for (const FlapDetent& detent : FlapDetents(ten_detents)) {
    if (detent.degrees == kLastTakeoffFlap) return detent.AngleSum() + kMarginDegrees;
  }
  return 0;
}
static_assert(LandingFlapAngle(false) == 50.5 && LandingFlapAngle(true) == 54.0);

}  // namespace k40
