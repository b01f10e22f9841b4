#pragma once

#include "cdu/toolkit/focus.h"

namespace k40::deck {

// How the keyboard focus moves on the RTE page that this CDU shows.
FocusRules RteFocusRules(const Cdu& cdu);

}  // namespace k40::deck
