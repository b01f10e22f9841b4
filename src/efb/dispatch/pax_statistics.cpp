/*
 * Searches a comma-separated statistics table in a single pass for the load factor and payload
 * that fit a flight best. Each line is parsed into a row, weighed against what earlier rows have
 * given, and dropped. The order of the rows therefore matters: general rows have to come before
 * those of single routes. The mean for the destination and the seasonal corrections are gathered
 * on the way and applied only at the end.
 */
#include "efb/dispatch/pax_statistics.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::string_view kAll = "ALL";
// With fewer rows to the destination, their mean is not used.
constexpr int kLeastRowsForMean = 5;
constexpr std::string_view kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct Region {
  std::string_view name;
  std::string_view first_letters;  // of its airports

  // Goes by the first letter of the airport code: EHAM starts with E and belongs to Europe. An
  // empty code belongs to no region.
  bool Holds(std::string_view airport) const {
    return !airport.empty() && Contains(first_letters, airport.substr(0, 1));
  }
};

constexpr Region kRegions[] = {
    {"Africa", "FGH"},       {"Asia Pacific", "PANRVWYZ"}, {"Europe", "BELU"},
    {"Latin America", "ST"}, {"Middle East", "DO"},        {"North America", "KCM"},
};

// Null for a name outside the table, ALL included; callers use this to tell regional rows from the
// others.
const Region* RegionNamed(std::string_view name) {
  const Region* region = std::ranges::find(kRegions, name, &Region::name);
  return region != std::end(kRegions) ? region : nullptr;
}

// The views point into the table's text, so a row must not outlive it. The correction period is a
// string of its own because changing its case makes new text.
struct PaxRow {
  double payload_lb;
  double load_factor;
  std::string_view region;
  std::string_view carrier;
  std::string_view origin;
  std::string_view destination;
  std::string_view month;
  std::string_view correction_kind;
  std::string correction_period;
  double correction;  // percentage points
};

PaxRow ParsePaxRow(std::string_view line) {
  std::vector<std::string_view> fields = Split(line, ',');
  // The line "a,b,c" therefore yields a and b. The check is needed because pop_back on an empty
  // vector is undefined.
  if (!fields.empty()) fields.pop_back();  // only a field that a comma ends counts
  // Months run from 1 to 12, so 1 gives JAN; any other number leaves the month empty.
  const int month = LeadingInt(Field(fields, 12));
  return {
      .payload_lb = LeadingNumber(Field(fields, 0)),
      .load_factor = LeadingNumber(Field(fields, 3)),
      .region = Field(fields, 5),
      .carrier = Field(fields, 6),
      .origin = Field(fields, 7),
      .destination = Field(fields, 9),
      .month = month >= 1 && month <= Count(kMonthNames) ? kMonthNames[month - 1] : "",
      .correction_kind = Field(fields, 14),
      .correction_period = ToUpper(Field(fields, 16)),
      .correction = LeadingNumber(Field(fields, 17)),
  };
}

class PaxSearch {
 public:
  // Keeps a reference, so the query must outlive the search.
  explicit PaxSearch(const PaxQuery& query) : query_(query) {}

  void Read(PaxRow row) {
    // Comes before the check of the load factor, because a row may carry a correction without a
    // load factor.
    ReadCorrection(row);
    if (row.load_factor <= 0) return;
    // Counts rows from any origin, before the candidate test, so that the mean rests on all
    // traffic to the destination.
    if (row.destination == query_.destination) {
      destination_sum_ += row.load_factor;
      ++destination_rows_;
    }
    if (!IsCandidate(row)) return;
    if (!carrier_found_) ReadGeneralRow(row);
    // Once a candidate names a real origin, the general part is over and IsCandidate lets only our
    // own route through.
    among_routes_ = !row.origin.empty() && row.origin != kAll;
    if (IsOurRoute(row)) ReadRouteRow(row);
  }

  PaxFigures Result() const {
    PaxFigures figures = best_;
    // The mean replaces the load factor only; payload and source stay those of the best general
    // row.
    if (!route_found_ && destination_rows_ >= kLeastRowsForMean) {
      figures.load_factor = destination_sum_ / destination_rows_;
    }
    // Corrections are percentage points, not factors: 80 with -2 for the day and +3 for the month
    // gives 81.
    figures.load_factor += day_correction_ + month_correction_;
    return figures;
  }

 private:
  bool IsOurRoute(const PaxRow& row) const {
    return row.origin == query_.origin && row.destination == query_.destination;
  }
  // Without the check for empty, a query with no airline would match rows that name none.
  bool IsOurAirline(const PaxRow& row) const { return !row.carrier.empty() && row.carrier == query_.carrier; }

  bool IsCandidate(const PaxRow& row) const {
    if (IsOurRoute(row)) return true;
    if (among_routes_) return false;
    return (best_.carrier.empty() && row.carrier == kAll) || RegionNamed(row.region) || IsOurAirline(row);
  }

  void ReadCorrection(const PaxRow& row) {
    // Zero means that the row brings no correction; it must not wipe out one found earlier.
    if (row.correction == 0) return;
    if (row.correction_kind == "Day Of Week" && row.correction_period == query_.weekday) {
      day_correction_ = row.correction;
    }
    if (row.correction_kind == "Month" && row.correction_period == query_.month) month_correction_ = row.correction;
  }

  void ReadGeneralRow(PaxRow& row) {
    if (const Region* region = RegionNamed(row.region)) {
      // Both ends must lie in the region: EHAM to LFPG takes Europe's figure, EHAM to KJFK leaves
      // the load factor as it was.
      if (region->Holds(query_.origin) && region->Holds(query_.destination)) best_.load_factor = row.load_factor;
      if (row.payload_lb <= 0) return;
      row.payload_lb += query_.payload_offset_lb;
      best_.payload_lb = row.payload_lb;
      return;
    }
    if (IsOurAirline(row)) CreditSource(row);
    const bool applies = IsOurAirline(row) || (row.carrier == kAll && row.region == kAll);
    if (applies && row.origin == kAll && row.destination == kAll) {
      best_.load_factor = row.load_factor;
      best_.payload_lb = row.payload_lb;
    }
  }

  // Later rows win until the airline's or this month's is found; then only the airline's, until its row for this month.
  void ReadRouteRow(const PaxRow& row) {
    const bool is_same_carrier = row.carrier == query_.carrier;
    // Two bools added up, 0 to 2. Say another airline's row for this month comes first: it is
    // taken and makes the count 1. Our airline's first row is then still taken, and so is its
    // later row for this month, which makes the count 2 and ends the search.
    const int found = carrier_found_ + month_found_;
    if (found == 0 || (found == 1 && is_same_carrier)) {
      if (row.payload_lb > 0) best_.payload_lb = row.payload_lb + query_.payload_offset_lb;
      best_.load_factor = row.load_factor;
      CreditSource(row);
    }
    if (is_same_carrier && !carrier_found_) {
      carrier_found_ = true;
      // The month found so far came from another airline's row. This must happen before the month
      // check below, which sets it again if this row is for this month.
      month_found_ = false;
    }
    if (row.month == query_.local_month) {
      month_correction_ = 0;  // the season is in the figure already
      month_found_ = true;
    }
    route_found_ = true;
  }

  void CreditSource(const PaxRow& row) {
    // Copies the views into strings, so the result stays valid after the table's text is gone.
    best_.carrier = row.carrier;
    best_.region = row.region;
  }

  const PaxQuery& query_;
  PaxFigures best_;
  bool among_routes_ = false;  // past the general rows
  bool route_found_ = false;
  bool carrier_found_ = false;
  bool month_found_ = false;
  double destination_sum_ = 0;
  int destination_rows_ = 0;
  double day_correction_ = 0;
  double month_correction_ = 0;
};

}  // namespace

// A table without a usable row or correction gives zeros and empty names.
PaxFigures FindPaxFigures(std::string_view table, const PaxQuery& query) {
  PaxSearch search(query);
  for (const std::string_view line : SplitLines(table)) search.Read(ParsePaxRow(line));
  return search.Result();
}

}  // namespace k40::deck
