#include "displays/instruments/crew_alerts.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void EvaluateEicasAlerts() {
  // PENDING
}

void CountUnrecalledEicasMessages() {
  // PENDING
}

bool IsEicasPosted(std::string_view text) {
  // PENDING
  return {};
}

}  // namespace k40::deck
