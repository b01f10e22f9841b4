#pragma once

namespace k40::deck {

// Measures the active leg and works out fms_heading, the heading that tracks it.
void SteerAlongActiveLeg();

}  // namespace k40::deck
