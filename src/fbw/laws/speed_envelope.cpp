#include "fbw/laws/speed_envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "fbw/cycle.h"
#include "fbw/laws/flaps.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "fbw/state/airframe_variables.h"
#include "interface/air_data.h"
#include "support/interpolation.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kHeaviestTabledLb = 500000;
constexpr double kFlapsUpBelow = 10;
constexpr double kGearDownAbove = 16000;
constexpr double kGearLimitKt = 270;
constexpr double kVmoKt = 360;
constexpr double kMmo = 0.9;
constexpr double kMachLimitAboveFt = 24000;
constexpr double kVref30Kt = 140;

// Knots by gross weight.
using SpeedTable = std::array<double, 14>;
constexpr SpeedTable kWeightsLb = {240000, 260000, 280000, 300000, 320000, 340000, 360000,
                                   380000, 400000, 420000, 440000, 460000, 480000, 500001};
constexpr SpeedTable kFlapsUp = {200, 201, 205, 209, 213, 217, 221, 223, 227, 231, 235, 238, 242, 245};
constexpr SpeedTable kFlaps1 = {175, 176, 180, 184, 188, 192, 196, 199, 204, 209, 214, 218, 222, 226};
constexpr SpeedTable kFlaps5 = {160, 161, 165, 169, 173, 177, 181, 183, 187, 191, 195, 198, 202, 205};
constexpr SpeedTable kFlaps10To20 = {140, 141, 145, 149, 153, 157, 161, 163, 167, 171, 175, 176, 177, 178};
constexpr SpeedTable kFlaps25 = {119, 122, 126, 131, 135, 139, 144, 146, 150, 154, 158, 161, 165, 169};
constexpr SpeedTable kFlaps30 = {119, 120, 124, 128, 132, 136, 140, 143, 147, 151, 155, 158, 162, 165};

struct FlapSpeeds {
  double below;  // flap position
  const SpeedTable& table;
  double factor;
  double divisor;
  double placard_kt;
};

constexpr FlapSpeeds kSevenDetentSpeeds[] = {
    {2400, kFlaps1, 1, 1.215, 250},      {4700, kFlaps5, 1, 1.24, 230},    {7100, kFlaps10To20, 1, 1.209, 215},
    {9400, kFlaps10To20, 1, 1.183, 210}, {12000, kFlaps25, 1, 1.143, 180}, {14100, kFlaps30, 1, 1.074, 170},
};
constexpr FlapSpeeds kTenDetentSpeeds[] = {
    {2400, kFlaps1, 1, 1.215, 260},
    {3700, kFlaps5, 1, 1.24, 240},
    {5500, kFlaps10To20, 1, 1.209, 230},
    {7300, kFlaps10To20, 1, 1.209, 220},
    {9200, kFlaps10To20, 0.97, 1.209, 215},
    {11000, kFlaps10To20, 0.95, 1.209, 215},
    {12800, kFlaps10To20, 1, 1.183, 210},
    {14600, kFlaps25, 1, 1.143, 190},
    {std::numeric_limits<double>::infinity(), kFlaps30, 1, 1.074, 180},
};

double SpeedAtWeight(const SpeedTable& table) {
  return Interpolate1D(kWeightsLb, table, std::min(ReadTotalWeight(), kHeaviestTabledLb));
}

double CleanSpeedLimit() {
  if (ReadGearPosition() > kGearDownAbove) return kGearLimitKt;
  if (ReadIndicatedAltitude() <= kMachLimitAboveFt) return kVmoKt;
  const double celsius = ReadOutsideAirTemp();
  if (celsius <= -100 || celsius >= 200) return std::min(envelope.vmo_target, kVmoKt);
  const double sound_speed_kt = std::sqrt((celsius + 273.15) * 401.8) * 1.94384449;
  const double true_airspeed = ReadTrueAirspeed();
  const double indicated_per_true = true_airspeed != 0 ? ReadIndicatedAirspeed() / true_airspeed : 1;
  return std::min(kMmo * sound_speed_kt * indicated_per_true, kVmoKt);
}

void ComputeCleanTargets() {
  envelope.va_target = SpeedAtWeight(kFlapsUp) / 1.109 * (1 + 0.00000417 * ReadIndicatedAltitude());
  envelope.stall_spd_target = envelope.va_target * 0.82;
  envelope.vmo_target = CleanSpeedLimit();
}

void ComputeFlapTargets(const FlapSpeeds& row) {
  const double load_scale = std::sqrt(std::max(ReadLoadFactor(), 0.0));
  envelope.va_target = SpeedAtWeight(row.table) * load_scale * row.factor / row.divisor;
  envelope.stall_spd_target = envelope.va_target * 0.877;
  envelope.vmo_target = row.placard_kt;
}

void ComputeTargets() {
  const double position = ReadFlapsHandlePosition();
  if (position < kFlapsUpBelow) return ComputeCleanTargets();
  using Rows = std::span<const FlapSpeeds>;
  for (const FlapSpeeds& row : HasSevenFlapDetents() ? Rows(kSevenDetentSpeeds) : Rows(kTenDetentSpeeds)) {
    if (position < row.below) return ComputeFlapTargets(row);
  }
}

// Where the creeping speeds last stood: each resumes from there after it has been set outright.
double v_min_prev = 140;
double v_max_prev = 300;
[[maybe_unused]] const bool kept = start_values.Keep(v_min_prev, v_max_prev);

// Each smoothing step at real time takes 3 % of the way to the target, and at most 0.3 kt (0.5 kt for the maximum
// speed); a step that stands for more simulated time takes as much as the steps at real time would in that time.
constexpr double kCreepShare = 0.03;
constexpr double kCreepKt = 0.3;
constexpr double kMaxSpeedStepKt = 0.8;
constexpr double kMaxSpeedCreepKt = 0.5;
constexpr double kMaxSpeedSnapKt = 2;

double CreepTowards(double target, double speed, double previous, Span span) {
  const double gap = target - speed;
  return MoveToward(previous, speed + span.LagOverRuns(kCreepShare * gap, gap), span.OverRuns(kCreepKt));
}

double CreepMaxSpeed(double target, double speed, double previous, Span span) {
  const double gap = target - speed;
  const double step = std::min(span.OverRuns(kMaxSpeedStepKt), std::abs(gap));
  return MoveToward(previous, speed + std::copysign(step, gap), span.OverRuns(kMaxSpeedCreepKt));
}

constexpr double kTakeoffThrustBelowFt = 1500;

constexpr double kTakeoffThrustAboveN1 = 70;

double HigherN1() { return std::max(ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)); }

bool AtTakeoffThrust() {
  return ReadHeightOverGroundFeet() < kTakeoffThrustBelowFt && HigherN1() > kTakeoffThrustAboveN1;
}

// The height over the ground and the thrust where the limits last followed their targets.
double height_before_ft = 0;
double n1_before = 0;
bool was_at_takeoff_thrust = false;
[[maybe_unused]] const bool kept_before = start_values.Keep(height_before_ft, n1_before, was_at_takeoff_thrust);

// The runs of the span before the way from `before` to `now` passed `edge`, the run that passes it counted whole.
double RunsBefore(double edge, double before, double now, Span span) {
  const double runs = std::floor(span.runs * (edge - before) / (now - before));
  return std::clamp(runs, 0.0, std::max(span.runs - 1, 0.0));
}

// The part of the span before the engines passed takeoff thrust's N1: at 16x the frame in which they spooled up
// through it left the minimum speed where the frame before had, where real time crept it until the N1 was reached, and
// the climb took up from 1.8 kt above real time's.
Span BeforeTakeoffThrust(Span span) {
  const double n1 = HigherN1();
  if (was_at_takeoff_thrust || !(n1_before <= kTakeoffThrustAboveN1 && n1 > kTakeoffThrustAboveN1)) return {0};
  return {RunsBefore(kTakeoffThrustAboveN1, n1_before, n1, span)};
}

// The part of the span after the climb passed the height where takeoff thrust's minimum speed ends, on the way between
// the run before's height and this one's, counted in the law's runs at real time and the run that passes it whole. At
// 16x the frame that passed 1,500 ft crept the minimum speed from where it last stood towards its target over the
// whole frame, 2.4 kt, where the climb had passed the height two runs of the law before the frame's end.
Span AfterTakeoffThrust(Span span) {
  const double height = ReadHeightOverGroundFeet();
  if (!was_at_takeoff_thrust || !(height_before_ft < kTakeoffThrustBelowFt && height >= kTakeoffThrustBelowFt)) {
    return span;
  }
  return {span.runs - RunsBefore(kTakeoffThrustBelowFt, height_before_ft, height, span)};
}

// Put somewhere in the air, the aircraft has the maximum speed of where it is at once: one creeping up from the
// runway's, with the gear down, would call a clean aircraft at its cruise speed an overspeed. The minimum speeds
// still creep up to theirs, so that an aircraft put in the air below its clean manoeuvring speed does not wake the
// autothrottle before the crew has set its flaps.
constexpr int kTakenOutrightSeconds = 3;
bool JustPutInTheAir() { return schedule.settle_seconds < kTakenOutrightSeconds && !IsOnGround(); }

// At takeoff thrust the minimum speed is the stall speed as it stood a run at real time before the end of the span:
// the run before at real time, and not the run before at a rate where a run stands for many.
double StallSpeedARunBefore(Span span) {
  const Span before{std::max(span.runs - 1, 0.0)};
  return CreepTowards(envelope.stall_spd_target, envelope.stall_spd, envelope.stall_spd, before);
}

void FollowTargets(Span span) {
  const bool at_takeoff_thrust = AtTakeoffThrust();
  if (at_takeoff_thrust) {
    if (const Span before = BeforeTakeoffThrust(span); before.Moved()) {
      v_min_prev = CreepTowards(envelope.va_target, v_min_prev, v_min_prev, before);
    }
    envelope.v_min = StallSpeedARunBefore(span);
  } else {
    envelope.v_min = v_min_prev =
        CreepTowards(envelope.va_target, envelope.v_min, v_min_prev, AfterTakeoffThrust(span));
  }
  if (span.Moved()) {
    height_before_ft = ReadHeightOverGroundFeet();
    n1_before = HigherN1();
    was_at_takeoff_thrust = at_takeoff_thrust;
  }
  envelope.stall_spd = CreepTowards(envelope.stall_spd_target, envelope.stall_spd, envelope.stall_spd, span);

  if (JustPutInTheAir()) {
    envelope.v_max = v_max_prev = envelope.vmo_target;
  } else if (std::abs(envelope.vmo_target - envelope.v_max) < kMaxSpeedSnapKt) {
    envelope.v_max = envelope.vmo_target;
  } else {
    envelope.v_max = v_max_prev = CreepMaxSpeed(envelope.vmo_target, envelope.v_max, v_max_prev, span);
  }
}

// Whether the frame's work stands for VNAV PTH's speed selection before the targets' own moment.
bool SelectsSpeedBeforeTheTargets() {
  const std::optional<double> selection = FirstMomentAt(kSelectVnavPthSpeedStep);
  const std::optional<double> targets = FirstMomentAt(kComputeSpeedTargetsStep);
  return TimeRunsFaster() && selection && targets && *selection < *targets;
}

}  // namespace

// The targets follow the weight, the flaps and the load factor: once a cycle at real time, and when time runs faster
// at real time's moments of the flight, in the frame whose work stands for one, so that the limits on the tape move
// with the flaps as many simulated seconds after them as at real time. What VNAV PTH selects from them is worked out a
// cycle's 14 steps, 0.8 s of flight, after them at real time; so when time runs faster it reads them as they stood
// before a frame that stands for its moment and then for theirs worked them out. Worked out on every frame, and the
// selection reading the frame's own, the load factor was read up to 0.8 s later than real time reads it: the flaps'
// manoeuvre speed, a knot or two above VNAV's 180 kt after flaps 1 on the approach, went up and down again a second
// apart from real time's, at 2x on 3 frames 181 kt was selected 1.2 s before real time selects it, and the levers stood
// 300 units further forward for the twenty seconds after.
void UpdateSpeedEnvelope() {
  if (AtRealTimesMoment(kComputeSpeedTargetsStep)) {
    envelope.va_target_before = envelope.va_target;
    ComputeTargets();
    WriteNamed(kVRef30, kVref30Kt);
  }
  // The limits creep towards them over the simulated time flown, and are published on every frame when time runs
  // faster, as often in the flight as at real time.
  RunPaced(kFollowSpeedLimits, [](Span span) {
    FollowTargets(span);
    WriteNamed(kVA, envelope.v_min);
    WriteNamed(kVS, envelope.stall_spd);
    WriteNamed(kVMo, envelope.v_max);
  });
}

double ManoeuvreTargetForVnavPathSpeed() {
  return SelectsSpeedBeforeTheTargets() ? envelope.va_target_before : envelope.va_target;
}

}  // namespace k40::fbw
