#pragma once

namespace k40::deck {

// The three positions of the demand pump, anti-ice and seat-belt selectors.
enum class Selector { Off = 0, Auto = 1, On = 2 };

}  // namespace k40::deck
