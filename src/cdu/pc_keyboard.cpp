/*
 * Feeds newly pressed PC keys to the CDU that holds the keyboard: characters go into its
 * scratchpad, arrows and ENTER into a queue of two commands. A poll compares the reading with the
 * previous one, so a held key counts once. Both sides share one key state and one queue, and a
 * release resets them, so commands typed for one CDU do not reach the other.
 */
#include "cdu/pc_keyboard.h"

#include <string_view>
#include <utility>

#include "cdu/cdu.h"
#include "cdu/state.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

using enum CduNavCommand;

// Keys that go down in the same poll are typed in this order.
constexpr std::string_view kTypedCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./ ";

// Of several in the same poll, the last listed counts.
constexpr std::pair<int, CduNavCommand> kCommandKeys[] = {
    {pc_key::kLeft, Left}, {pc_key::kUp, Up}, {pc_key::kRight, Right}, {pc_key::kDown, Down}, {pc_key::kEnter, Enter},
};

struct PcKeyboard {
  KeysDown kbd_prev_key_state;
  CduNavCommand cdu_nav_command = NoCommand;
  CduNavCommand cdu_nav_command_next = NoCommand;  // a third command replaces this one
};
PcKeyboard pc_keyboard;
[[maybe_unused]] const bool kept = start_values.Keep(pc_keyboard);

Cdu* CapturingCdu() {
  for (const Side side : kSides) {
    if (cdus[side].keyboard_capture) return &cdus[side];
  }
  return nullptr;
}

void TypeInto(std::string& entry, const KeysDown& pressed) {
  for (const char character : kTypedCharacters) {
    if (pressed[character]) entry += character;
  }
  // Comes after the characters, so Backspace in the same poll removes the last one just typed.
  if (pressed[pc_key::kBackspace] && !entry.empty()) entry.pop_back();
}

void QueueCommand(const KeysDown& pressed) {
  // The slot is chosen once for the poll, so keys that go down together share it: Left and Enter
  // on an empty queue leave just Enter, with the second slot still free.
  CduNavCommand& slot =
      pc_keyboard.cdu_nav_command == NoCommand ? pc_keyboard.cdu_nav_command : pc_keyboard.cdu_nav_command_next;
  for (const auto& [key, command] : kCommandKeys) {
    if (pressed[key]) slot = command;
  }
}

}  // namespace

void PollKeyboardEntry() {
  Cdu* cdu = CapturingCdu();
  if (!cdu) return;
  const std::optional<KeysDown> down = host->keyboard->Read();
  if (!down) return;

  // The reading is stored before the modifier test. A letter pressed with Shift is thus known as
  // held, and letting go of Shift first does not type it.
  const KeysDown pressed = *down & ~std::exchange(pc_keyboard.kbd_prev_key_state, *down);
  if ((*down)[pc_key::kShift] || (*down)[pc_key::kControl] || (*down)[pc_key::kAlt]) return;
  TypeInto(cdu->scratchpad, pressed);
  QueueCommand(pressed);
}

void ToggleCduKeyboardCapture(Side side) {
  // Read before the release, which clears the flag.
  const bool had_it = cdus[side].keyboard_capture;
  ReleaseKeyboardDevice();
  if (had_it) return;
  cdus[side].keyboard_capture = true;
  host->keyboard->SetCapture(true);
  PrimeCduPageKey(side);
}

void ReleaseKeyboardDevice() {
  Cdu* cdu = CapturingCdu();
  if (!cdu) return;
  cdu->keyboard_capture = false;
  cdu->focus_key = CduKeyCode::None;
  pc_keyboard = {};
  host->keyboard->SetCapture(false);
}

bool HasCduNavCommand() { return pc_keyboard.cdu_nav_command != CduNavCommand::NoCommand; }

CduNavCommand TakeCduNavCommand() {
  // The inner exchange empties the second slot and moves its command up to the first, whose old
  // one is returned.
  return std::exchange(pc_keyboard.cdu_nav_command, std::exchange(pc_keyboard.cdu_nav_command_next, NoCommand));
}

}  // namespace k40::deck
