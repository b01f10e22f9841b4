#pragma once

#include "cdu/state.h"

namespace k40::deck {

// The INIT REF key: shows the page that suits the state of the flight.
void SelectInitRefPage(Cdu& cdu);

}  // namespace k40::deck
