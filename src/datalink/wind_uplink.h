#pragma once

#include "support/side.h"

namespace k40::deck {

// Requests the winds along the modified route; false when the weather files are missing or unusable.
bool UplinkRouteWinds(Side side);

// Loads the uplinked winds into the legs and tells that CDU how old they are.
void CheckWindDataAge(Side side);

// Fills the descent forecast; false when the weather files are missing.
bool UplinkDescentWinds();

}  // namespace k40::deck
