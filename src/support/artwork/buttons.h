// Push buttons, keys, lamps and guards.
#pragma once

#include <string_view>

#include "support/artwork/plates.h"

namespace k40::artwork {

// A word that can light. A dark one is not drawn at all, so the texts of a picture are the lit ones.
struct Legend {
  std::string_view text{};
  bool lit = false;
  Color color = kWhiteLight;
};

// In place of a word: the flow bar of a valve button.
inline constexpr std::string_view kFlowBar = "=";

// A square button with a legend in each half. One that is out stands higher than one that is pushed.
void DrawLitButton(Canvas& canvas, Rect box, const Legend& upper, const Legend& lower = {}, bool pushed = true);
// A lamp that cannot be pressed.
void DrawLamp(Canvas& canvas, Rect box, const Legend& legend);
// A small bar that lights green.
void DrawLightBar(Canvas& canvas, Rect box, bool lit);

// A key with its name on it, as large as fits unless `text_size` is given.
void DrawKey(Canvas& canvas, Rect box, std::string_view text, double text_size = 0);
// A key with a light bar under its name, as large as fits unless `text_size` is given.
void DrawModeKey(Canvas& canvas, Rect box, std::string_view text, bool lit, double text_size = 0);
// The largest size at which the name fits on such a key.
double ModeKeyTextSize(Rect box, std::string_view text);
void DrawRoundButton(Canvas& canvas, Point centre, double radius, std::string_view text = {});
// Pulled down, it uncovers a striped warning.
void DrawDisengageBar(Canvas& canvas, Rect slot, bool pulled);

inline constexpr Color kRedGuard{214, 44, 36};
inline constexpr Color kClearGuard{196, 214, 228};
inline constexpr Color kBlackGuard{30, 31, 34};

// Drawn after the control in `box`. Closed, it is a tinted lid over it; open, it stands up from its hinge above.
void DrawGuard(Canvas& canvas, Rect box, Color color, bool open);

}  // namespace k40::artwork
