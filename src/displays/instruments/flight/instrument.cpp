/*
 * Supplies the text, flag, shading and turning operations that the flight displays share, and the
 * conditions that tell whether attitude and flight data may be shown and whether flashing items
 * are lit. The drawing members are const because they change only the canvas, not the Instrument.
 */
#include "displays/instruments/flight/instrument.h"

#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

constexpr Color kShadeFill{0, 0, 0, 51};
constexpr int kShadeOutlineAlpha = 77;
constexpr int kFlashOnSlots = 8;

// In ems. Capitals and figures sit low in their line, and are raised to stand level with their ticks and boxes.
constexpr double kTextLift = 0.12;

}  // namespace

void Instrument::Text(std::string_view text, TextPlace place, Color color) const {
  canvas.Text(text, {place.at.x, place.at.y - kTextLift * place.size}, Bold(place.size, color));
}

void Instrument::ScaleText(std::string_view text, TextPlace place, Color color) const {
  const Transform before = canvas.transform();
  // Only the lettering grows wider: dividing x by the stretch keeps the text's position. The saved
  // transform is put back so that later drawing is not stretched.
  canvas.Scale(stretch, 1);
  Text(text, {{place.at.x / stretch, place.at.y}, place.size}, color);
  canvas.SetTransform(before);
}

void Instrument::Flag(std::string_view word, Point top_centre, double size) const {
  const double letter_width = 0.6 * size;
  // ATT at size 10 needs 3 * 6 + 6 = 24 units.
  const double width = static_cast<double>(word.size()) * letter_width + 6;
  const Rect box{top_centre.x - width / 2, top_centre.y, width, size + 3};
  canvas.FillRectangle(box, backing);
  canvas.Rectangle(box, {amber, 2});
  Text(word, {box.Corner() + Point{1.5, 2}, size}, amber);
}

void Instrument::TurnScales(double degrees_clockwise) const {
  // The outer scale and the inner one cancel at zero degrees, so upright scales keep their
  // measures.
  canvas.Scale(stretch, 1);
  canvas.Rotate(degrees_clockwise);
  canvas.Scale(1 / stretch, 1);
}

void Instrument::Shade(Points outline) const {
  if (is_hud) return;
  const double brightness = DisplayBrightness();
  canvas.FillPolygon(outline, kShadeFill);
  // Dimming the display fades the outline and thins it: at a brightness of 0.5 the pen is half a
  // unit wide.
  canvas.Polygon(outline, {Black().WithAlpha(kShadeOutlineAlpha * brightness), brightness});
}

void Instrument::Shade(Rect box) const {
  Shade({box.Corner(), {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x, box.Bottom()}});
}

// A default Electrical holds the finished count, so the attitude counts as started until something
// sets the counter lower.
bool IsAttitudeStarted() { return electrical.du_pfd_ah_startup_cnt >= Electrical{}.du_pfd_ah_startup_cnt; }

bool IsFlightDataValid() { return electrical.power_level > kBatteryPower && IsAttitudeStarted(); }

bool IsFlashOn() { return frames.display_frame_slot < kFlashOnSlots; }

}  // namespace k40::deck
