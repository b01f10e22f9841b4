#pragma once

#include <cstdint>
#include <string>

#include "host/world/atmosphere.h"
#include "host/world/scenery.h"

namespace k40::sim {

// Plays the weather add-on: keeps its station list and its snapshot in the user's data folder, with a station at every
// airport. Files that something else has put there are left alone.
class WeatherAddOn {
 public:
  WeatherAddOn(const std::string& user_data, const Scenery& scenery);

  // Reports follow the aircraft's clock, the files' dates the computer's. Both are seconds since 1970.
  void Tick(const Weather& weather, double utc_seconds, std::int64_t wall_clock);

 private:
  struct Edition {
    double wind_from = 0;
    double wind_kt = 0;
    double isa_deviation = 0;
    double qnh_hpa = 0;
    std::int64_t report_time = 0;
    std::int64_t wall_hour = 0;

    bool operator==(const Edition&) const = default;
  };

  std::string folder_;
  const Scenery& scenery_;
  Edition written_;
  int rest_ticks_ = 0;
};

}  // namespace k40::sim
