// The N1 that the levers command, before the engines have spooled to it.
#include "fbw/thrust/engine_model.h"

#include <algorithm>
#include <cmath>

#include "fbw/cycle.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "interface/aircraft.h"
#include "interface/engines.h"
#include "support/engine_curve.h"

namespace k40::fbw {
namespace {

constexpr double kStandardPressureMbar = 1013.25;
constexpr double kHighestCommandedN1 = 105;

double N1AtLever(double lever, bool second_family) {
  const EngineRating rating = {.second_family = second_family, .uprated = airframe.variant_code != 8};
  // From kEngineCurveMach upward the curve is read at a fixed Mach number, so N1 stops varying
  // with Mach there.
  const double mach = ReadMach() >= kEngineCurveMach ? 0.849 : ReadMach();
  return CommandedN1(rating, lever / kFullAxis, engine_model.inv_delta, mach);
}

// The display shows the command while the engine spools, and the engine's own N1 once it has arrived.
void UpdateCommandedN1(Side engine, bool second_family) {
  const double commanded =
      std::min({N1AtLever(ReadThrustLever(engine), second_family), kHighestCommandedN1, thrust_limits.amber_line});
  // Kept on the engine's own scale, without the second family's conversion, because the throttle
  // servo subtracts it from N1 targets on that scale.
  engine_model.cmd_n1[engine] = commanded;
  const double actual = ReadEngineCorrectedN1(engine);
  // With 90 commanded, an engine at 85 shows 90 and one at 89.8 shows 89.8. In reverse the
  // engine's own N1 is always shown.
  const double shown = ReadReverser(engine) > 0.1 || std::abs(actual - commanded) < 0.3 ? actual : commanded;
  if (!second_family) return WriteNamed(kShownN1[engine], shown);
  WriteNamed(kShownN1[engine], ScaleN1ForSecondEngineFamily(shown, true));
  WriteNamed(kShownTpr[engine], ScaleN1ForSecondEngineFamily(actual, true));
}

void MoveLever(double& lever, double change) { lever = std::clamp(lever + change, 0.0, kFullAxis); }

// The limiter works with the K40-8's rating on every variant.
void UpdateMaximumLever(bool second_family, Span span) {
  const double n1 = CommandedN1({.second_family = second_family}, throttles.mean_lever / kFullAxis,
                                engine_model.inv_delta, ReadMach());
  // An integrator, not a solution for the lever: with the amber line at 98, an N1 of 96 at the
  // mean lever raises the limit by 2 units a run, and 103 lowers it by 5.
  MoveLever(engine_model.max_lever_limit, span.OverRuns(thrust_limits.amber_line - n1));
}

void UpdateReferenceLever(bool second_family, Span span) {
  // Works the curve backwards by iteration: the N1 at the present reference lever is compared with
  // the green line, and the lever moves by up to 80 units a run for each percent missing.
  const double n1 = N1AtLever(engine_model.thrust_ref_lever, second_family);
  MoveLever(engine_model.thrust_ref_lever,
            LeverTowardN1(engine_model.thrust_ref_lever, thrust_limits.green_n1 - n1, 80, span));
}

// Percent of commanded N1 for each lever unit, near `lever`.
double N1PerLeverUnit(double lever) {
  constexpr double kProbeUnits = 100;
  // At full travel the probe covers the last 100 units instead of running past the end, so the
  // divisor stays right. N1AtLever is used uncapped, as the amber line would flatten the slope to
  // zero.
  const double above = std::min(lever + kProbeUnits, kFullAxis);
  const bool second_family = HasSecondEngineFamily();
  return (N1AtLever(above, second_family) - N1AtLever(above - kProbeUnits, second_family)) / kProbeUnits;
}

}  // namespace

double CommandedN1OfLever(double lever) {
  return std::min({N1AtLever(lever, HasSecondEngineFamily()), kHighestCommandedN1, thrust_limits.amber_line});
}

double LeverTowardN1(double lever, double n1_to_go, double gain, Span span) {
  const double move = gain * n1_to_go;
  if (span.runs == 1 || n1_to_go == 0) return move;
  const double slope = N1PerLeverUnit(lever);
  // A flat or falling curve gives no usable distance to the target, and a zero slope would divide
  // by zero, so the move is simply scaled by the runs.
  if (slope <= 0) return span.OverRuns(move);
  // The second argument is the lever travel still to go: 2 percent at 0.008 percent a unit is 250
  // units.
  return span.LagOverRuns(move, n1_to_go / slope);
}

bool HasSecondEngineFamily() { return ReadNamed(kEngineTypeRr) == 1; }

double ScaleN1ForSecondEngineFamily(double n1, bool airspeed_correction) {
  const double airspeed = ReadIndicatedAirspeed();
  double value = 1.1 * n1 - 0.0023 * n1 * n1 - 0.3019;
  if (airspeed_correction) value -= 0.01 * std::min(airspeed, 150.0);
  // Bends the low end down without a jump: 40 stays 40, and 20 becomes 10.
  if (value <= 40) value = value * value / 40;
  if (airspeed > 200) {
    const double at_speed = 0.025339 * n1 * n1 - 0.000135 * n1 * n1 * n1 - 0.256085 * n1 + 0.590333;
    // The weight of the low-speed value falls with airspeed: half at 225 kt, none from 300 kt.
    value = std::lerp(at_speed, value, std::clamp((300 - airspeed) / 150, 0.0, 1.0));
  }
  const double idle = ReadNamed(kAircraftVariant) == 8 ? 11.9 : 10.9;
  // Doubles the shortfall below idle, so with idle at 10.9 a value of 9.9 becomes 8.9. Small
  // values go negative, and the clamp below brings them to 0.
  if (value < idle) value = 2 * value - idle;
  return std::clamp(value, 0.0, 93.0);
}

void UpdateEngineModel() {
  // Comes first because every N1 worked out below reads `inv_delta`.
  if (IsDue(kReadPressureRatio))
    engine_model.inv_delta = DivideOr(kStandardPressureMbar, ReadBarometerPressureMbar(), 1);
  const bool second_family = HasSecondEngineFamily();
  // Each engine in turn; a slow host's frame may pass the steps of both, and when time runs faster both come on every
  // frame.
  if (IsDue(kCommandLeftN1)) UpdateCommandedN1(Side::Left, second_family);
  if (IsDue(kCommandRightN1)) UpdateCommandedN1(Side::Right, second_family);
  RunPaced(kLimitLever, [second_family](Span span) { UpdateMaximumLever(second_family, span); });
  RunPaced(kReferenceLever, [second_family](Span span) { UpdateReferenceLever(second_family, span); });
}

}  // namespace k40::fbw
