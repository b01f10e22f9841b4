// The thrust levers as the engines get them: the pilot's, or the autothrottle's. Positions run from 0 to 16383.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <utility>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/thrust/engine_model.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "interface/overhead.h"
#include "platform/key_events.h"
#include "support/clocks.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr PerSide<FbwClientEventId> kLeverEvent = {FbwClientEventId::Throttle1Set, FbwClientEventId::Throttle2Set};

constexpr double kRetardFt = 60;
constexpr double kOnRunwayFt = 20;
constexpr double kHoldAboveKt = 80;
constexpr double kAtIdleBelow = 250;

// N1 errors, in percent.
constexpr double kN1Reached = 0.04;
constexpr double kN1Near = 2;

bool NeedsApproachIdle() {
  const bool configured = ReadFlapsHandlePosition() > 11700 || ReadGearPosition() > 16000 ||
                          IsEngineAntiIceOn(Side::Left) || IsEngineAntiIceOn(Side::Right);
  return configured && ReadHeightOverGroundFeet() > 15 && autoflight.at_mode_int != AtMode::Hold;
}

double ManualLever(Side side, bool approach_idle) {
  const double lever = (throttles.lever_in[side] + kFullAxis) * 0.5;
  return std::min(approach_idle ? lever * 0.93896 + 1000 : lever, engine_model.max_lever_limit);
}

}  // namespace

void SendPilotLevers() {
  const bool approach_idle = NeedsApproachIdle();
  const PerSide<double> manual_lever = {ManualLever(Side::Left, approach_idle),
                                        ManualLever(Side::Right, approach_idle)};
  const PerSide<double> previous = std::exchange(throttles.ecc_prev, manual_lever);
  if (host_state.host_paused || manual_lever == previous) return;
  const AtMode mode = autoflight.at_mode_int;
  const bool driven = AutothrottleArmed() && mode != AtMode::Off && mode != AtMode::Hold;
  for (Side side : kSides) {
    const bool follows = driven ? !autoflight.at_arm[side] && manual_lever[side] != previous[side]
                                : ReadNamed(kEngineControlSwitch[side]) == 1;
    if (follows) SendToAircraft(kLeverEvent[side], manual_lever[side]);
  }
}

namespace {

// The autothrottle moves the pilot's own levers: what the pilot does next starts from where it left them, and leaving
// them alone keeps them there.
void FollowAutothrottle(Side side, double lever) {
  const bool approach_idle = NeedsApproachIdle();
  const double travel = approach_idle ? std::max((lever - 1000) / 0.93896, 0.0) : lever;
  throttles.lever_in[side] = 2 * travel - kFullAxis;
  throttles.ecc_prev[side] = ManualLever(side, approach_idle);
}

// None when the autothrottle drives both levers.
std::optional<Side> OnlyArmedSide() {
  if (autoflight.at_arm.left == autoflight.at_arm.right) return std::nullopt;
  return autoflight.at_arm.left ? Side::Left : Side::Right;
}

// The autothrottle never selects reverse.
void SendThrottle(double lever) {
  throttles.at_cmd = std::clamp(lever, 0.0, kFullAxis);
  const auto side = OnlyArmedSide();
  SendToAircraft(side ? kLeverEvent[*side] : FbwClientEventId::ThrottleSet, throttles.at_cmd);
  for (Side moved : kSides) {
    if (!side || moved == *side) FollowAutothrottle(moved, throttles.at_cmd);
  }
}

double SpeedError() {
  const double airspeed = ReadIndicatedAirspeed();
  double error = throttles.at_spd_tgt + 0.4 * ReadBankAngle() * std::pow(SinDeg(ReadPlaneHeading() / 2), 2) - airspeed;
  if (error < 0 && !ReadSpoilersArmed() && airspeed > 200) error *= 1 + 4 * ReadSpoilersHandlePosition() / kFullAxis;
  return std::clamp(error, -25.0, 20.0);
}

struct SpeedGains {
  double error;
  double integral;
  double trend;
};

SpeedGains ScheduledSpeedGains(double spd_err) {
  const bool fast = ReadIndicatedAirspeed() > 200;
  if (std::abs(spd_err) < 4) return {8, fast ? 0.001 : 0.0009, 130};
  if (std::abs(spd_err) < 12) return {6, fast ? 0.0009 : 0.0008, 100};
  return {5, 0.0005, 60};
}

double AtSpeedServo(Span span) {
  const double spd_err = SpeedError();
  const auto side = OnlyArmedSide();
  throttles.mean_lever =
      side ? ReadThrustLever(*side) : (ReadThrustLever(Side::Left) + ReadThrustLever(Side::Right)) / 2;
  vertical.spd_integ = LimitMagnitude(vertical.spd_integ + span.OverRuns(spd_err), 12000);
  const SpeedGains gains = ScheduledSpeedGains(spd_err);
  // Each term moves the lever, so each is taken over the step.
  const double lever = throttles.mean_lever + span.OverRuns(gains.error * spd_err) +
                       span.OverRuns(gains.integral * vertical.spd_integ) -
                       span.OverRuns(gains.trend * ReadSpeedTrend()) - span.OverRuns(2.7 * ReadBankAngle());
  return std::min({lever, engine_model.thrust_ref_lever, engine_model.max_lever_limit});
}

bool RetardsAtThisHeight() { return ReadHeightOverGroundFeet() <= kRetardFt; }

// Over the ground at the end of the frame before.
double height_before_ft = 0;
[[maybe_unused]] const bool kept_height = start_values.Keep(height_before_ft);

// IDLE's runs in this frame after the aircraft passed the retard's height, on the straight way between the frame
// before's height and this one's. When frames are long IDLE comes at the end of the frame in which the aircraft passed
// it, where real time's retard began at the moment inside it: taken from the frame's end, at 16x from the glide slope's
// capture the engines spooled down a third of a second behind real time's for the height, the aircraft came to the
// runway 1 kt faster and floated, and touched down sinking at 124 ft/min against real time's 153.
double RetardRunsPassedInFrame(double height_before, Span frame) {
  const double height = ReadHeightOverGroundFeet();
  if (height_before <= kRetardFt || height > kRetardFt) return 0;
  return frame.runs * (kRetardFt - height) / (height_before - height);
}

// The runs of the frame that SPD flew at real time. VNAV PTH's speed, and with it SPD, comes in the frame whose work
// is held over real time's moment of the selection; when that moment lies past the frame's end, the frame's own runs
// were all flown before it, on the mode and the levers that SPD takes over, and SPD's first runs come in the frame
// after. At the top of descent at 16x, the frame that took SPD over from MACH moved the lever by 8 runs' worth on the
// new speed, -523, where real time's stood through that frame: MACH stands aside from VNAV's knots until SPD engages,
// three runs later and two ticks past the frame's end. The aircraft then flew 0.18 kt below real time's speed, and the
// servo held the lever above real time's mean for the rest of the descent.
Span RunsFlownOnSpd(Span span) {
  const bool entered = throttles.levers_driven_by != AtMode::Spd;
  return entered && SelectedSpeedsOverFrame().share_before > 0 ? Span{0} : span;
}

void HoldSpeed(Span span) {
  if (mcp.mach_select) return SetAtMode(AtMode::Mach);
  if (RetardsAtThisHeight()) return SetAtMode(AtMode::Idle);
  throttles.at_spd_tgt = MeanOverSelectedSpeeds([](double selected) { return std::min(envelope.v_max - 2, selected); });
  if (!host_state.host_paused) SendThrottle(AtSpeedServo(RunsFlownOnSpd(span)));
  throttles.levers_driven_by = AtMode::Spd;
}

void HoldMach(Span span) {
  if (!mcp.mach_select && !InVnav()) return SetAtMode(AtMode::Spd);
  if (RetardsAtThisHeight()) return SetAtMode(AtMode::Idle);
  const bool managed = InVnav() && !mcp.spd_intv;
  // VNAV's speed may have turned into knots; the mode follows within the second.
  if (managed && !IsMachNumber(guidance.vnav_spd_kept)) return;
  const double mach = managed ? guidance.vnav_spd_kept : ReadAutopilotMachLock();
  throttles.at_spd_tgt = std::min(AirspeedOfMach(mach), envelope.v_max - 2);
  SelectSpeed(throttles.at_spd_tgt);
  SendThrottle(AtSpeedServo(span));
}

void EnterHold() {
  SetAtMode(AtMode::Hold);
  throttles.hold_release_armed = true;
}

void RetardToIdle(Span span) {
  if (IsOnGround()) SetAtMode(AtMode::Off);
  const double step = span.OverRuns(ReadHeightOverGroundFeet() < 100 ? 500 : 70);
  SendThrottle(throttles.at_cmd > kAtIdleBelow ? throttles.at_cmd - step : 0);
}

// IDLE's retard, 500 units a run below 100 ft, at its steps at real time. When frames are long it runs on every frame,
// and each frame's levers are held over the next: real time's runs, the first of them anywhere within a step of IDLE,
// take the levers down evenly from the moment the aircraft passed the height, so the first frame moves them over the
// runs since that moment and half of its own, the mean of real time's over the frame it holds them for, and the frames
// after it over their whole runs. At its steps alone, a step at 16x on a host that keeps up stood for 16 runs, and the
// frame that entered IDLE took the levers from the approach's thrust to idle, where real time takes 2.5 s.
void RetardOverTheFrame(double height_before) {
  const bool first = throttles.levers_driven_by != AtMode::Idle;
  const auto retard = [&](Span span) {
    if (!first || !FramesAreLong()) return RetardToIdle(span);
    RetardToIdle(Span{RetardRunsPassedInFrame(height_before, span) + span.runs / 2});
  };
  if (RunPaced(kRetardToIdle, retard)) throttles.levers_driven_by = AtMode::Idle;
}

void RetardForDescent(Span span) {
  if (IsOnGround()) SetAtMode(AtMode::Off);
  if (throttles.at_cmd > kAtIdleBelow) return SendThrottle(throttles.at_cmd - span.OverRuns(250));
  if (!IsOnGround()) EnterHold();
  SendThrottle(0);
}

// Far from the target the lever follows the commanded N1, which does not lag; near it, the engine's own.
std::optional<double> LeverForN1(Side engine, double target_n1, double near_gain, double far_gain, Span span) {
  const double error = target_n1 - ReadEngineCorrectedN1(engine);
  if (std::abs(error) <= kN1Reached) return std::nullopt;
  const double lever = ReadThrustLever(engine);
  if (std::abs(error) < kN1Near) return lever + LeverTowardN1(lever, error, near_gain, span);
  return lever + LeverTowardN1(lever, target_n1 - engine_model.cmd_n1[engine], far_gain, span);
}

// Past 80 kt on the runway the levers are left to the crew.
void HoldAboveEightyKnots() {
  if (ReadHeightOverGroundFeet() < kOnRunwayFt && ReadIndicatedAirspeed() > kHoldAboveKt) EnterHold();
}

void DriveToGreenLine(double near_gain, double far_gain, Span span) {
  HoldAboveEightyKnots();
  const Side engine = OnlyArmedSide().value_or(Side::Right);
  if (const auto lever = LeverForN1(engine, thrust_limits.green_n1, near_gain, far_gain, span)) SendThrottle(*lever);
}

void CallThrustSet() {
  const auto error = [](Side engine) { return std::abs(thrust_limits.green_n1 - ReadEngineCorrectedN1(engine)); };
  if (error(OnlyArmedSide().value_or(Side::Right)) >= kN1Near || error(Side::Left) >= 1) return;
  if (ReadIndicatedAirspeed() >= 90 || std::exchange(throttles.thrust_set_called, true)) return;
  PlayEffect(SoundEffect::PmThrustSet);
}

void SetReferenceThrust(Span span) {
  DriveToGreenLine(20, ReadIndicatedAirspeed() < kHoldAboveKt ? 8 : 4, span);
  CallThrustSet();
}

void SetClimbThrust(Span span) {
  DriveToGreenLine(ReadIndicatedAirspeed() < kHoldAboveKt ? 40 : 20, ReadHeightOverGroundFeet() < kOnRunwayFt ? 15 : 4,
                   span);
}

void HoldEightyPercent(Span span) {
  const auto lever = LeverForN1(Side::Left, 80, 10, 8, span);
  if (!lever) return;
  SendKeyEvent(KeyEvent::PutBothLevers, Truncate(*lever));
  for (Side side : kSides) FollowAutothrottle(side, std::clamp(*lever, 0.0, kFullAxis));
}

// A rejected takeoff ends HOLD.
void WatchHeldLevers() {
  if (ReadHeightOverGroundFeet() <= kOnRunwayFt && ReadThrustLever(Side::Left) <= 4000) SetAtMode(AtMode::Off);
}

// How long a lever sent on the frame that stands on `slot` is held: to the frame that passes the next of `steps`, in
// frames and in runs of real time at this frame's length.
struct Hold {
  Frames frames;
  double runs;
};
Hold HoldFrom(int slot, Steps steps) {
  int ahead = 1;
  while (ahead < kStepsPerCycle && !steps.Has(SlotAfter(slot, ahead))) ++ahead;
  const int frames = (ahead + StepsInFrame() - 1) / StepsInFrame();
  return {Frames{frames}, frames * schedule.step_length * steps.Count() / kStepsPerCycle};
}

// How long a lever sent at one of `steps` is held: from the last of them that the frames have passed. One frame and
// one run at real time on a host that keeps up.
Hold HoldOf(Steps steps) {
  int last = schedule.tick_slot;
  for (int back = 0; back < kStepsPerCycle && !steps.Has(last); ++back)
    last = (last + kStepsPerCycle - 1) % kStepsPerCycle;
  return HoldFrom(last, steps);
}

// THR REF in the climb, once the takeoff's limit has gone, when the lever that it sends at its steps is held over a
// frame that passes none of them, and over more than one of real time's runs: at 16x on a host that keeps up, for two
// frames, 1.78 simulated seconds. Near the green line the servo works on the engine's own N1, which lags the lever by
// about a second and a half. Real time's runs go on moving the lever while the N1 comes after it, and carry it past
// the lever of the green line before they bring it back. A run taken at its steps alone read the N1 of its own frame
// for the whole of its span, as if the N1 had followed each move at once, and lost the N1 of the frame between; and
// the lever then stood, over the hold, where real time's stood at its start. At 16x the levers came down 2 s after
// real time's without the swing below, and the engines gave up to 1.2 percent more N1 than real time's over 80 to
// 85 s.
// So on every frame the runs that the frame stands for move the servo's own lever on: near the green line each at the
// N1 read over the frame (the straight way from the frame before's reading to this one), further out at the commanded
// N1 of that lever itself. At its steps the lever sent is that lever moved on over half the hold that follows, the mean
// of where real time's runs take it over the frames it is held. It starts from the lever as it stands, when the limit
// has just gone to CLB or the pilot has moved the levers, and the frame before that start is not counted.
// The green line of a new limit is followed on the frame it comes in, whether that frame passes a step or not, with a
// lever held to the next step. The frame that sees the limit go to CLB still has the takeoff's green line, and the
// climb's comes with the next, which at 16x passes no step when the one before did. Sent only at the step after that,
// the takeoff's lever stood over both frames, 1.78 s in which real time's came down by 400 units, and the engines gave
// 0.53 percent more N1 than real time's at the end of them.
bool DrivesClimbReferenceOverLongHolds() {
  const ThrustLimit limit = thrust_limits.thrust_limit_mode;
  const Hold hold = HoldOf(kSetReferenceThrustSteps);
  return autoflight.at_mode_int == AtMode::ThrRef && throttles.levers_driven_by == AtMode::ThrRef &&
         limit != ThrustLimit::To && limit != ThrustLimit::Ga && hold.frames > Frames{1} && hold.runs > 1;
}

void FollowClimbReference(bool at_step) {
  const Side engine = OnlyArmedSide().value_or(Side::Right);
  const double target = thrust_limits.green_n1;
  const double n1 = ReadEngineCorrectedN1(engine);
  const double host = ReadThrustLever(engine);
  const bool moved_by_pilot = std::abs(host - Truncate(throttles.climb_ref_sent)) > 1;
  // The frame that the lever starts from was flown on it as it stood: of its runs, only the one at this step counts.
  const bool starts = !throttles.climb_ref_lever || moved_by_pilot;
  if (starts) {
    throttles.climb_ref_lever = host;
    throttles.climb_ref_sent = host;
    throttles.climb_ref_n1 = n1;
    throttles.climb_ref_line_of = thrust_limits.green_line_of;
  }
  double& lever = *throttles.climb_ref_lever;
  const double far_gain = ReadIndicatedAirspeed() < kHoldAboveKt ? 8 : 4;
  const double runs_a_step = static_cast<double>(kSetReferenceThrustSteps.Count()) / kStepsPerCycle;
  const Span frame{starts ? (at_step ? 1.0 : 0.0) : schedule.step_length * runs_a_step};
  const auto move = [&](double from, double read_n1, Span span) {
    const double error = target - read_n1;
    if (std::abs(error) <= kN1Reached) return 0.0;
    if (std::abs(error) < kN1Near) return span.OverRuns(20 * error);
    return LeverTowardN1(from, target - CommandedN1OfLever(from), far_gain, span);
  };
  lever = std::clamp(lever + move(lever, (throttles.climb_ref_n1 + n1) / 2, frame), 0.0, kFullAxis);
  throttles.climb_ref_n1 = n1;
  const bool new_line = thrust_limits.green_line_of != throttles.climb_ref_line_of;
  if (!(at_step || new_line) || std::abs(target - n1) <= kN1Reached) return;
  const double lead = (HoldFrom(schedule.tick_slot, kSetReferenceThrustSteps).runs - 1) / 2;
  throttles.climb_ref_sent = std::clamp(lever + move(lever, n1, Span{lead}), 0.0, kFullAxis);
  throttles.climb_ref_line_of = thrust_limits.green_line_of;
  SendThrottle(throttles.climb_ref_sent);
}

// Runs a mode that drives the levers toward an N1, at its steps (`run` is RunAt or RunPaced over them). Each run's
// levers are held until the next, over as many runs of real time as its span counts, where real time moves them on in
// each. Until the mode's first run the levers were not its own, and the engines flew the frames before it on the
// levers as they stood: that run takes them (runs + 1) / 2 of the way, the mean of where real time's runs over the
// hold take them, which is one run at real time (a span of less, when time runs slower, stays as it is). The runs
// after it take their whole span and keep that share, so that every hold stands at real time's mean over it when the
// runs are as long as the frames they are held for. Taken over the frames before it as well, at 16x the first run
// after TO/GA set the levers to 7,090 for two frames, a level that real time reaches 1.9 s later; the engines led real
// time's all through the roll, and the aircraft rotated 4 kt faster, 0.47 degrees higher by the release of the column,
// and climbed out higher.
template <typename Run, std::invocable<Span> Work>
void RunLeverMode(Run&& run, Work&& work) {
  const AtMode mode = autoflight.at_mode_int;
  const bool first = throttles.levers_driven_by != mode;
  if (run([&](Span span) { work(first ? Span{std::min(span.runs, (span.runs + 1) / 2)} : span); })) {
    throttles.levers_driven_by = mode;
  }
}

template <std::invocable<Span> Work>
void RunLeverMode(Steps steps, Work&& work) {
  RunLeverMode([steps](auto&& at_run) { return RunAt(steps, at_run); }, work);
}

template <std::invocable<Span> Work>
void RunLeverMode(const Paced& law, Work&& work) {
  RunLeverMode([&law](auto&& at_run) { return RunPaced(law, at_run); }, work);
}

}  // namespace

// The thrust reduction hands the levers to the climb's limit, whose THR REF keeps its steps.
bool TakeoffThrustWhileTimeRunsFaster() {
  const ThrustLimit limit = thrust_limits.thrust_limit_mode;
  return TimeRunsFaster() && (limit == ThrustLimit::To || limit == ThrustLimit::Ga);
}

// A mode that hands over to one further down acts in the same step.
void UpdateThrottles() {
  const double height_before = std::exchange(height_before_ft, ReadHeightOverGroundFeet());
  SendPilotLevers();
  const AtMode& mode = autoflight.at_mode_int;
  if (!AutothrottleArmed() || mode != throttles.levers_driven_by) throttles.levers_driven_by = AtMode::Off;
  if (!AutothrottleArmed()) return;
  const bool holds_speed = mode == AtMode::Spd || mode == AtMode::Mach;
  // Between the steps that hold the speed, the retard still comes at its height.
  if (holds_speed && IsDueBetweenSteps(kRetardAtItsHeight) && RetardsAtThisHeight()) SetAtMode(AtMode::Idle);
  // And the takeoff's HOLD at its speed.
  if (mode == AtMode::ThrRef && IsDueBetweenSteps(kHoldAtEightyKnots)) HoldAboveEightyKnots();
  if (mode == AtMode::Spd) RunPaced(kHoldSpeed, HoldSpeed);
  if (mode == AtMode::Mach) RunPaced(kHoldSpeed, HoldMach);
  // At 16x the steps that retard the levers come up to five frames apart, four seconds of the rollout in IDLE.
  if (mode == AtMode::Idle && IsDueBetweenSteps(kIdleEndsOnTheGround) && IsOnGround()) SetAtMode(AtMode::Off);
  if (mode == AtMode::Idle) RetardOverTheFrame(height_before);
  // A paused frame passes no step, and the climb's lever keeps what its runs have reached.
  if (ClockMoved()) {
    if (DrivesClimbReferenceOverLongHolds()) {
      FollowClimbReference(AtStep(kSetReferenceThrustSteps));
    } else {
      throttles.climb_ref_lever.reset();
      if (mode == AtMode::ThrRef) RunLeverMode(kSetTakeoffThrust, SetReferenceThrust);
    }
  }
  if (mode == AtMode::N1Hold) RunLeverMode(kDriveThrustSteps, HoldEightyPercent);
  if (mode == AtMode::Hold && AtStep(kWatchHeldLeversSteps)) WatchHeldLevers();
  if (mode == AtMode::ThrDescending) RunAt(kRetardLeversSteps, RetardForDescent);
  if (mode == AtMode::ThrClimbing) RunLeverMode(kDriveThrustSteps, SetClimbThrust);
}

}  // namespace k40::fbw
