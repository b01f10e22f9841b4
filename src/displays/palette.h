#pragma once

#include <algorithm>

#include "common/config.h"
#include "support/canvas.h"

namespace k40::deck {

// The colours at full intensity, for the few drawings that ignore the brightness setting.
namespace nominal {
inline constexpr Color kWhite{222, 230, 233};
inline constexpr Color kAmber{233, 183, 62};
inline constexpr Color kGreen{0, 250, 0};
inline constexpr Color kBrightCyan{0, 255, 255};
inline constexpr Color kCyan{2, 167, 235};
inline constexpr Color kMagenta{255, 19, 213};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{250, 250, 0};
}  // namespace nominal

// The configuration file may hold any number.
inline double DisplayBrightness() { return std::clamp(config.DisplayUnitBrightness, 0.0, 1.0); }

// A shade that one page alone uses is a named constant of that page, drawn through this.
inline Color Dimmed(Color color) { return color.Scaled(DisplayBrightness()); }

// The display palette, dimmed by the brightness setting. A colour converts to a 1-unit Pen and to a Brush.
inline Color White() { return Dimmed(nominal::kWhite); }            // values, outlines, idle lines
inline Color Amber() { return Dimmed(nominal::kAmber); }            // cautions and faults
inline Color Green() { return Dimmed(nominal::kGreen); }            // normal, active, flowing
inline Color BrightCyan() { return Dimmed(nominal::kBrightCyan); }  // fixed labels and frames of the synoptics
inline Color Cyan() { return Dimmed(nominal::kCyan); }              // captions, units, what is inactive
inline Color LabelCyan() { return Dimmed({12, 206, 231}); }         // parameter labels of the EICAS and the ND
inline Color Magenta() { return Dimmed(nominal::kMagenta); }        // targets, the active route, cursor frames
inline Color Red() { return Dimmed(nominal::kRed); }                // warnings and limits
inline Color Yellow() { return Dimmed(nominal::kYellow); }
inline Color Grey() { return Dimmed({82, 82, 82}); }          // button faces, dial fills, the divider
inline Color LightGrey() { return Dimmed({161, 161, 161}); }  // lit bevel edges
inline Color DarkGrey() { return Dimmed({42, 42, 42}); }      // shaded bevel edges
inline Color ButtonGreen() { return Dimmed({0, 200, 0}); }    // the face of a selected button
inline Color PanelGrey() { return Dimmed({83, 83, 98}); }     // behind CDU keys and scratchpads
inline Color EntryFrame() { return Dimmed({87, 75, 78}); }    // around a scratchpad
inline Color EntryPurple() { return Dimmed({64, 0, 64}); }    // a scratchpad that the PC keyboard types into
constexpr Color Black() { return {0, 0, 0}; }

// Text styles: `canvas.Text("RPM", {78, 152}, Bold(8, BrightCyan()))`. Sizes are in canvas units.
inline TextStyle Bold(double size, Color color = White()) { return {color, size, true, config.display_font_name}; }
inline TextStyle Regular(double size, Color color = White()) { return {color, size, false, config.display_font_name}; }
inline TextStyle EicasFont(double size, Color color = White()) { return {color, size, true, "VeltraneK40EICAS"}; }
inline TextStyle CourierFont(double size, Color color = White()) { return {color, size, true, "Courier New"}; }

// A row of a page's table of fixed texts.
struct FixedText {
  const char* text;
  Point at;
};

inline void DrawTexts(Canvas& canvas, std::span<const FixedText> texts, const TextStyle& style) {
  for (const FixedText& fixed : texts) canvas.Text(fixed.text, fixed.at, style);
}

}  // namespace k40::deck
