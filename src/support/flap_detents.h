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

// Slats and flaps together from here on are set for landing: flaps 20 of the K40-8.
inline constexpr double kLandingFlapAngle = kSevenFlapDetents[4].AngleSum();

}  // namespace k40
