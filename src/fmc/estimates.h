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

// The clock's time, seconds included, that many minutes on.
Eta EtaInMinutes(double minutes);

// At a steady speed, as the displays that show the present ground speed reckon it. Without a speed it is the present
// time.
Eta EtaAtDistance(double distance_nm, double speed_kt);

// Minutes to fly that far along the active route from the aircraft, at the speeds that the route's predictions expect
// along it: from the present ground speed, through the speed predicted at each waypoint, the cruise speed at the tops
// of climb and descent, down to the approach speeds.
double MinutesAlongRoute(double distance_nm);
Eta EtaAlongRoute(double distance_nm);

// Pounds left after that distance along the active route, at the predicted burn of each phase; never below 0.
double FuelAtDistance(double distance_nm);

}  // namespace k40::deck
