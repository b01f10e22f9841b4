#pragma once

#include "cdu/state.h"

namespace k40::deck {

// ENTER on the PC keyboard while the focus is on a key of the key bar.
void EnterOnKeyBar(Cdu& cdu);

}  // namespace k40::deck
