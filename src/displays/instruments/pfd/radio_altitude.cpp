/*
 * Draws the radio height and minimums readouts of the PFD straight from shared flight, glareshield
 * and EFIS state, keeping nothing between calls.
 */
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/instruments/pfd/elements.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kRadioAltitudeRangeFt = 2500;

}  // namespace

void DrawPfdRadioAltitude(const Instrument& pfd) {
  const double height = flight.radio_altitude;
  if (height > kRadioAltitudeRangeFt) return;
  // The step widens with height and the value is cut down to it: 537 ft reads 520, 47 ft reads 40,
  // 7 ft reads 6.
  const int step = height >= 500 ? 20 : height >= 10 ? 10 : 2;
  pfd.canvas.FillRectangle({-20, 90, 40, 15}, pfd.backing);
  pfd.Text(Format("%4d", Truncate(height / step) * step), {{-19, 91.5}, 14}, pfd.white);
}

void DrawPfdMinimums(const Instrument& pfd) {
  const bool reached = glareshield.mins_alert_state == MinimumsAlert::Showing;
  // Once reached, the text is left out whenever the flash is off, which makes the amber blink.
  if (glareshield.mins_alert_state == MinimumsAlert::Reset || (reached && !IsFlashOn())) return;
  const Color color = reached ? pfd.amber : pfd.green;
  pfd.Text(efis[Side::Capt].mins_baro ? "BARO" : "RADIO", {{50, 82}, 7}, color);
  pfd.Text(Format("%3.0f", flight.decision_height), {{50, 90}, 9}, color);
}

}  // namespace k40::deck
