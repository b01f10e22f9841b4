#pragma once

#include <SDL.h>

#include <deque>

#include "host/services/pc_keyboard.h"

namespace k40::sim {

// Hands the keys to the modules, which look only once a tick at what is down, so that none is lost or out of order.
class Typing {
 public:
  explicit Typing(PcKeyboard& keyboard) : keyboard_(keyboard) {}

  void OnKey(SDL_Keycode key, bool down);
  void BeforeTick();

 private:
  struct Stroke {
    int key;
    bool down;
  };

  PcKeyboard& keyboard_;
  std::deque<Stroke> waiting_;
};

}  // namespace k40::sim
