/*
 * Every function here ignores its arguments and returns a value-initialised result, so a caller
 * gets default texts and dates, or a frequency of 0.
 */
#include "fmc/conversions.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

LatLonText FormatLatLonDms(LatLon position) {
  // PENDING
  return {};
}

LatLonText FormatLatLonDmTenths(LatLon position) {
  // PENDING
  return {};
}

DateText FormatSimDate() {
  // PENDING
  return {};
}

DateText FormatWeekdayDate() {
  // PENDING
  return {};
}

int FrequencyFromText(std::string_view text) {
  // PENDING
  return {};
}

}  // namespace k40::deck
