#include "host/window/typing.h"

#include <utility>

namespace k40::sim {
namespace {

// Shift is left out: the CDU would ignore the capitals that are typed with it.
constexpr std::pair<SDL_Keycode, int> kOtherKeys[] = {
    {SDLK_PERIOD, '.'},
    {SDLK_KP_PERIOD, '.'},
    {SDLK_SLASH, '/'},
    {SDLK_KP_DIVIDE, '/'},
    {SDLK_SPACE, ' '},
    {SDLK_KP_0, '0'},
    {SDLK_LEFT, pc_key::kLeft},
    {SDLK_UP, pc_key::kUp},
    {SDLK_RIGHT, pc_key::kRight},
    {SDLK_DOWN, pc_key::kDown},
    {SDLK_BACKSPACE, pc_key::kBackspace},
    {SDLK_RETURN, pc_key::kEnter},
    {SDLK_KP_ENTER, pc_key::kEnter},
    {SDLK_LCTRL, pc_key::kControl},
    {SDLK_RCTRL, pc_key::kControl},
    {SDLK_LALT, pc_key::kAlt},
    {SDLK_ESCAPE, pc_key::kEscape},
};

std::optional<int> PcKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  for (const auto& [code, pc_key] : kOtherKeys) {
    if (code == key) return pc_key;
  }
  return std::nullopt;
}

}  // namespace

void Typing::OnKey(SDL_Keycode key, bool down) {
  if (const std::optional<int> pc_key = PcKeyOf(key)) waiting_.push_back({*pc_key, down});
}

// In one tick no key moves twice, and only one goes down.
void Typing::BeforeTick() {
  KeysDown moved;
  while (!waiting_.empty() && !moved[waiting_.front().key]) {
    const Stroke stroke = waiting_.front();
    waiting_.pop_front();
    keyboard_.SetKey(stroke.key, stroke.down);
    if (stroke.down) return;
    moved.set(stroke.key);
  }
}

}  // namespace k40::sim
