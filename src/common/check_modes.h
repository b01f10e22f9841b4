#pragma once

namespace k40::deck {

// Checks of the module's own rules, for tests: each is on when K40_CHECKS names it ("K40_CHECKS=shared-route,give-way")
// as the module is loaded. Off, a check costs the test of a flag.
struct CheckModes {
  // Where a PFD map would replay the route that the other side drew, it draws the route afresh too, and a difference
  // between the two is a fault: something that the drawing reads is missing from what the replay is kept by.
  bool shared_route = false;
  // Every give-way of a render pass lets in an entry, as though a thread had waited, that moves what a real entry may
  // move meanwhile: a reference into the state kept across a give-way then reads storage that is freed.
  bool give_way = false;
};

CheckModes CheckModesOfEnvironment();

inline CheckModes check_modes = CheckModesOfEnvironment();

}  // namespace k40::deck
