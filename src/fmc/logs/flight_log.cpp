#include "fmc/logs/flight_log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void WriteFlightLog(LogEvent event) {
  // PENDING
}

}  // namespace k40::deck
