/*
 * Draws the PFD's amber failure flags and its warning texts. Two entry points share the same
 * helpers: DrawPfdFailureFlags serves when the flight data as a whole is not valid, and
 * DrawPfdUntrueReadingFlags when single readings are not. The caller picks one of the two, so that
 * a flag is not drawn twice.
 */
#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/pfd/elements.h"
#include "displays/nd/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kFlagTextSize = 9;
constexpr double kLetterPitch = 8;

void DrawFlag(const Instrument& pfd, std::string_view word, Point top_centre) {
  pfd.Flag(word, top_centre, kFlagTextSize);
}

// In the place of a tape, with its letters one under another.
void DrawUprightFlag(const Instrument& pfd, std::string_view word, double x) {
  // Three letters make 3 * 8 + 5 = 29, a box from -14.5 to 14.5 with letters at -12, -4 and 4.
  const double height = Count(word) * kLetterPitch + 5;
  pfd.canvas.Rectangle({x - 1.5, -height / 2, 11, height}, {pfd.amber, 2});
  for (int i = 0; i < Count(word); ++i) {
    pfd.Text(word.substr(i, 1), {{x, 2.5 - height / 2 + i * kLetterPitch}, kFlagTextSize}, pfd.amber);
  }
}

// True means that the flag is shown, the opposite of the validity fields it is filled from.
struct AirDataFlags {
  bool speed;
  bool altitude;
  bool vertical_speed;
};

// They turn with the bank, while it is known.
void DrawAirDataFlags(const Instrument& pfd, AirDataFlags shown) {
  const auto scope = pfd.canvas.Save();
  if (flight.attitude_valid) pfd.canvas.Rotate(flight.plane_bank);
  if (shown.speed) DrawUprightFlag(pfd, "SPD", -100);
  if (shown.altitude) DrawUprightFlag(pfd, "ALT", 105);
  if (shown.vertical_speed) DrawUprightFlag(pfd, "VERT", 145);
}

void DrawStartUpFlags(const Instrument& pfd) {
  DrawFlag(pfd, "RA", {0, 76});
  DrawAirDataFlags(pfd, {true, true, true});
}

// The flight director stands on the attitude, and goes with it.
void DrawAttitudeFlags(const Instrument& pfd) {
  // This flag is drawn ahead of the turn and stays upright; ATT below it banks while the attitude
  // is known.
  DrawFlag(pfd, "F/D", {pfd.compact ? 31 : 27, -58});
  const auto scope = pfd.canvas.Save();
  if (IsAnyIrsAligned() && flight.attitude_valid) pfd.canvas.Rotate(flight.plane_bank);
  DrawFlag(pfd, "ATT", {0, -50});
}

}  // namespace

void DrawPfdFailureFlags(const Instrument& pfd) {
  // The start-up flags need at least battery power and end once the attitude has started. The
  // frame shows the radio altitude from then on, so it and the RA flag exclude each other.
  if (electrical.power_level >= kBatteryPower && !IsAttitudeStarted()) DrawStartUpFlags(pfd);
  DrawAttitudeFlags(pfd);
}

void DrawPfdUntrueReadingFlags(const Instrument& pfd) {
  if (!flight.attitude_valid) DrawAttitudeFlags(pfd);
  DrawAirDataFlags(pfd, {!flight.airspeed_valid, !flight.altitude_valid, !flight.vert_spd_valid});
}

void DrawPfdPullUp(const Instrument& pfd) {
  if (terrain_awareness.terrain_alert_state != TerrainAlertState::Conflict) return;
  // The backing covers the sky and ground so the red letters stay readable, which works only if
  // the attitude is already drawn.
  pfd.canvas.FillRectangle({-34, 75, 68, 15}, pfd.backing);
  pfd.Text("PULL UP", {{-34, 76}, 15}, pfd.red);
}

void DrawPfdLandingAltitudeFlag(const Instrument& pfd) {
  // The alert is looked up by its wording, so this text has to match the posted message.
  if (IsEicasPosted("LANDING ALTITUDE")) pfd.Text("LDG\nALT", {{135, 85}, 7}, pfd.amber);
}

}  // namespace k40::deck
