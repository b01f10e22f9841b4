#pragma once

#include <SDL.h>

#include <set>
#include <span>

#include "host/simulator.h"

namespace k40::sim {

struct KeyHelp {
  const char* keys;
  const char* does;
};

// Flies the aircraft from the keyboard.
class FlightKeys {
 public:
  explicit FlightKeys(Simulator& simulator) : simulator_(simulator) {}

  static std::span<const KeyHelp> Help();

  void OnKeyDown(SDL_Keycode key, bool shift);
  void OnKeyUp(SDL_Keycode key) { held_.erase(key); }
  void BeforeTick();

 private:
  // A key that was tapped since the last tick counts too.
  bool IsDown(SDL_Keycode key) const { return held_.contains(key) || tapped_.contains(key); }
  void Steer(ControlAxis& axis, SDL_Keycode less, SDL_Keycode more);

  Simulator& simulator_;
  std::set<SDL_Keycode> held_;
  std::set<SDL_Keycode> tapped_;
  std::set<const ControlAxis*> steered_;  // by the keys, and not yet back at the centre
};

}  // namespace k40::sim
