// Plates, their lettering, and the colours of all panels.
#pragma once

#include <string_view>

#include "support/canvas.h"

namespace k40::artwork {

inline constexpr Color kFrame{24, 26, 29};  // what shows between the plates
inline constexpr Color kPlate{92, 99, 107};
inline constexpr Color kLettering{236, 238, 240};
inline constexpr Color kLitLettering{255, 226, 160};
inline constexpr Color kShadow{0, 0, 0, 90};
inline constexpr Color kHighlight{255, 255, 255, 46};

inline constexpr Color kWhiteLight{250, 250, 244};
inline constexpr Color kAmberLight{255, 176, 32};
inline constexpr Color kGreenLight{72, 240, 110};
inline constexpr Color kRedLight{255, 64, 48};

// Lighter at the top, as anything is that stands proud of the panel.
constexpr Brush Shaded(Color color, double depth = 0.15) {
  return {color.Scaled(1 + depth), Pattern::Gradient, color.Scaled(1 - depth)};
}

// A grey plate, with a screw in each corner unless `screw_radius` is 0.
void DrawPlate(Canvas& canvas, Rect box, double screw_radius = 0);
// A darker field let into a plate, to group its controls.
void DrawRecess(Canvas& canvas, Rect box);
void DrawScrew(Canvas& canvas, Point centre, double radius);
// The black glass of a digital window.
void DrawWindow(Canvas& canvas, Rect box);

// Lettering centred on a point; it may have several lines.
void DrawLabel(Canvas& canvas, std::string_view text, Point centre, double size, Color color = kLettering);
// About how wide the longest line of a label is.
double LabelWidth(std::string_view text, double size);
// A title in a line that spans the controls it names, `width` wide.
void DrawBracket(Canvas& canvas, std::string_view text, Point centre, double width, double size,
                 Color color = kLettering);

// A groove that parts two groups of controls.
void DrawSeam(Canvas& canvas, Point from, Point to);
// The sign of `way`, to show which way a control increases.
void DrawPlusOrMinus(Canvas& canvas, Point centre, double radius, int way);

}  // namespace k40::artwork
