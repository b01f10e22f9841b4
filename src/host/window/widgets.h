// What the window says for itself, in Dear ImGui.
#pragma once

#include <optional>

#include "host/simulator.h"

namespace k40::sim {

inline constexpr int kBarHeight = 36;

struct BarClicks {
  std::optional<int> view;
  bool pause = false;
  bool help = false;
};

void StyleWidgets();
// The tabs, the pause and rate buttons and the help button along the top.
BarClicks DrawBar(Simulator& simulator, int shown_view);
// The modules' tips and the window's own notices, along the bottom.
// `cramped`: the whole flight deck is shown too small to be read.
void DrawNotices(Simulator& simulator, bool enlarged, bool cramped);
void DrawHelp();
// A gauge's tip beside the pointer, which is in the window's pixels.
void DrawTooltip(const std::string& text, Point pointer);

}  // namespace k40::sim
