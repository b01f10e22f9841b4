#pragma once

#include <bitset>
#include <optional>

#include "platform/host.h"

namespace k40 {

// Capitals, the digits of the main row, '.', '/' and ' ' stand for themselves; the other keys follow.
namespace pc_key {
inline constexpr int kLeft = 1;
inline constexpr int kUp = 2;
inline constexpr int kRight = 3;
inline constexpr int kDown = 4;
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
}  // namespace pc_key

using KeysDown = std::bitset<128>;

class Keyboard {
 public:
  // Nothing while the simulator's window is not in front.
  virtual std::optional<KeysDown> Read() = 0;
  // While a module captures the keyboard, the simulator's own key commands are off.
  virtual void SetCapture(bool captured) = 0;

 protected:
  ~Keyboard() = default;
};

}  // namespace k40
