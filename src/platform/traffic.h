#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace k40 {

struct OtherAircraft {
  std::string atc_id;
  std::string airline;
  std::string flight_number;
  double latitude = 0;
  double longitude = 0;
  double altitude_ft = 0;
  double true_heading = 0;
  double ground_speed_kt = 0;
  double climb_fpm = 0;
  bool engine_running = true;
};

class Traffic {
 public:
  // The aircraft around the user's, which is itself the first of the list.
  virtual std::vector<OtherAircraft> Within(double radius_metres, int most) = 0;
  // True when the host knows only the others' names, places and headings, and does not list the user's aircraft.
  virtual bool HasPositionsOnly() = 0;

 protected:
  ~Traffic() = default;
};

}  // namespace k40
