#pragma once

#include <array>

namespace k40::deck {

// Columns 0 to 9 come from the variant's file. 10 and 11 are a tailwind (kt) and its weight correction (lb), 12 and 13
// a temperature (degrees C) and its weight correction.
using AirportAnalysisRow = std::array<double, 14>;

inline constexpr int kMaxAirportAnalysisRows = 108;

struct AirportAnalysis {
  std::array<AirportAnalysisRow, kMaxAirportAnalysisRows + 1> airport_analysis_table{};  // the file starts at row 1
  int airport_analysis_rows = 0;                                                         // lines read
};
inline AirportAnalysis airport_analysis;

// Replaces the table by that of the variant as it is known now.
void LoadAirportAnalysis();

}  // namespace k40::deck
