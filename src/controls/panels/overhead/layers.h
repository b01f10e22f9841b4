// The overhead panel is built up in layers. Each adds its pictures and its click boxes to the gauge.
#pragma once

#include <functional>

#include "controls/actions/switches.h"
#include "platform/gauge.h"
#include "support/artwork/artwork.h"

namespace k40::deck::overhead {

inline constexpr Size kPanelSize{2064, 2158};
inline constexpr double kButtonSize = 60;
inline constexpr double kLabelSize = 16;

void AddPlates(Gauge& gauge);
void AddButtons(Gauge& gauge);
void AddSelectors(Gauge& gauge);
void AddFittings(Gauge& gauge);

void AddPicture(Gauge& gauge, std::function<void(Canvas&)> paint);
void AddClickBox(Gauge& gauge, Rect box, MouseFlags mask, SwitchPosition position);

// White, or glowing while the panel lights are on.
Color LetteringColor();
void DrawLettering(Canvas& canvas, std::string_view text, Point centre, double size = kLabelSize);

// The legend of a lamp, which the lamp test lights whatever its state.
artwork::Legend Lamp(std::string_view text, bool lit, Color color = artwork::kAmberLight);

}  // namespace k40::deck::overhead
