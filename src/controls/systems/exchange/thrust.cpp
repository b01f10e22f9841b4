#include <optional>
#include <utility>

#include "cdu/performance_state.h"
#include "common/readings.h"
#include "controls/state/engines.h"
#include "controls/systems/exchange/exchange.h"
#include "efb/state.h"
#include "interface/engines.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The takeoff derate and the assumed temperature as this module last published them. The second module cancels them
// (TO/GA after takeoff, a go-around, the end of a climb derate) so that full thrust is set: an entry that the crew has
// not changed since it was published is taken back, and not published again over the cancellation.
struct PublishedTakeoffEntries {
  std::optional<int> takeoff_derate;
  std::optional<int> sel_temp;
};
PublishedTakeoffEntries published;
[[maybe_unused]] const bool kept = start_values.Keep(published);

void ExchangeEntry(const NamedVariable& variable, int& entry, std::optional<int>& last_published) {
  if (last_published == entry) {
    entry = ReadNamedInt(variable);
  } else {
    WriteNamed(variable, entry);
  }
  last_published = entry;
}

// A choice on the CDU wins once; after that the second module's value is followed.
template <typename Choice>
void ExchangeChoice(const NamedVariable& variable, Choice& choice, bool& changed) {
  if (std::exchange(changed, false)) {
    WriteNamed(variable, static_cast<int>(choice));
  } else {
    choice = static_cast<Choice>(ReadNamedInt(variable));
  }
}

}  // namespace

void ExchangeThrustRating() {
  ExchangeChoice(kThrustLimit, thrust_lim.thrust_rating, thrust_lim.thrust_rating_changed);
}

void ExchangeThrustSettings() {
  ExchangeEntry(kFmcFlexTemperature, takeoff_ref.sel_temp, published.sel_temp);
  ExchangeEntry(kFmcToDerate, thrust_lim.takeoff_derate, published.takeoff_derate);
  ExchangeChoice(kFmcClbDerate, thrust_lim.climb_derate, thrust_lim.climb_derate_changed);
  thrust_marks.fadec_green_line = ReadNamed(kFadecGreenLine);
  thrust_marks.fadec_amber_line = ReadNamed(kFadecAmberLine);
}

void ExchangeFlightBagThrust() {
  const std::string& rating = efb_takeoff.efb_to_result_thrust;
  efb_takeoff.efb_to_thrust_ref = ReadNamed(kEfbThrustRef);
  WriteNamed(kEfbFlexTemp, efb_takeoff.efb_to_sel_temp);
  WriteNamed(kEfbToThrust, rating == "TO2" ? 2 : rating == "TO1" ? 1 : 0);
}

}  // namespace k40::deck
