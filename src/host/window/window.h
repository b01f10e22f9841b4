#pragma once

#include <string>

#include "host/fly_in_window.h"
#include "host/simulator.h"
#include "host/window/flight_keys.h"
#include "host/window/stage.h"
#include "host/window/typing.h"

namespace k40::sim {

// The flight deck on the desktop. The simulator's modules must be loaded, and stay so while this lives.
class Window {
 public:
  explicit Window(Simulator& simulator);

  // Once between two ticks, an eighteenth of a real second apart at any rate of time.
  void TakeInput();
  void Draw();

  bool IsClosed() const { return closed_; }
  bool IsPausedByUser() const { return paused_by_user_; }
  const Stage& stage() const { return stage_; }
  // The tip of the box under the pointer, once the pointer has rested there a moment.
  bool IsTooltipShown() const;
  const std::string& tooltip() const { return tooltip_; }

 private:
  void OnEvent(const SDL_Event& event);
  void OnMouseDown(const SDL_MouseButtonEvent& click);
  void OnKeyDown(const SDL_Keysym& key);
  bool ObeyWindowKey(SDL_Keycode key);
  void TogglePause();

  Simulator& simulator_;
  Screen screen_;
  Stage stage_;
  FlightKeys flight_keys_;
  Typing typing_;
  bool help_shown_ = false;
  std::string tooltip_;  // under the pointer
  double tooltip_rested_seconds_ = 0;
  bool paused_by_user_ = false;
  bool closed_ = false;
};

}  // namespace k40::sim
