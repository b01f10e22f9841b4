#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/pfd/elements.h"
#include "displays/nd/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kFlagTextSize = 9;
constexpr double kLetterWidth = 0.6 * kFlagTextSize;
constexpr double kLetterPitch = 8;

void DrawFlag(const Instrument& pfd, std::string_view word, Point top_centre) {
  const double width = Count(word) * kLetterWidth + 6;
  const Rect box{top_centre.x - width / 2, top_centre.y, width, 12};
  pfd.canvas.FillRectangle(box, pfd.backing);
  pfd.canvas.Rectangle(box, {pfd.amber, 2});
  pfd.Text(word, {box.Corner() + Point{1.5, 2}, kFlagTextSize}, pfd.amber);
}

// In the place of a tape, with its letters one under another.
void DrawUprightFlag(const Instrument& pfd, std::string_view word, double x) {
  const double height = Count(word) * kLetterPitch + 5;
  pfd.canvas.Rectangle({x - 1.5, -height / 2, 11, height}, {pfd.amber, 2});
  for (int i = 0; i < Count(word); ++i) {
    pfd.Text(word.substr(i, 1), {{x, 2.5 - height / 2 + i * kLetterPitch}, kFlagTextSize}, pfd.amber);
  }
}

struct AirDataFlags {
  bool speed;
  bool altitude;
  bool vertical_speed;
};

// They turn with the bank.
void DrawAirDataFlags(const Instrument& pfd, AirDataFlags shown) {
  const auto scope = pfd.canvas.Save();
  pfd.canvas.Rotate(flight.plane_bank);
  if (shown.speed) DrawUprightFlag(pfd, "SPD", -100);
  if (shown.altitude) DrawUprightFlag(pfd, "ALT", 105);
  if (shown.vertical_speed) DrawUprightFlag(pfd, "VERT", 145);
}

void DrawStartUpFlags(const Instrument& pfd) {
  DrawFlag(pfd, "RA", {0, 76});
  DrawAirDataFlags(pfd, {true, true, true});
}

}  // namespace

void DrawPfdFailureFlags(const Instrument& pfd) {
  if (electrical.power_level >= kBatteryPower && !IsAttitudeStarted()) DrawStartUpFlags(pfd);
  DrawFlag(pfd, "F/D", {pfd.compact ? 31 : 27, -58});
  const auto scope = pfd.canvas.Save();
  if (IsAnyIrsAligned()) pfd.canvas.Rotate(flight.plane_bank);
  DrawFlag(pfd, "ATT", {0, -50});
}

void DrawPfdMissingAirDataFlags(const Instrument& pfd) {
  DrawAirDataFlags(pfd, {!flight.airspeed_reported, !flight.altitude_reported, !flight.vert_spd_reported});
}

void DrawPfdPullUp(const Instrument& pfd) {
  if (terrain_awareness.terrain_alert_state != TerrainAlertState::Conflict) return;
  pfd.canvas.FillRectangle({-34, 75, 68, 15}, pfd.backing);
  pfd.Text("PULL UP", {{-34, 76}, 15}, pfd.red);
}

void DrawPfdLandingAltitudeFlag(const Instrument& pfd) {
  if (IsEicasPosted("LANDING ALTITUDE")) pfd.Text("LDG\nALT", {{135, 85}, 7}, pfd.amber);
}

}  // namespace k40::deck
