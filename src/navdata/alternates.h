#pragma once

#include <array>
#include <string_view>

#include "navdata/records.h"

namespace k40::deck {

inline constexpr int kAlternateCount = 4;
inline constexpr int kAltnListRowCount = 20;

// Both tables go by the number that the pages show: entry 0 stays empty.
struct Alternates {
  std::array<AlternateEntry, kAlternateCount + 1> alternate_list;    // ALTN 1 to 4
  std::array<AlternateEntry, kAltnListRowCount + 1> altn_list_rows;  // the ALTN LIST page
};
inline Alternates alternates;

// Lets nearer suitable airports push out the alternates that the crew did not enter.
void BuildAlternateList();

// Makes an airport the crew's alternate 1 to 4; false when it is not in the database.
bool EnterAlternate(int number, std::string_view ident);

// Fills the ALTN LIST page with the nearest airports, and empties it.
void RefreshAlternateList();
void ClearAlternatePageList();

}  // namespace k40::deck
