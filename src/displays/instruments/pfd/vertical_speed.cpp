/*
 * Draws the PFD's vertical speed scale, needle, selected rate, TCAS limits and digital readout.
 * ScaleY turns a rate into a height on the scale for each of the marks, so they agree with one
 * another. The body is painted first because the rest lies on it.
 */
#include <cmath>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "displays/instruments/flight/altitude.h"
#include "displays/instruments/pfd/elements.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFullScaleFpm = 6000;
constexpr double kReadoutFromFpm = 400;

constexpr Breakpoint kScale[] = {{0, 0}, {1000, 28}, {2000, 48}, {kFullScaleFpm, 64}};

constexpr Point kBody[] = {{141, -20}, {135, -25}, {135, -70}, {146, -70}, {161, -35},
                           {161, 35},  {146, 70},  {135, 70},  {135, 25},  {141, 20}};

struct Graduation {
  double fpm;
  const char* label = nullptr;
};
constexpr Graduation kGraduations[] = {{500}, {1000, "1"}, {1500}, {2000, "2"}, {4000}, {6000, "6"}};

// The table holds magnitudes, so the sign is put back afterwards and then turned, as y grows
// downwards: 1000 gives -28 and -2000 gives 48.
double ScaleY(double fpm) { return -std::copysign(Interpolate(kScale, std::abs(fpm)), fpm); }

void DrawScale(const Instrument& pfd) {
  pfd.Shade(kBody);
  for (const Graduation& graduation : kGraduations) {
    for (const double y : {ScaleY(graduation.fpm), ScaleY(-graduation.fpm)}) {
      pfd.canvas.Line({141, y}, {144, y}, pfd.white);
      if (graduation.label) pfd.Text(graduation.label, {{134, y - 4}, 9}, pfd.white);
    }
  }
  pfd.canvas.Line({141, 0}, {151, 0}, {pfd.white, 2});
}

// Red covers the rates that a resolution advisory forbids.
void DrawTcasLimits(const Instrument& pfd) {
  const double highest = tcas_advisory.tcas_ra_vs_max;
  const double lowest = tcas_advisory.tcas_ra_vs_min;
  // Red runs from the end of the body to the limit, and a limit beyond full scale draws nothing. A
  // lowest rate of 1000 paints from 70 up through zero to -28.
  if (highest <= kFullScaleFpm) pfd.canvas.Line({148, -70}, {148, ScaleY(highest)}, {pfd.red, 2});
  if (lowest >= -kFullScaleFpm) pfd.canvas.Line({148, 70}, {148, ScaleY(lowest)}, {pfd.red, 2});
}

}  // namespace

void DrawPfdVerticalSpeed(const Instrument& pfd) {
  const double rate = flight.vert_spd;
  const double pivot = pfd.compact ? 158 : 160;
  DrawScale(pfd);
  pfd.canvas.Line({pivot, 0}, {pivot - 15, ScaleY(rate)}, {pfd.white, 2});
  if (autoflight.ap_vert_mode == VertMode::VerticalSpeed) {
    const double y = ScaleY(host_ap.ap_vs_var);
    pfd.canvas.Line({pivot - 18, y}, {pivot - 12, y}, {pfd.magenta_line, 2});
  }
  if (tcas_advisory.tcas_advisory_level > 0) DrawTcasLimits(pfd);
  if (std::abs(rate) < kReadoutFromFpm) return;
  // Cut down to whole hundreds after the cap: 1780 reads 1700.
  const int hundreds = Truncate(std::min(std::abs(rate), kHighestShownClimbFpm) / 100);
  // No sign is printed: a climb is written above the scale and a descent below it.
  pfd.Text(Format("%4d", hundreds * 100), {{133, rate > 0 ? -83 : 73}, 9}, pfd.white);
}

}  // namespace k40::deck
