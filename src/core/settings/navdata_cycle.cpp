/*
 * Reads the AIRAC cycle and its validity dates out of the navigation database and judges whether
 * they cover today. ReadNavdataCycle looks for the first line whose first word is ;AIRAC and hands
 * its words to AdoptAiracLine, which fills the shared navdata_cycle. With no file or no such line,
 * navdata_cycle keeps what it held.
 */
#include "core/settings/navdata_cycle.h"

#include <algorithm>
#include <compare>
#include <ctime>

#include "common/config.h"
#include "navdata/indexed_file.h"
#include "platform/system.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The position in this table gives the month number, so the order must stay that of the calendar.
constexpr std::string_view kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  // The default comparison goes member by member in declaration order, so year, month, day must
  // stay in this order for dates to sort by time.
  auto operator<=>(const Date&) const = default;
};

// The parts of "09/JAN/2014".
struct DateText {
  explicit DateText(std::string_view text)
      : day(Slice(text, 0, 2)), month(Slice(text, 3, 3)), year(Slice(text, 7, 4)) {}

  // A date with an unknown month lies before all others.
  Date Value() const {
    const auto* found = std::ranges::find(kMonths, ToUpper(month));
    // All zeros result here. An unreadable first date therefore counts as already begun, and an
    // unreadable last date as already past.
    if (found == std::end(kMonths)) return {};
    return {LeadingInt(year), static_cast<int>(found - kMonths) + 1, LeadingInt(day)};
  }

  std::string day;
  std::string month;
  std::string year;
};

// std::tm counts years from 1900 and months from 0, hence the two offsets. If the local time can't
// be had, the result is the zero date.
Date Today() {
  const std::time_t now = host->system->WallClock();
  const std::tm* local = std::localtime(&now);
  return local ? Date{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday} : Date{};
}

// ";AIRAC Cycle : 1401 (09/JAN/2014 - 05/FEB/2014)"
void AdoptAiracLine(const std::vector<std::string_view>& words) {
  // Word 4 is "(09/JAN/2014", so its bracket is cut off first. Word 6, "05/FEB/2014)", needs no
  // such cut, as the year takes just four characters.
  const DateText first(Slice(Field(words, 4), 1));
  const DateText last(Field(words, 6));
  navdata_cycle.airac_cycle_text = "AIRAC " + std::string(Field(words, 3));
  // For the sample line this gives "JAN09FEB05/14"; the year is that of the last date, without its
  // century.
  navdata_cycle.navdata_valid_text = first.month + first.day + last.month + last.day + "/" + Slice(last.year, 2);

  const Date today = Today();
  // Both end dates belong to the cycle, so 5 February 2014 still counts as current.
  const bool current = first.Value() <= today && today <= last.Value();
  navdata_cycle.navdata_out_of_date = !current && config.CheckNavdataStatus;
}

}  // namespace

void ReadNavdataCycle() {
  const std::string navaids = ReadFile(ProductPath("Navdata\\navs.txt"), kLargestNavdataFile).value_or("");
  for (const std::string_view line : SplitLines(navaids)) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (EqualsIgnoringCase(Field(words, 0), ";AIRAC")) return AdoptAiracLine(words);
  }
}

}  // namespace k40::deck
