#pragma once

#include <array>
#include <string>

#include "navdata/nearby.h"

// The nearest navaids and airports, which the radios' autotuning, the reference airport and the messages read.
namespace k40::deck {

inline constexpr int kNearestSlotCount = 9;
inline constexpr double kEmptySlotDistance = 9999;

// Slots 1 to 9, nearest first. Slot 0 stays empty and stands for no choice.
using NearestTable = std::array<NavFix, kNearestSlotCount + 1>;

struct NearestPoints {
  NearestTable nearest_vor_table;
  int autotune_vor1_slot = 0;  // left radio
  int autotune_vor2_slot = 0;  // right radio

  NearestTable nearest_airport_table;
  LatLon nearest_airport_pos = kNeverScanned;  // where the aircraft was when that table was filled

  std::string nearest_airport_ident;  // also the REF AIRPORT of POS INIT
  LatLon ref_airport_pos;             // latitude 0 when there is none to show
  PointRefs airport_matches;          // of the flight bag's airport search
};
inline NearestPoints nearest;

}  // namespace k40::deck
