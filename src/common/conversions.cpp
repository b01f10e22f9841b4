/*
 * Turns positions and the clock's dates into display text, and typed frequencies into whole
 * numbers. Both position formats share one path, which adds the hemisphere letter and hands the
 * angle without its sign to the chosen formatter. The dates come from the shared sim_clock.
 */
#include "common/conversions.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "common/flight_data.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::array kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array kWeekdays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

std::string MonthName(int month) { return HasIndex(kMonths, month - 1) ? kMonths[month - 1] : ""; }

std::string WeekdayName(int weekday) { return HasIndex(kWeekdays, weekday) ? kWeekdays[weekday] : ""; }

std::string DegreesMinutesSeconds(double angle) {
  const int degrees = Truncate(angle);
  const double minutes = (angle - degrees) * 60;
  const int whole_minutes = Truncate(minutes);
  return Format("%02d:%02d:%02d", degrees, whole_minutes, Truncate((minutes - whole_minutes) * 60));
}

std::string DegreesMinutesTenths(double angle) {
  constexpr double kRoundUp = 0.05;
  const int degrees = Truncate(angle);
  const double minutes = (angle - degrees) * 60;
  const int whole_minutes = Truncate(minutes + kRoundUp);
  const int tenths = Truncate((minutes - whole_minutes) * 10 + kRoundUp);
  // Minutes from about 59.95 up have become 60 by now: 60 / 60 carries one into the degrees and 60
  // % 60 prints 00.
  return Format("%02d:%02d:%d0", degrees + whole_minutes / 60, whole_minutes % 60, tenths);
}

LatLonText WithHemispheres(LatLon position, std::string (*format)(double)) {
  // The letter carries the sign, so the formatter gets the absolute value. Zero latitude reads N,
  // zero longitude W.
  return {(position.lat < 0 ? "S" : "N") + format(std::abs(position.lat)),
          (position.lon > 0 ? "E" : "W") + format(std::abs(position.lon))};
}

std::string PaddedWithZeros(std::string_view word, std::size_t length) {
  std::string padded(word);
  padded.resize(std::max(padded.size(), length), '0');
  return padded;
}

}  // namespace

LatLonText FormatLatLonDms(LatLon position) { return WithHemispheres(position, DegreesMinutesSeconds); }

LatLonText FormatLatLonDmTenths(LatLon position) { return WithHemispheres(position, DegreesMinutesTenths); }

DateText FormatSimDate() {
  namespace calendar = std::chrono;
  const calendar::year year{sim_clock.zulu_year};
  // Keeps the day inside the year: 0 becomes 1 January, and day 60 is 29 February in a leap year,
  // 1 March otherwise.
  const int day_of_year = std::clamp(sim_clock.zulu_day, 1, year.is_leap() ? 366 : 365);
  const calendar::sys_days new_year = year / calendar::January / 1;
  const calendar::year_month_day date = new_year + calendar::days{day_of_year - 1};
  return {WeekdayName(sim_clock.zulu_day_of_week), static_cast<int>(unsigned{date.day()}),
          MonthName(static_cast<int>(unsigned{date.month()}))};
}

DateText FormatWeekdayDate() {
  return {WeekdayName(sim_clock.local_day_of_week), sim_clock.local_day_of_month, MonthName(sim_clock.local_month)};
}

int FrequencyFromText(std::string_view text) {
  constexpr std::size_t kSeparator = 3;
  std::string entry = Slice(text, 0, 6);
  // Whatever stands in fourth place counts as the separator: "116.8" splits into 116 and 8, which
  // are padded on the right to 116 and 80 and give 11680.
  if (entry.size() > kSeparator) entry[kSeparator] = ' ';
  const auto words = SplitWords(entry);
  const std::string digits = PaddedWithZeros(Field(words, 0), 3) + PaddedWithZeros(Field(words, 1), 2);
  // The padding leaves at least five characters, so front() is valid even for an empty text.
  return IsDigit(digits.front()) ? LeadingInt(digits) : 0;
}

}  // namespace k40::deck
