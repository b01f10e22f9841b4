/*
 * Draws the figures that go with the altitude tape: the rolling readout, the altitude in metres,
 * the selected altitude and the barometric setting. The public functions serve both the PFD and
 * the head-up display and choose places and colours by is_hud. They draw from the shared flight,
 * autopilot and glareshield state and change none of it. IsBaroMisset compares that state with the
 * transition altitude and turns the setting amber.
 */
#include <array>

#include "cdu/performance_state.h"
#include "common/config.h"
#include "controls/state/efis.h"
#include "displays/instruments/flight/altitude.h"
#include "displays/instruments/flight/drum.h"
#include "fmc/state.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// The filler gives way 20 ft before 10,000, to leave the place free for the digit that is about to
// roll in.
constexpr double kTenThousandsRollInFt = 9980;
constexpr double kThousandsFromFt = 100;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kStandardSettingInHg = 29.92;

struct Layout {
  // The outline starts at the tip that points to the tape; the last and second points form the
  // sides of that pointer.
  std::array<Point, 7> box;
  DrumWindow window;
  // From the highest place to the lowest. DrawAltitudeReadout relies on this when it leaves out
  // the first two.
  std::array<Drum, 4> drums;
  Rect filler;  // in the empty place of the ten thousands
};
constexpr Layout kPfd{
    .box = {{{95, 0}, {100, -4}, {100, -14}, {137, -14}, {137, 14}, {100, 14}, {100, 4}}},
    .window = {{100, -12, 37, 24}},
    .drums = {{{10000, 20, 105.5, 13.3, 24, DrumFace::LeadingDigit},
               {1000, 20, 113.5, 13.3, 24},
               {100, 20, 121, 9.3, 24},
               {20, 20, 129.7, 9.3, 9.3, DrumFace::LastTwoDigits}}},
    .filler = {102.5, -5.5, 6, 11},
};
constexpr Layout kHud{
    .box = {{{194, 0}, {199, -5}, {199, -15}, {239, -15}, {239, 15}, {199, 15}, {199, 5}}},
    .window = {{199, -14, 40, 28}, 0.9},
    .drums = {{{10000, 20, 204.7, 17, 22, DrumFace::LeadingDigit},
               {1000, 20, 213.7, 17, 22},
               {100, 20, 221.7, 11, 22},
               {20, 20, 231, 11, 11, DrumFace::LastTwoDigits}}},
    .filler = {201.5, -6, 6, 12},
};

// The climb changes the setting at the transition altitude; the descent, at the level that the crew entered.
double TransitionFeet() {
  // A level of zero counts as not entered, so the configured altitude then holds in the descent as
  // well.
  return vnav.tod && descent_forecast.trans_lvl > 0 ? descent_forecast.trans_lvl : config.TransAlt;
}

// The aircraft is, and is cleared to stay, on the wrong side of the transition for its setting.
bool IsBaroMisset() {
  // Both the present and the selected altitude must be on the wrong side, so that passing through
  // the transition raises no alarm. With a transition at 18,000 ft and STD set, 17,000 ft is
  // misset if 10,000 is selected, but not if 24,000 is. Being exactly at the transition does not
  // count.
  const double transition = TransitionFeet();
  if (glareshield.baro_std_on) return flight.plane_alt < transition && host_ap.apalt < transition;
  return flight.plane_alt > transition && host_ap.apalt > transition;
}

struct Pressure {
  std::string figures;
  const char* unit;

  std::string Text() const { return figures + ' ' + unit; }
};

Pressure InSelectedUnit(const Instrument& instrument, double hpa, double inhg) {
  // An instrument that belongs to no side has no unit switch to follow and shows inches.
  const bool in_hpa = instrument.side && efis[*instrument.side].baroset_units == BaroUnits::Hectopascals;
  return in_hpa ? Pressure{Format("%4.0f", hpa), "HPA"} : Pressure{Format("%2.2f", inhg), "IN"};
}

void DrawStandardSetting(const Instrument& instrument) {
  if (instrument.is_hud) {
    instrument.Text("STD", {{170, 110}, 11}, instrument.green);
  } else if (IsBaroMisset()) {
    instrument.canvas.Rectangle({94, 105, 25, 13}, instrument.amber);
    instrument.Text("STD", {{95, 107}, 11}, instrument.amber);
  } else {
    instrument.Text("STD", {{90, 107}, 11}, instrument.green);
  }

  const double preset = glareshield.baro_preset_inhg;
  // The preset is shown only if it differs from standard in the two decimals that the readout has:
  // 29.921 rounds to 2992 hundredths and is left out.
  if (Round(preset * 100) == Round(kStandardSettingInHg * 100)) return;
  const TextPlace place = instrument.is_hud ? TextPlace{{170, 125}, 9} : TextPlace{{90, 120}, 8};
  instrument.Text(InSelectedUnit(instrument, preset * kHpaPerInchHg, preset).Text(), place, instrument.white);
}

void DrawLocalSetting(const Instrument& instrument) {
  const Pressure setting = InSelectedUnit(instrument, flight.baro_setting_mb, flight.baro_setting_inhg);
  const bool misset = IsBaroMisset();
  const Color color = misset ? instrument.amber : instrument.green;
  if (misset) instrument.canvas.Rectangle(instrument.is_hud ? Rect{169, 123, 48, 12} : Rect{89, 105, 47, 12}, color);
  if (instrument.is_hud) return instrument.Text(setting.Text(), {{170, 125}, 9}, color);
  // The PFD sets the unit in smaller type than the figures, so it draws them separately where the
  // head-up display uses one string.
  instrument.Text(setting.figures, {{90, 107}, 9}, color);
  instrument.Text(setting.unit, {{120, 108.6}, 7}, color);
}

}  // namespace

bool ShowsMetres(const Instrument& instrument) {
  if (instrument.is_hud) return efis[Side::Capt].mtrs_on || efis[Side::Fo].mtrs_on;
  return instrument.side && efis[*instrument.side].mtrs_on;
}

void DrawAltitudeReadout(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  Canvas& canvas = instrument.canvas;
  const double feet = flight.plane_alt;
  if (!instrument.is_hud) canvas.FillPolygon(layout.box, instrument.backing);

  // Judged on the rounded value, so -0.4 ft counts as zero and shows no minus sign. The drums then
  // get the absolute value, while a true negative altitude is passed on with its sign.
  const bool below_sea_level = Round(feet) < 0;
  // From 0 up to 100 ft the ten thousands and thousands are left out; below sea level all four
  // drums are drawn.
  const bool thousands_blank = !below_sea_level && feet < kThousandsFromFt;
  const auto drums = std::span(layout.drums).subspan(thousands_blank ? 2 : 0);
  DrawDrums(canvas, drums, layout.window, below_sea_level ? feet : std::abs(feet), instrument.white);
  if (below_sea_level) {
    instrument.Text("-", {{layout.filler.x - 3, -6}, 13}, instrument.white);
  } else if (feet < kTenThousandsRollInFt) {
    canvas.FillRectangle(layout.filler, instrument.green);
  }
  canvas.Polygon(layout.box, instrument.white);
}

void DrawMetricAltitude(const Instrument& instrument) {
  if (!ShowsMetres(instrument)) return;
  const std::string metres = Format("%5d", Round(flight.plane_alt * kMetresPerFoot));
  if (instrument.is_hud) {
    instrument.canvas.Rectangle({199, -26, 40, 11}, {instrument.green, 0.5});
    instrument.ScaleText(metres, {{198, -24.5}, 9}, instrument.green);
    instrument.ScaleText("M", {{230, -24.5}, 9}, instrument.green);
    return;
  }
  constexpr Rect kBox{101, -28, 41, 13};
  instrument.canvas.FillRectangle(kBox, instrument.backing);
  instrument.canvas.Rectangle(kBox, {instrument.white, 2});
  instrument.Text(metres, {{101.5, -26}, 10}, instrument.white);
  instrument.Text("M", {{133, -25.2}, 9}, instrument.cyan);
}

void DrawSelectedAltitude(const Instrument& instrument) {
  const double metres = host_ap.apalt * kMetresPerFoot;
  if (instrument.is_hud) {
    if (ShowsMetres(instrument)) instrument.Text(Format("%5.0f M", metres), {{192, -128}, 9}, instrument.green);
    return instrument.Text(Format("%5.0f", host_ap.apalt), {{190, -118}, 15}, instrument.green);
  }

  if (ShowsMetres(instrument)) {
    instrument.canvas.FillRectangle({90, -128, 40, 11}, instrument.backing);
    // The PFD cuts the metres down to tens, the head-up display rounds to one: 10,000 ft is 3040
    // here and 3048 there.
    instrument.Text(Format("%5d", Truncate(metres / 10) * 10), {{94, -126.5}, 9}, instrument.magenta);
    instrument.Text("M", {{122, -125.7}, 8}, instrument.cyan);
  }
  // Five places with the first zero blanked keep the split fixed: 8000 becomes " 8" in large type
  // and "000" in small, 12500 becomes "12" and "500".
  std::string feet = Format("%05.0f", host_ap.apalt);
  if (feet.front() == '0') feet.front() = ' ';
  instrument.canvas.FillRectangle({90, -119, 40, 15}, instrument.backing);
  instrument.Text(Slice(feet, 0, 2), {{91, -117}, 13}, instrument.magenta);
  instrument.Text(Slice(feet, 2), {{107.5, -114.6}, 10}, instrument.magenta);
}

void DrawBaroSetting(const Instrument& instrument) {
  (glareshield.baro_std_on ? DrawStandardSetting : DrawLocalSetting)(instrument);
}

}  // namespace k40::deck
