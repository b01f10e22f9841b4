#pragma once

#include <string>
#include <string_view>

namespace k40::deck {

struct PaxQuery {
  std::string origin;
  std::string destination;
  std::string carrier;      // the airline code; may be empty
  std::string weekday;      // "SUN"
  std::string month;        // "JAN", for the seasonal correction
  std::string local_month;  // for the rows of the route itself
  int payload_offset_lb = 0;
};

struct PaxFigures {
  double load_factor = 0;  // percent, corrected for the weekday and the month
  double payload_lb = 0;
  std::string carrier;  // whose figures these are
  std::string region;
};

// The best figures in a statistics table: those of the route, else the mean to its destination, else those of the
// airline, the region or everybody. The table runs from the general to the particular.
PaxFigures FindPaxFigures(std::string_view table, const PaxQuery& query);

}  // namespace k40::deck
