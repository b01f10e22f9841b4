#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cdu/state.h"
#include "common/messages.h"
#include "support/units.h"

// Reading the scratchpad. An accepted entry empties it; a rejected one stays there, and a message tells why.

namespace k40::deck {

void RejectEntry(const Cdu& cdu, Message help, std::string_view title = "INVALID ENTRY");

// Whether DEL was pressed; if so the request is used up. Cdu::DeleteRequested leaves it standing.
bool TakeDelete(Cdu& cdu);

// Each accepts the number that the entry begins with (0 if with none) when it lies within low..high, both included,
// and otherwise rejects the entry with `help`.
std::optional<double> TakeNumber(Cdu& cdu, double low, double high, Message help);
std::optional<int> TakeInt(Cdu& cdu, int low, int high, Message help);
std::optional<int> TakeAltitude(Cdu& cdu, int low_ft, int high_ft, Message help);  // read by AltitudeFromEntry

// Feet. "FL350", "350" and "35000" are all the same: a number below 1000 is a flight level.
int AltitudeFromEntry(std::string_view entry);

// Weights are typed in thousands of the configured unit.
double PoundsFromEntry(double thousands, double pounds_per_kilogram = kPoundsPerKilogram);

// An entry such as "250/10000", "/10000" or "250", parted at its first slash.
struct SlashEntry {
  std::string left;
  std::string right;
  bool has_slash = false;
};
SlashEntry SplitAtSlash(std::string_view entry);

}  // namespace k40::deck
