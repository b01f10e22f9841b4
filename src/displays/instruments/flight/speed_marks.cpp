/*
 * Draws the takeoff, flap and landing speeds as green marks along the edge of the speed tape, with
 * an amber flag when no takeoff speeds are set. DrawSpeedMarks picks one layout and passes it
 * through the three groups, each of which decides from flight phase, altitude and flap setting
 * whether it is wanted. SpeedTapeY places a speed on the tape, and RefLabelY is shared by the flap
 * and landing groups so that they agree on where REF stands. Apart from a V1 filled in by
 * DrawTakeoffSpeeds, the shared state is only read.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "cdu/performance_state.h"
#include "controls/state/flight_phase.h"
#include "core/state.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/tape.h"
#include "fmc/performance/tables.h"
#include "fmc/state.h"
#include "platform/aircraft.h"
#include "support/flap_detents.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kTakeoffMarksBelowFt = 30;
constexpr double kHudV2BelowFt = 800;
constexpr int kCloseSpeedsKt = 4;
constexpr double kFlapMarksBelowFt = 20000;
constexpr double kVrefAboveFt = 300;
constexpr double kHighestV1LabelY = -95;
constexpr double kParkedRefLabelY = 85;

// A line across the edge of the tape with a label beside it, both measured from the speed's place.
struct Mark {
  // A pen of 0 means a label without a line, as for VR on the PFD and REF on the head-up display.
  double line_from, line_to, pen;
  TextPlace label;
};

struct Layout {
  Mark v1, vr, rotate, v2, flap, vref;
  TextPlace vref_figures;
};
constexpr Layout kPfd{.v1 = {31, 41, 2, {{41, -3}, 7}},
                      .vr = {0, 0, 0, {{48, -3}, 7}},
                      .rotate = {0, 0, 0, {{44, -7}, 7}},
                      .v2 = {36, 41, 2, {{41, -3}, 7}},
                      .flap = {36, 41, 2, {{41, -3}, 7}},
                      .vref = {36, 41, 2, {{39, -3}, 7}},
                      .vref_figures = {{39, 93}, 7}};
constexpr Mark kHudTakeoffMark{-190, -183, 1, {{-180, -4}, 9}};
constexpr Layout kHud{.v1 = kHudTakeoffMark,
                      .vr = kHudTakeoffMark,
                      .rotate = {0, 0, 0, {{-177, -7}, 9}},
                      .v2 = kHudTakeoffMark,
                      .flap = {-188, -183, 2, {{-183, -3}, 6.5}},
                      .vref = {0, 0, 0, {{-180, -4}, 9}},
                      .vref_figures = {{-186, 93}, 6.5}};

struct FlapMark {
  const char* label;
  int flaps;
  int FlapSpeedRow::*speed;
  int extended_past;  // on the way down the mark is shown until the lever reaches this
};
// While not climbing, a lever at 5 shows 5, 15, 20, 25 and 30, since 1 ends when the lever reaches
// 5. IsShown treats UP apart and does not use its last value.
constexpr FlapMark kFlapMarks[] = {
    {"UP", 0, &FlapSpeedRow::speed_up, 1},   {"1", 1, &FlapSpeedRow::speed_1, 5},
    {"5", 5, &FlapSpeedRow::speed_5, 15},    {"15", 15, &FlapSpeedRow::speed_15, 20},
    {"20", 20, &FlapSpeedRow::speed_20, 25}, {"25", 25, &FlapSpeedRow::speed_25, 30},
    {"30", 30, &FlapSpeedRow::speed_30, 30},
};
constexpr int kLastRetractionMark = 15;
constexpr int kFullFlaps = 30;

// y places the line and label_y the label, so a label can be held in view while its line follows
// the speed.
void DrawMark(const Instrument& instrument, const Mark& mark, const char* label, double y, double label_y) {
  if (mark.pen > 0) instrument.canvas.Line({mark.line_from, y}, {mark.line_to, y}, {instrument.green, mark.pen});
  if (*label) instrument.ScaleText(label, {mark.label.at + Point{0, label_y}, mark.label.size}, instrument.green);
}

void DrawMark(const Instrument& instrument, const Mark& mark, const char* label, double knots) {
  DrawMark(instrument, mark, label, SpeedTapeY(knots), SpeedTapeY(knots));
}

void DrawNoSpeedsFlag(const Instrument& instrument) {
  constexpr TextPlace kPfdFlag{{42, -57}, 8};
  constexpr TextPlace kHudFlag{{-179, -57}, 6.5};
  const TextPlace& flag = instrument.Pick(kPfdFlag, kHudFlag);
  if (!instrument.is_hud) instrument.canvas.FillRectangle({43, -59, 14.5, 46}, instrument.backing);
  instrument.ScaleText("NO", flag, instrument.amber);
  // The letters run down from NO in steps of 9: on the PFD V stands at -48 and D at -21.
  TextPlace letter_place{flag.at + Point{instrument.is_hud ? 2 : 4, 0}, std::min(flag.size, 7.0)};
  for (const char* letter : {"V", "S", "P", "D"}) {
    letter_place.at.y += 9;
    instrument.ScaleText(letter, letter_place, instrument.amber);
  }
}

void DrawDecisionAndRotateSpeeds(const Instrument& instrument, const Layout& layout) {
  // Speeds less than 4 knots apart would overprint their labels, so a single R at VR replaces both
  // V1 and VR. A VR of 140 with a V1 of 137 does this; a V1 of 136 does not, if V2 is also clear.
  if (std::abs(perf.vr - perf.v1) < kCloseSpeedsKt || std::abs(perf.vr - perf.v2) < kCloseSpeedsKt) {
    return DrawMark(instrument, layout.rotate, "R", perf.vr);
  }
  const double v1_y = SpeedTapeY(perf.v1);
  // On the PFD the label goes no higher than -95, so V1 can still be read when its line is beyond
  // the top of the tape.
  DrawMark(instrument, layout.v1, "V1", v1_y, instrument.is_hud ? v1_y : std::max(v1_y, kHighestV1LabelY));
  DrawMark(instrument, layout.vr, "VR", perf.vr);
}

void DrawTakeoffSpeeds(const Instrument& instrument, const Layout& layout) {
  const bool on_runway = flight.radio_altitude < kTakeoffMarksBelowFt;
  // A VR of zero or less means that no speeds are set. The flag then shows only below 30 ft, and
  // V2 is skipped as well.
  if (perf.vr <= 0) {
    if (on_runway) DrawNoSpeedsFlag(instrument);
    return;
  }
  // Stored in the shared perf, not in a copy. The two speeds are then equal, so the mark drawn is
  // the single R.
  if (perf.v1 == 0) perf.v1 = perf.vr;

  const bool departing = flight_log.fplog_mode == LogPhase::NoLog || flight_log.fplog_mode < LogPhase::Cruise;
  // The PFD drops these marks from cruise on, so they do not return at landing; the head-up
  // display goes by height alone.
  if (on_runway && (departing || instrument.is_hud)) DrawDecisionAndRotateSpeeds(instrument, layout);

  const bool v2_wanted = instrument.is_hud ? flight.radio_altitude < kHudV2BelowFt : !phase_flags.takeoff_complete;
  if (perf.v2 > 0 && v2_wanted) DrawMark(instrument, layout.v2, "V2", perf.v2);
}

// The detent nearest to the handle, in degrees of flap. The K40-8's handle travels a detent spacing past its last.
int FlapDetent() {
  constexpr double kHandleTravel = 16384;
  const bool stretched = IsStretchedVariant();
  const auto detents = FlapDetents(stretched);
  const int last = Count(detents) - 1;
  const int spacings = stretched ? last : last + 1;
  // With 7 detents and a spacing past the last, a reading of 7022 is 7022 / 16384 * 7 = 3, the
  // fourth detent. Full travel gives 7, which the clamp brings back to 6, the last index.
  return detents[std::clamp(Round(ReadToken(Token::FlapDetentScaled) / kHandleTravel * spacings), 0, last)].degrees;
}

bool IsShown(const FlapMark& mark, int detent, bool on_hud) {
  const bool climbing = phase_flags.climb_descent_state == ClimbDescent::Climbing;
  // The PFD keeps UP in view. The head-up display shows it in a climb while flaps are out, and
  // otherwise only once they are up.
  if (mark.flaps == 0) return !on_hud || (climbing ? detent > 0 : detent == 0);
  // In a climb the marks up to the present detent remain, as the ones still to be retracted
  // through: at 5 these are 5 and 1, and 15, 20, 25 and 30 are hidden.
  if (climbing) return mark.flaps <= kLastRetractionMark && detent >= mark.flaps;
  // At 30 the PFD has no numbered mark left, while the head-up display keeps 30.
  return detent < mark.extended_past || (on_hud && mark.flaps == kFullFlaps);
}

// Where the REF label stands, while it is drawn. It parks near the bottom of the PFD's tape when its bug is off scale.
std::optional<double> RefLabelY(const Instrument& instrument) {
  if (perf.vref <= 0 || flight.radio_altitude <= kVrefAboveFt) return std::nullopt;
  const double y = SpeedTapeY(perf.vref);
  // Both ends park at the same place, so a parked label does not tell whether the speed is above
  // or below the visible range.
  const bool parked = !instrument.is_hud && (y > kParkedRefLabelY || y < -kTapeHalfHeight);
  return parked ? kParkedRefLabelY : y;
}

// A flap mark close above or below the REF label keeps its line, but gives up its label, which would run into REF's.
void DrawFlapSpeeds(const Instrument& instrument, const Layout& layout) {
  if (speed_cues.smoothed_airspeed <= kLowestShownSpeedKt || flight.plane_alt >= kFlapMarksBelowFt) return;
  const int detent = FlapDetent();
  const std::optional<double> ref_y = RefLabelY(instrument);
  // On the PFD both labels have size 7, so marks less than 8 units from REF lose theirs. On the
  // head-up display the larger size is 9 and the distance 10.
  const double clearance = std::max(layout.flap.label.size, layout.vref.label.size) + 1;
  for (const FlapMark& mark : kFlapMarks) {
    if (!IsShown(mark, detent, instrument.is_hud)) continue;
    const double y = SpeedTapeY(FlapSpeeds().*mark.speed);
    // Compares with the label's place, not the speed's, so a parked REF at 85 also silences a flap
    // mark at 80.
    const bool beside_ref = ref_y && std::abs(y - *ref_y) < clearance;
    DrawMark(instrument, layout.flap, beside_ref ? "" : mark.label, y, y);
  }
}

void DrawLandingSpeed(const Instrument& instrument, const Layout& layout) {
  const std::optional<double> label_y = RefLabelY(instrument);
  if (!label_y) return;
  // The line stays at the true speed even when the label is parked.
  DrawMark(instrument, layout.vref, "REF", SpeedTapeY(perf.vref), *label_y);
  const std::string figures = Format("%d/%.0f", approach_ref.ldg_flaps, perf.vref);
  // Over the low speed band, which reaches down to the foot of the tape.
  const TextPlace& place = layout.vref_figures;
  if (!instrument.is_hud) {
    // An estimate of the stretched text: 30/142 has six characters, so 0.8 * 7 * 6 = 33.6 units.
    const double width = 0.8 * place.size * static_cast<double>(figures.size());
    instrument.canvas.FillRectangle({place.at.x, place.at.y, width, place.size + 2}, instrument.backing);
  }
  instrument.ScaleText(figures, place, instrument.green);
}

}  // namespace

void DrawSpeedMarks(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  DrawTakeoffSpeeds(instrument, layout);
  DrawFlapSpeeds(instrument, layout);
  DrawLandingSpeed(instrument, layout);
}

}  // namespace k40::deck
