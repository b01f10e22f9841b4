#include "displays/instruments/crew_alerts.h"

#include <algorithm>

#include "displays/instruments/state.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void EvaluateEicasAlerts() {
  // PENDING
}

void CountUnrecalledEicasMessages() {
  const auto shown = [](const std::vector<EicasMessage>& list) {
    return static_cast<int>(std::ranges::count(list, false, &EicasMessage::cancelled));
  };
  crew_alerts.shown_caution_count = shown(crew_alerts.eicas_cautions);
  crew_alerts.shown_advisory_count = shown(crew_alerts.eicas_advisories);
}

bool IsEicasPosted(std::string_view text) {
  // PENDING
  return {};
}

}  // namespace k40::deck
