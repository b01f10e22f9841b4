// The mode control panel is a face with its controls, over which its windows and lights are shown.
#pragma once

#include <vector>

#include "platform/gauge.h"

namespace k40::fbw {

// The strip to the right of the plate carries the autoflight's diagnostics.
inline constexpr Size kMcpSize{1200, 202};

void DrawMcpFace(Canvas& canvas);
std::vector<MouseRect> McpMouseRects();

struct McpElement {
  Element element;
  bool (*shown)();  // while the panel is powered
};

// The bars of the mode keys and the levers of the switches.
std::vector<McpElement> McpLights();
// The windows with their labels, and the diagnostics.
std::vector<McpElement> McpTexts();
// The windows show the overhead panel's light test as it stood when the panel's pass began.
void ReadMcpLightTest();

}  // namespace k40::fbw
