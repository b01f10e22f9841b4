#include "datalink/reminders.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ResetCrewReminders() {
  // PENDING
}

void UpdateCrewReminders() {
  // PENDING
}

}  // namespace k40::deck
