#pragma once

namespace k40::deck {

// The vertical half of a guidance pass: the phase, the descent path and the speed target.
void UpdateVerticalGuidance();

}  // namespace k40::deck
