// What the window says for itself, in Dear ImGui.
#pragma once

#include <algorithm>
#include <optional>

#include "host/simulator.h"

namespace k40::sim {

inline constexpr int kBarHeight = 36;
// The notices have a line of their own along the bottom, so that they never hide a control.
inline constexpr int kNoticeHeight = 26;

// Where the tabs are drawn: between the bar and the notices' line.
inline Rect StageRoom(Size window) {
  return {0, kBarHeight, window.width, std::max(window.height - kBarHeight - kNoticeHeight, 1)};
}

struct BarClicks {
  std::optional<int> view;
  bool pause = false;
  bool help = false;
};

void StyleWidgets();
// The tabs, the pause and rate buttons and the help button along the top.
BarClicks DrawBar(Simulator& simulator, int shown_view);
// The modules' tips and the window's own notices, one after the other in the line along the bottom.
// `small_screen_hint`: how to read a view that is shown too small to be read; null when it can be read.
void DrawNotices(Simulator& simulator, bool enlarged, const char* small_screen_hint);
void DrawHelp();
// A gauge's tip beside the pointer, which is in the window's pixels.
void DrawTooltip(const std::string& text, Point pointer);

}  // namespace k40::sim
