#pragma once

#include <optional>
#include <string_view>

#include "support/canvas.h"
#include "support/side.h"

namespace k40::deck {

struct InstrumentColors {
  Color white;
  Color green;
  Color amber;
  Color cyan;
  Color magenta;
  Color magenta_line;
  Color red;
  Color backing;  // behind a readout
};

// Where a text stands, and how large.
struct TextPlace {
  Point at;
  double size = 10;
};

// The PFD, the head-up display or the standby display while it is being drawn. The elements that they share draw
// through this, about the origin that the display has set, and take their measures from a layout for each display.
struct Instrument : InstrumentColors {
  Canvas& canvas;
  double stretch = 1;  // how much wider than normal the lettering of the moving scales is
  bool is_hud = false;
  bool compact = false;        // the narrow PFD
  std::optional<Side> side{};  // whose EFIS selections it follows

  template <typename Layout>
  const Layout& Pick(const Layout& pfd, const Layout& hud) const {
    return is_hud ? hud : pfd;
  }

  void Text(std::string_view text, TextPlace place, Color color) const;
  void ScaleText(std::string_view text, TextPlace place, Color color) const;  // stretched

  // A boxed amber word in the place of what cannot be shown.
  void Flag(std::string_view word, Point top_centre, double size) const;

  // Turns the moving scales about the origin. They turn with their stretch, as if the canvas were square.
  void TurnScales(double degrees_clockwise) const;

  // The translucent ground of a tape or scale. The head-up display has none.
  void Shade(Points outline) const;
  void Shade(Rect box) const;
};

bool IsAttitudeStarted();
bool IsFlightDataValid();  // it has started, and has more than the battery to run on

// The lit part of the cycle of everything that flashes.
bool IsFlashOn();

}  // namespace k40::deck
