/*
 * Turns scratchpad text into checked values. The functions that take a number parse it first and
 * then share one range check, which empties the scratchpad on success and otherwise posts a
 * message and leaves the text for correction.
 */
#include "cdu/toolkit/entries.h"

#include "common/config.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr int kLowestEntryInFeet = 1000;

template <typename Number>
std::optional<Number> AcceptWithin(Cdu& cdu, Number value, Number low, Number high, Message help) {
  if (value < low || value > high) {
    RejectEntry(cdu, help);
    return std::nullopt;
  }
  cdu.ClearEntry();
  return value;
}

}  // namespace

void RejectEntry(const Cdu& cdu, Message help, std::string_view title) { PostFmcMessage(cdu.side, help, title); }

bool TakeDelete(Cdu& cdu) {
  if (!cdu.DeleteRequested()) return false;
  cdu.ClearMessage();
  return true;
}

std::optional<double> TakeNumber(Cdu& cdu, double low, double high, Message help) {
  return AcceptWithin(cdu, LeadingNumber(cdu.scratchpad), low, high, help);
}

std::optional<int> TakeInt(Cdu& cdu, int low, int high, Message help) {
  // Truncation comes before the range check, so 9000.7 passes a limit of 9000.
  return AcceptWithin(cdu, Truncate(LeadingNumber(cdu.scratchpad)), low, high, help);
}

std::optional<int> TakeAltitude(Cdu& cdu, int low_ft, int high_ft, Message help) {
  return AcceptWithin(cdu, AltitudeFromEntry(cdu.scratchpad), low_ft, high_ft, help);
}

int AltitudeFromEntry(std::string_view entry) {
  if (entry.starts_with("FL")) entry.remove_prefix(2);
  const int number = Truncate(LeadingNumber(entry));
  // 350 becomes 35000, while 1000 stays as it is. 0 and negative numbers are not scaled, so
  // TakeAltitude checks them unchanged.
  return number > 0 && number < kLowestEntryInFeet ? number * 100 : number;
}

double PoundsFromEntry(double thousands, double pounds_per_kilogram) {
  return thousands * 1000 * (UsesKilograms() ? pounds_per_kilogram : 1);
}

SlashEntry SplitAtSlash(std::string_view entry) {
  const std::size_t slash = entry.find('/');
  // Without a slash the whole entry is the left part. In "250/10000" the slash is at index 3,
  // which gives "250" and "10000"; a second slash would stay in the right part.
  if (slash == entry.npos) return {std::string(entry), "", false};
  return {Slice(entry, 0, slash), Slice(entry, slash + 1), true};
}

}  // namespace k40::deck
