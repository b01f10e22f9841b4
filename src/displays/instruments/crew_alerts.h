#pragma once

#include <string_view>

namespace k40::deck {

// One pass over the catalogue: adds at most one message and removes at most one.
void EvaluateEicasAlerts();

// Brings the shown counts up to date after cancelled flags have changed.
void CountUnrecalledEicasMessages();

// Whether the message stands in its list, cancelled or not: `IsEicasPosted("DOORS MANUAL")`.
bool IsEicasPosted(std::string_view text);

}  // namespace k40::deck
