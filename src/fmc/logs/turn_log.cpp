#include "fmc/logs/turn_log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void LogWaypointTurn() {
  // PENDING
}

}  // namespace k40::deck
