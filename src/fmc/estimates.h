#pragma once

#include <string>

// The time and the fuel at a point ahead, for every page and display that shows them.

namespace k40::deck {

struct Eta {
  int hour = 0;  // UTC
  int minute = 0;
  int tenths = 0;  // of a minute

  std::string Text() const;  // "0947Z"
};

// Counted from the clock's whole minute. Without a speed it is the present time.
Eta EtaAtDistance(double distance_nm, double speed_kt);

// Pounds left after that distance along the active route, at the predicted burn of each phase; never below 0.
double FuelAtDistance(double distance_nm);

}  // namespace k40::deck
