#pragma once

#include "support/numbers.h"

// What the instruments can truly read of the host's aircraft. A reading outside its range, or no number at all, cannot
// be true: the sample holds the last true figure for the rest of the deck, and each instrument shows its flag in the
// place of what it would otherwise draw from it.
namespace k40::deck {

struct ReadingRange {
  double lowest;
  double highest;

  constexpr bool Holds(double value) const { return value >= lowest && value <= highest; }  // never a non-number
};

struct TrueReadings {
  ReadingRange pitch_deg{-90, 90};
  ReadingRange bank_deg{-180, 180};
  ReadingRange heading_deg{0, 360};
  // A tail wind on the ground can give a little below nothing. No airliner's air data reads beyond the upper bounds,
  // well past its dive speed and Mach.
  ReadingRange indicated_airspeed_kt{-100, 600};
  ReadingRange mach{-0.15, 1.2};
  ReadingRange altitude_ft{kLowestAltimeterFt, kHighestAltimeterFt};
  ReadingRange vertical_speed_fpm{-30'000, 30'000};
};
inline constexpr TrueReadings kTrueReadings;

}  // namespace k40::deck
