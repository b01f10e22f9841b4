#pragma once

#include <string>
#include <string_view>

#include "support/lat_lon.h"

namespace k40::deck {

struct LatLonText {
  std::string lat;
  std::string lon;
};

// "N47:22:32", "W122:15:00". The longitude is east positive, as everywhere.
LatLonText FormatLatLonDms(LatLon position);

// Degrees, minutes, and tenths of a minute followed by a zero: "N47:22:50".
LatLonText FormatLatLonDmTenths(LatLon position);

struct DateText {
  std::string weekday;  // "SUN"
  int day_of_month = 1;
  std::string month;  // "JAN"
};

// The simulator's UTC date.
DateText FormatSimDate();

// Its local date.
DateText FormatWeekdayDate();

// "116.80" and "116.8" give 11680; a text without digits gives 0.
int FrequencyFromText(std::string_view text);

}  // namespace k40::deck
