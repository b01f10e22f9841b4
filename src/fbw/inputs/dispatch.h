#pragma once

#include "platform/connection.h"

namespace k40::fbw {

// Takes every message of the connection to the simulator.
void DispatchFlightControlEvents(const SimMessage& message);

}  // namespace k40::fbw
