/*
 * Accepts one input record and leaves all state as it was.
 */
#include "displays/units/clicks/external_input.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ProcessExternalInput(const CduEventData& event) {
  // PENDING
}

}  // namespace k40::deck
