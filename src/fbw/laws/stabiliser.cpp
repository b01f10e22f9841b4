#include "fbw/laws/stabiliser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "interface/flight_controls.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kFullTrimRadians = 1.1344630555555555;
constexpr double kElevatorDeadBand = 200;
constexpr double kFastTrimElevator = 8000;
constexpr double kMaxTrimBank = 15;
constexpr SimSeconds kTrimDelay = 5_sim_s;
constexpr double kTrimStop = 14000;
// The trim's travel in an eighteenth of a simulated second, faster while the elevator is far out.
constexpr double kTrimRate = 2;
constexpr double kFastTrimRate = 10;

double TrimUnits(double radians) {
  double near_zero = (radians + 1.03) * 12.1 - 8.1;
  if (near_zero < 3) near_zero = (radians + 1.03) * 3.27;
  return std::abs(near_zero) > 0.5 ? radians * 15 + 4.25 : near_zero;
}

// The part of the frame that lies past the trim's delay: the frame in which the delay runs out trims over what is left
// of it, and not over the whole, which at 16x moved the trim up to 32 units too far each time it started.
Span PastTheDelay(SimSeconds held, Span span) {
  constexpr double kSameRuns = 1e-6;  // sums of eighteenths that differ only by their rounding
  const double past = (held - kTrimDelay).value * kTicksPerSecond;
  return {span.runs - past < kSameRuns ? span.runs : past};
}

// The elevator that the trim last saw out of its dead band, 0 once it was seen within; and the elevator at the end of
// the last frame, within the band or out of it.
double elevator_seen = 0;
double elevator_last = 0;
double bank_last = 0;  // the bank, either way, at the end of the last frame
// Where the last frame left the aircraft when it ended in the air: its height over the ground, and how fast it climbed.
struct Airborne {
  double height_ft = 0;
  double climb_fpm = 0;
};
std::optional<Airborne> airborne_last;
// The law that the autopilot flies pitch on: its mode, and in ALT which of the altitude's laws; no mode when it flies
// none.
struct PitchLaw {
  VertMode mode = VertMode::None;
  AltitudeLaw altitude = AltitudeLaw::Reference;

  bool operator==(const PitchLaw&) const = default;
};
PitchLaw pitch_law_last;           // at the end of the last frame
bool path_descended_last = false;  // whether VNAV PTH flew its path down at the end of the last frame
[[maybe_unused]] const bool kept =
    start_values.Keep(elevator_seen, elevator_last, bank_last, airborne_last, pitch_law_last, path_descended_last);

PitchLaw PitchLawFlown() {
  if (!AutopilotFliesPitch()) return {};
  const VertMode mode = autoflight.vert_mode;
  return {mode, mode == VertMode::Alt ? vertical.altitude_law : AltitudeLaw::Reference};
}

// Whether the autopilot flies pitch on another law at the end of this frame than at the end of the last.
bool LawChangedInTheFrame() { return !(PitchLawFlown() == pitch_law_last); }

// Whether ALT took up another of its laws in this frame. In a long frame ALT is flown before the laws, on the height at
// the frame's end, and real time took the new law up at some run of the frame. A new mode is taken up after the laws:
// this frame's laws flew it from their first run, as real time did from a run of the frame before.
bool AltitudeLawChangedInTheFrame() {
  return LawChangedInTheFrame() && PitchLawFlown().mode == VertMode::Alt && pitch_law_last.mode == VertMode::Alt;
}

// Whether VNAV PTH went from the level to its path down in this frame, or back. At the top of descent the path's angle,
// newly copied, steps the pitch command: real time's elevator stood within its band until the step and left it in the
// run after. The straight way of the 16x frame over it left the band 0.44 of the way through, 6 runs early, and every
// host trimmed 10 to 28 units past real time's over the push-over. When time runs faster the path is flown before the
// laws, on the frame's end, as ALT is; on a slower host it is flown after them, and the next frame's laws fly the new
// command from their first run, where real time steps at its copy within that frame.
bool PathLawChangedInTheFrame() {
  return PitchLawFlown().mode == VertMode::VnavPth && pitch_law_last.mode == VertMode::VnavPth &&
         vertical.path_descends != path_descended_last;
}

// Whether the mode that flies pitch stepped its command by taking up another of its own laws in this frame, at a run
// that no frame knows: real time's elevator went on as the frame found it until then.
bool OwnLawChangedInTheFrame() { return AltitudeLawChangedInTheFrame() || PathLawChangedInTheFrame(); }

// The runs of a frame that end with the elevator still as the frame found it: all but the last, which ends on the
// elevator that the laws work out at the frame's end.
double RunsBeforeTheLast(Span span) { return std::max(std::ceil(span.runs) - 1, 0.0); }

// The runs of a frame that ends on the wheels which real time still flew in the air: those that end before the height
// at which the last frame ended, sinking at its rate, comes down to the height on the wheels at which this frame ends.
// The last run ends on the wheels, and a frame that began on the ground flew none.
double RunsBeforeTouchdown(Span span) {
  const double last_run = RunsBeforeTheLast(span);
  if (!airborne_last || airborne_last->climb_fpm >= 0) return 0;
  const double sink_per_run = -airborne_last->climb_fpm / 60 / kTicksPerSecond;  // feet
  const double runs = std::floor((airborne_last->height_ft - ReadHeightOverGroundFeet()) / sink_per_run);
  return std::clamp(runs, 0.0, last_run);
}

// The first runs of this frame, which end with the bank still within the trim's limit on the straight way between the
// two frames' ends: all of them while it stays within, and none of a frame that began beyond it.
double RunsWithinTrimBank(double bank, Span span) {
  if (bank < kMaxTrimBank) return span.runs;
  if (bank_last >= kMaxTrimBank) return 0;
  return std::ceil(span.runs * (kMaxTrimBank - bank_last) / (bank - bank_last)) - 1;
}

// The last runs of this frame, from the one that ends with the bank back within the trim's limit on the straight way
// between the two frames' ends: all of them when it was within at the end of the last frame.
double RunsBackWithinTrimBank(double bank, Span span) {
  if (bank_last < kMaxTrimBank) return span.runs;
  return span.runs - std::floor(span.runs * (bank_last - kMaxTrimBank) / (bank_last - bank));
}

// Of the first `first` runs of this frame, those that end with the elevator beyond `level` on the side of `side`, on
// the straight way between the two frames' ends.
double FirstRunsBeyond(double level, double side, double first, double elevator, Span span) {
  const double from = elevator_last * side;
  const double to = elevator * side;
  if (to == from) return from > level ? first : 0;
  const double crosses = span.runs * (level - from) / (to - from);  // where the way meets the level, in runs
  if (to > from) return std::clamp(first - std::max(std::floor(crosses), 0.0), 0.0, first);
  return std::clamp(std::ceil(crosses) - 1, 0.0, first);
}

// How long the elevator has stood out of its dead band on its present side by the end of the frame. The laws move it
// once a frame, and the hold starts from where the way between the two frames' ends left the band. A frame that ends
// on the other side from the last took the elevator through the band on the way: the hold starts again. Either way it
// counts from the run in which the way left the band, that run whole, as at real time, and not over the whole frame:
// at 16x the elevator crept out of the band by a few units in a frame, and the trim started most of a second early.
// At 16x the autopilot's first corrections swing the elevator across neutral between frames, and had the hold run on
// over them the trim would start some 15 simulated seconds before it does at real time.
SimSeconds HeldOnThisSide(SimSeconds held, double elevator, Span span) {
  const double before = std::exchange(elevator_seen, elevator);
  const double last = std::exchange(elevator_last, elevator);
  // Real time's elevator went on as the frame found it until the mode took up its new law, and left for this side only
  // in the last run, which ends on the new law's elevator.
  const double last_run = span.runs - RunsBeforeTheLast(span);
  if (before == 0) {
    const double way = std::abs(elevator) - last * std::copysign(1.0, elevator);
    const double past_band = way > 0 ? std::min(1.0, (std::abs(elevator) - kElevatorDeadBand) / way) : 1;
    const double out = OwnLawChangedInTheFrame() ? last_run : std::min(span.runs, std::ceil(span.runs * past_band));
    return held + SimSeconds(std::min(out, RunsBackWithinTrimBank(pitch_channel.bank_abs, span)) / kTicksPerSecond);
  }
  if (before * elevator >= 0) return held + span.Simulated();
  if (OwnLawChangedInTheFrame()) return SimSeconds(last_run / kTicksPerSecond);
  const double past_band = (std::abs(elevator) - kElevatorDeadBand) / (std::abs(elevator) + std::abs(before));
  return SimSeconds(std::min(span.runs, std::ceil(span.runs * past_band)) / kTicksPerSecond);
}

// The runs of this frame that end with the elevator beyond `level` on the side that it ends this frame on, on the
// straight way between the two frames' ends: the last runs of the frame on a way out, the first on a way back in.
double RunsEndingBeyond(double level, double last, double elevator, Span span) {
  const double from = last * std::copysign(1.0, elevator);
  const double to = std::abs(elevator);
  if ((from > level) == (to > level)) return to > level ? span.runs : 0;
  if (to > level) return span.runs - std::floor(span.runs * (level - from) / (to - from));
  return std::ceil(span.runs * (from - level) / (from - to)) - 1;
}

// The runs of this frame in which the elevator was still beyond `level` on the side it ended the last frame on, on the
// straight way between the two frames' ends. Whole runs are counted, as a run at real time that ends within the dead
// band trims none of itself; at real time on a host that keeps up there is no such run.
double RunsBeyond(double level, double last, double elevator, Span span) {
  const double from = std::abs(last);
  const double to = elevator * std::copysign(1.0, last);
  if (from <= level || to >= level) return 0;
  return std::floor(span.runs * (from - level) / (from - to));
}

// Trims `direction` over `past` runs, the first `fast` of them at the fast rate, unless the trim stands at its stop,
// and sends the trim to the aircraft.
void TrimOver(double direction, double past, double fast) {
  PitchChannel& law = pitch_channel;
  if (law.trim_cmd * direction < kTrimStop)
    law.trim_cmd += direction * (fast * kFastTrimRate + (past - fast) * kTrimRate);
  SendToAircraft(FbwClientEventId::AxisElevTrimSet, law.trim_cmd);
}

// A frame that ends with the elevator within its dead band, or out of it on the other side, trimmed at real time until
// its run that came within the band, from the hold that the elevator stood at by the end of the last frame, and fast
// while it was still far out. Trimmed over none of it, each run of the trim ended up to a frame's travel short, 32
// units at 16x: after the glide slope's second run at 4x on 6 frames the trim stood 0.008 below real time's.
// On the ground the laws hand the elevator back to the column at once, not on a way through the frame: real time trims
// at the flare's elevator up to the run in which the wheels touch, wherever in the frame that was. Trimmed over none of
// the frame that touched down, at 16x the automatic landing's trim stopped 13 runs before the wheels touched, 12 units
// short of real time's, and the rollout took it on from there to 32 units off real time's at the stop (6 now).
void TrimOnTheWayIntoTheBand(double elevator, Span span) {
  PitchChannel& law = pitch_channel;
  if (elevator_seen == 0 || law.bank_abs >= kMaxTrimBank) return;
  // The wheels touched, or the autopilot took up another law, at a run that no frame knows: real time's elevator went
  // on as the frame found it until then, and not on the straight way to the new law's at the frame's end.
  const bool as_found = IsOnGround() || LawChangedInTheFrame();
  const double out = IsOnGround() ? RunsBeforeTouchdown(span)
                     : as_found   ? RunsBeforeTheLast(span)
                                  : RunsBeyond(kElevatorDeadBand, elevator_last, elevator, span);
  if (out == 0) return;
  const SimSeconds held = law.trim_hold_secs + SimSeconds(out / kTicksPerSecond);
  if (held <= kTrimDelay) return;
  // The runs past the delay are the last of those out of the band, and the fast ones the first.
  const double past = PastTheDelay(held, {out}).runs;
  const double beyond_fast = as_found ? (std::abs(elevator_last) > kFastTrimElevator ? out : 0)
                                      : RunsBeyond(kFastTrimElevator, elevator_last, elevator, span);
  TrimOver(std::copysign(1.0, elevator_last), past, std::max(beyond_fast - (out - past), 0.0));
}

// A frame that ends with the bank beyond the trim's limit trimmed at real time until its run in which the bank passed
// the limit, on the straight way between the two frames' ends, from the hold that the elevator stood at by the end of
// the last frame, and fast while the elevator was still far out. Trimmed over none of it, the trim stopped up to a
// frame's travel short at each turn's roll-in: 20 units at 4x on 6 frames in the turn into the hold, where the bank
// went from 12.5 to 15.4 degrees in a frame and real time trimmed on for ten of its twelve runs.
void TrimUntilTheBankPassesItsLimit(double elevator, Span span) {
  PitchChannel& law = pitch_channel;
  if (elevator_seen == 0 || IsOnGround()) return;
  const double side = std::copysign(1.0, elevator_last);
  const double out = FirstRunsBeyond(kElevatorDeadBand, side, RunsWithinTrimBank(law.bank_abs, span), elevator, span);
  if (out <= 0) return;
  const SimSeconds held = law.trim_hold_secs + SimSeconds(out / kTicksPerSecond);
  if (held <= kTrimDelay) return;
  // The runs past the delay are the last of those trimmed.
  const double past = PastTheDelay(held, {out}).runs;
  const double fast = FirstRunsBeyond(kFastTrimElevator, side, out, elevator, span) -
                      FirstRunsBeyond(kFastTrimElevator, side, out - past, elevator, span);
  TrimOver(side, past, fast);
}

void TrimForTheElevator(Span span) {
  PitchChannel& law = pitch_channel;
  if (flight_computers.law_authority != 1) {
    if (AtRealTimesMoment(kFollowStabiliserStep)) FollowStabiliser();  // as the laws' references, in the flight's time
    bank_last = law.bank_abs;
    return;
  }
  const double load = std::abs(law.elev_out);
  if (load <= kElevatorDeadBand || law.bank_abs >= kMaxTrimBank) {
    if (law.bank_abs < kMaxTrimBank) TrimOnTheWayIntoTheBand(law.elev_out, span);
    if (law.bank_abs >= kMaxTrimBank) TrimUntilTheBankPassesItsLimit(law.elev_out, span);
    law.trim_hold_secs = SimSeconds{};
    elevator_seen = 0;
    elevator_last = law.elev_out;
    bank_last = law.bank_abs;
    return;
  }
  if (elevator_seen * law.elev_out < 0) TrimOnTheWayIntoTheBand(law.elev_out, span);
  const double last = elevator_last;
  // Counted on every frame, by the simulated time that the frame covers.
  law.trim_hold_secs = HeldOnThisSide(law.trim_hold_secs, law.elev_out, span);
  bank_last = law.bank_abs;
  if (law.trim_hold_secs <= kTrimDelay) return;
  const double direction = std::copysign(1.0, law.elev_out);
  // The runs past the delay are the frame's last; those beyond 8000 are its last on a way out and its first on a way
  // back, so that a frame that passes 8000 trims fast only over its runs beyond, as real time does run by run.
  const double past = PastTheDelay(law.trim_hold_secs, span).runs;
  const double beyond = RunsEndingBeyond(kFastTrimElevator, last, law.elev_out, span);
  const double fast = load >= last * direction ? std::min(beyond, past) : std::max(beyond - (span.runs - past), 0.0);
  TrimOver(direction, past, fast);
}

}  // namespace

void FollowStabiliser() { pitch_channel.trim_cmd = ReadElevatorTrim() / kFullTrimRadians * -kFullAxis; }

void UpdateAutoTrim(Span span) {
  TrimForTheElevator(span);
  pitch_law_last = PitchLawFlown();
  path_descended_last = vertical.path_descends;
  airborne_last =
      IsOnGround() ? std::nullopt : std::optional(Airborne{ReadHeightOverGroundFeet(), ReadVerticalSpeedFpm()});
}

void PublishStabiliserTrim() {
  if (IsDue(kShowStabiliserTrim)) WriteNamed(kElevatorTrimIndication, TrimUnits(ReadElevatorTrim()));
}

}  // namespace k40::fbw
