// The second module's cycle: at which of its 18 steps each piece of work runs, one line a work, grouped by system.
// An `x` marks a step at which the work runs; the cycle is one real second, so a work with one mark runs once a
// second. Works that share a line share their steps by design: one block flies both, or one must follow the other.
// Two lines with the same marks are two works that may move apart.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

#include "fbw/schedule.h"

namespace k40::fbw {

// clang-format off
//                                                                step 0    5    10   15
// Start-up and repositioning
inline constexpr Steps kCountStartUpStep               = Steps::Drawn("...x..............");
inline constexpr Steps kCountSettlingStep              = Steps::Drawn("....x.............");

// Flight controls and their laws
inline constexpr Steps kShowStabiliserTrimSteps        = Steps::Drawn(".x..x..x..x..x..x.");
inline constexpr Steps kFollowStabiliserStep           = Steps::Drawn("..x...............");
inline constexpr Steps kFollowTrimSpeedStep            = Steps::Drawn("....x.............");
inline constexpr Steps kFollowAircraftStep             = Steps::Drawn("...............x..");  // laws not normal
inline constexpr Steps kCountDownTrimSoundSteps        = Steps::Drawn(".....x....x....x..");
inline constexpr Steps kMoveFlapsSteps                 = Steps::Drawn(".....x.....x.....x");
inline constexpr Steps kReadVariantStep                = Steps::Drawn(".....x............");  // one of the flaps'
inline constexpr Steps kComputeSpeedTargetsStep        = Steps::Drawn(".......x..........");
inline constexpr Steps kFollowSpeedLimitsSteps         = Steps::Drawn("x.x.x.x.x.x.x.x.x.");
inline constexpr Steps kWatchSpeedbrakeSteps           = Steps::Drawn(".x........x.......");

// Autopilot engagement, guidance and the mode control panel
inline constexpr Steps kClearKnobCountSteps            = Steps::Drawn("x........x........");
inline constexpr Steps kReadAccelerationHeightStep     = Steps::Drawn("..x...............");
inline constexpr Steps kReadEngageSwitchesSteps        = Steps::Drawn("....x...x...x...x.");
inline constexpr Steps kCopyGuidanceSteps              = Steps::Drawn("......x.......x...");
inline constexpr Steps kCopySentGuidanceStep           = Steps::Drawn("..............x...");  // sent in its tick
inline constexpr Steps kRestWithoutGuidanceStep        = Steps::Drawn(".........x........");
inline constexpr Steps kRaiseLeastSelectedSpeedStep    = Steps::Drawn(".........x........");
inline constexpr Steps kDrawMcpSteps                   = Steps::Drawn(".....x.....x......");

// Roll modes
inline constexpr Steps kCaptureLnavStep                = Steps::Drawn("x.................");
inline constexpr Steps kCaptureApproachCourseStep      = Steps::Drawn("...x..............");  // localizer or FAC
inline constexpr Steps kHoldRollSteps                  = Steps::Drawn(".x..x..x..x..x..x.");  // ATT, HOLD, TO/GA
inline constexpr Steps kSteerRollSteps                 = Steps::Drawn("x.x.x.x.x.x.x.x.x.");  // SEL, LNAV

// Pitch modes
inline constexpr Steps kFlyPitchModesSteps             = Steps::Drawn(".x.x.x.x.x.x.x.x.x");  // ALT to VNAV, TO/GA
inline constexpr Steps kShowRateTargetStep             = Steps::Drawn(".x................");
inline constexpr Steps kShowVnavRateTargetStep         = Steps::Drawn(".....x............");
inline constexpr Steps kCaptureVnavStep                = Steps::Drawn(".x................");
inline constexpr Steps kReadConstraintStep             = Steps::Drawn(".......x..........");
inline constexpr Steps kFollowVnavPathSteps            = Steps::Drawn(".x.x.x.x.x.x.x.x.x");
inline constexpr Steps kMeasureCaptureBandStep         = Steps::Drawn(".x................");
inline constexpr Steps kCountAltitudeRestStep          = Steps::Drawn("...x..............");
inline constexpr Steps kKeepAltitudeHoldStep           = Steps::Drawn(".............x....");
inline constexpr Steps kTakeoffSafetySpeedStep         = Steps::Drawn(".x................");
inline constexpr Steps kCaptureGlideSlopeStep          = Steps::Drawn(".....x............");  // or the glide path
inline constexpr Steps kFlyApproachPathSteps           = Steps::Drawn(".x..x..x..x..x..x.");  // G/S or G/P
inline constexpr Steps kFlyFlareSteps                  = Steps::Drawn("x.x.x.x.x.x.x.x.x.");

// The integrated approach
inline constexpr Steps kReadApproachRunwayStep         = Steps::Drawn("....x.............");
inline constexpr Steps kReadIntegratedApproachStep     = Steps::Drawn(".......x..........");
inline constexpr Steps kMoveApproachNeedlesSteps       = Steps::Drawn(".x..x..x..x..x..x.");

// Autothrottle
inline constexpr Steps kSelectVnavSpdSpeedSteps        = Steps::Drawn("...x...x...x...x..");
inline constexpr Steps kSelectVnavPthSpeedStep         = Steps::Drawn("...x..............");
inline constexpr Steps kMachChangeoverStep             = Steps::Drawn(".......x..........");
inline constexpr Steps kWakeAutothrottleStep           = Steps::Drawn(".........x........");
inline constexpr Steps kHoldSpeedSteps                 = Steps::Drawn(".x.x.x.x.x.x.x.x.x");  // SPD and MACH
inline constexpr Steps kRetardLeversSteps              = Steps::Drawn("x....x....x....x..");  // IDLE and THR down
inline constexpr Steps kSetReferenceThrustSteps        = Steps::Drawn("x.x.x.x.x.x.x.x.x.");
inline constexpr Steps kDriveThrustSteps               = Steps::Drawn("x..x..x..x..x..x..");  // N1 hold and THR up
inline constexpr Steps kWatchHeldLeversSteps           = Steps::Drawn("x.....x.....x.....");

// Thrust limits and the engines
inline constexpr Steps kReadPressureRatioStep          = Steps::Drawn(".x................");
inline constexpr Steps kCommandLeftN1Steps             = Steps::Drawn(".x.x.x.x.x.x.x.x.x");  // the engines take turns
inline constexpr Steps kCommandRightN1Steps            = Steps::Drawn("x.x.x.x.x.x.x.x.x.");
inline constexpr Steps kLimitLeverSteps                = Steps::Drawn(".x...x....x....x..");
inline constexpr Steps kReferenceLeverStep             = Steps::Drawn(".....x............");
inline constexpr Steps kShowThrustLimitsSteps          = Steps::Drawn("....x.....x.....x.");
inline constexpr Steps kUpdateRatingsStep              = Steps::Drawn("....x.............");  // one of the limits'
inline constexpr Steps kAmberLineStep                  = Steps::Drawn(".....x............");
inline constexpr Steps kFlightBagReferenceStep         = Steps::Drawn("...............x..");

// Aircraft systems
inline constexpr Steps kFeedFuelStep                   = Steps::Drawn("..x...............");
inline constexpr Steps kWatchFireHandlesSteps          = Steps::Drawn("....x...x...x...x.");
inline constexpr Steps kWatchGroundPowerStep           = Steps::Drawn(".........x........");
inline constexpr Steps kReleaseUnpoweredBrakeStep      = Steps::Drawn(".........x........");
inline constexpr Steps kResetSpoilerBiasStep           = Steps::Drawn("..............x...");
inline constexpr Steps kAutobrakeSteps                 = Steps::Drawn("....x.......x.....");
inline constexpr Steps kExtendAlternateGearStep        = Steps::Drawn(".......x..........");
inline constexpr Steps kResetLawsWhileSlewingStep      = Steps::Drawn(".......x..........");
inline constexpr Steps kHoldDynamicLightingStep        = Steps::Drawn(".......x..........");
inline constexpr Steps kRearmCalloutsStep              = Steps::Drawn(".......x..........");
inline constexpr Steps kListenToReceiversStep          = Steps::Drawn("........x.........");
inline constexpr Steps kPublishViewSteps               = Steps::Drawn(".......x.......x..");
inline constexpr Steps kSetViewVolumesSteps            = Steps::Drawn("......x....x....x.");

// Sounds
inline constexpr Steps kHumAndFansStep                 = Steps::Drawn(".......x..........");
inline constexpr Steps kOxygenTestSteps                = Steps::Drawn(".....x....x....x..");
inline constexpr Steps kCallBankAngleStep              = Steps::Drawn("..............x...");  // and pushback starts
inline constexpr Steps kAltitudeAlertStep              = Steps::Drawn("...............x..");  // and the passengers
inline constexpr Steps kCountHydPumpDemandStep         = Steps::Drawn(".x................");
inline constexpr Steps kHydPumpSoundSteps              = Steps::Drawn(".x........x.......");
inline constexpr Steps kApuSoundStep                   = Steps::Drawn(".x................");
inline constexpr Steps kSpoilerSoundSteps              = Steps::Drawn("..x...x..x..x..x.x");
inline constexpr Steps kGearDragSoundStep              = Steps::Drawn("............x.....");

// Radios, transponder, traffic and the tuning panels
inline constexpr Steps kTransponderLinkStep            = Steps::Drawn("..x...............");
inline constexpr Steps kWatchTrafficSteps              = Steps::Drawn(".x........x.......");
inline constexpr Steps kCountSatPhoneCallStep          = Steps::Drawn(".....x............");
inline constexpr Steps kTcpPositionStep                = Steps::Drawn("..x...............");

// Ground service
inline constexpr Steps kChocksSlipStep                 = Steps::Drawn("..x...............");
inline constexpr Steps kTrackExitDoorsSteps            = Steps::Drawn(".....x.....x.....x");
// clang-format on

// The works that also follow the flight between their steps. When time runs faster, a step stands for more than an
// eighteenth of a simulated second, and work done once or a few times a cycle would wait that many times longer in
// simulated time than at real time. When frames are long, a frame covers more than an eighteenth, and a height or a
// needle may cross a threshold between two of the steps that watch for it.
// clang-format off
inline constexpr Paced kEngageAndDisconnect            = {kReadEngageSwitchesSteps, TimeRunsFaster};
inline constexpr Paced kMoveFlaps                      = {kMoveFlapsSteps, TimeRunsFaster};  // to the crew's lever
// The autopilot's aileron in SEL and LNAV, which the aircraft holds until the next run: at its steps alone, at 16x on
// a host that keeps up it would be held over two frames, 1.8 simulated seconds, and the wings rolled past the bank
// asked for and back.
inline constexpr Paced kSteerRoll                      = {kSteerRollSteps, TimeRunsFaster};
// The same of ATT, HOLD and TO/GA, at every third step: held over three frames at 16x, 2.7 simulated seconds, HDG HOLD
// rolled out of a 4.7 degree bank in 5 s where real time takes 3, and on past level to 1.2 degrees the other way.
inline constexpr Paced kHoldRoll                       = {kHoldRollSteps, TimeRunsFaster};
inline constexpr Paced kTakeoffSafetySpeed             = {kTakeoffSafetySpeedStep, TimeRunsFaster};  // below 400 ft
inline constexpr Paced kFollowSpeedLimits              = {kFollowSpeedLimitsSteps, TimeRunsFaster};
inline constexpr Paced kCaptureVnav                    = {kCaptureVnavStep, TimeRunsFaster};
inline constexpr Paced kMeasureCaptureBand             = {kMeasureCaptureBandStep, TimeRunsFaster};
inline constexpr Paced kWatchCaptureBand               = {kFlyPitchModesSteps, TimeRunsFaster};  // on V/S and FPA
inline constexpr Paced kSelectVnavSpdSpeed             = {kSelectVnavSpdSpeedSteps, TimeRunsFaster};  // the climb's
inline constexpr Paced kMachChangeover                 = {kMachChangeoverStep, TimeRunsFaster};
inline constexpr Paced kWakeAutothrottle               = {kWakeAutothrottleStep, TimeRunsFaster};
inline constexpr Paced kRaiseLeastSelectedSpeed        = {kRaiseLeastSelectedSpeedStep, TimeRunsFaster};
inline constexpr Paced kShowThrustLimits               = {kShowThrustLimitsSteps, TimeRunsFaster};  // and the lines
inline constexpr Paced kUpdateRatings                  = {kUpdateRatingsStep, TimeRunsFaster};
inline constexpr Paced kCaptureApproachCourse          = {kCaptureApproachCourseStep, TimeRunsFaster};
inline constexpr Paced kReadIntegratedApproach         = {kReadIntegratedApproachStep, TimeRunsFaster};
inline constexpr Paced kMoveApproachNeedles            = {kMoveApproachNeedlesSteps, TimeRunsFaster};
inline constexpr Paced kReadConstraint                 = {kReadConstraintStep, TimeRunsFaster};
// VNAV SPD flies the climb's speed on the elevator through the pitch law. When frames are long it is flown on every
// frame, and before the laws, which then fly its command in the frame that measured the speed: at its steps after the
// laws, the command of one frame waited a frame for the laws and was held over the next as well, at 16x 2.7 simulated
// seconds from the speed read to the elevator's last frame, and the climb porpoised by 1.4 degrees every 7 s.
inline constexpr Paced kFlyVnavSpeed                   = {kFlyPitchModesSteps, FramesAreLong};
// TO/GA's speed on the elevator, for the same reason: the go-around's climb is a speed flown on pitch as VNAV SPD's is.
inline constexpr Paced kFlyToga                        = {kFlyPitchModesSteps, FramesAreLong};
// ALT's hold and its capture's level-off, for the same reason: a command that waits a frame for the laws and is then
// held over the next is two frames old at its end.
inline constexpr Paced kFlyAltitude                    = {kFlyPitchModesSteps, FramesAreLong};
// VNAV PTH's path and its level flight at the cruise, for the same reason, when time runs faster: at 16x the top of
// descent's first push came to the elevator two frames after the crossing altitude fell, and was held over two more.
inline constexpr Paced kFollowVnavPath                 = {kFollowVnavPathSteps, TimeRunsFaster};
// FLCH's speed on the elevator, for the same reason: the climb or descent is a speed flown on pitch as VNAV SPD's is.
inline constexpr Paced kFlyLevelChange                 = {kFlyPitchModesSteps, FramesAreLong};
// V/S's and FPA's rate on the elevator, for the same reason: a rate newly selected came to the elevator a frame later
// at 4x on 6 frames and two frames later at 16x, and the levers followed the climb that began late.
inline constexpr Paced kFlyRate                        = {kFlyPitchModesSteps, FramesAreLong};
inline constexpr Paced kFlyApproachPath                = {kFlyApproachPathSteps, TimeRunsFaster};  // G/S or G/P
inline constexpr Paced kWatchFlareHeights              = {kFlyApproachPathSteps, FramesAreLong};  // on G/S
inline constexpr Paced kCaptureGlideSlope              = {kCaptureGlideSlopeStep, FramesAreLong};
inline constexpr Paced kFlyFlare                       = {kFlyFlareSteps, FramesAreLong};
inline constexpr Paced kDeploySpeedbrakeOnGround       = {kWatchSpeedbrakeSteps, FramesAreLong};
inline constexpr Paced kRetardAtItsHeight              = {kHoldSpeedSteps, FramesAreLong};
// SPD's and MACH's levers, which the engines hold until the next run, on every frame when time runs faster on a host
// that keeps up: at every other step alone, there each frame passes one step, and at 16x the levers moved every other
// frame and were held over two, 1.8 simulated seconds. A host of fewer frames passes one of the steps in each frame.
inline bool FasterOneStepAFrame() { return TimeRunsFaster() && schedule.step_length == StepLengthEach(); }
inline constexpr Paced kHoldSpeed                      = {kHoldSpeedSteps, FasterOneStepAFrame};
inline constexpr Paced kIdleEndsOnTheGround           = {kRetardLeversSteps, FramesAreLong};  // at touchdown
inline constexpr Paced kRetardToIdle                   = {kRetardLeversSteps, FramesAreLong};  // RetardOverTheFrame
inline constexpr Paced kShowStabiliserTrim             = {kShowStabiliserTrimSteps, FramesAreLong};  // moves each frame
inline constexpr Paced kHoldAtEightyKnots              = {kSetReferenceThrustSteps, FramesAreLong};  // THR REF
// THR REF's levers on the takeoff's and the go-around's thrust, which the engines hold until the next run. At its steps
// alone, a host whose frame passes three of the cycle's steps ran it at two and one in turn: at 4x on 6 frames the
// levers went on eight runs and then four, and stood in turn about a run ahead of real time's mean over the frame they
// were held for and a run behind; through the spool-up the engines led, and the aircraft was 0.10 kt ahead of real
// time at 16 s (0.03 kt now). At 16x on a host that keeps up they were held over two frames.
bool TakeoffThrustWhileTimeRunsFaster();  // fbw/thrust/throttles.cpp
inline constexpr Paced kSetTakeoffThrust               = {kSetReferenceThrustSteps, TakeoffThrustWhileTimeRunsFaster};
// The engines' commanded N1, which the EICAS shows while an engine spools, and the air pressure that it is worked out
// at: at 16x on a host that keeps up, each engine's turn would come every other frame, 1.8 simulated seconds apart,
// and the pressure would be read once in 16 simulated seconds of a climb.
inline constexpr Paced kReadPressureRatio              = {kReadPressureRatioStep, TimeRunsFaster};
inline constexpr Paced kCommandLeftN1                  = {kCommandLeftN1Steps, TimeRunsFaster};
inline constexpr Paced kCommandRightN1                 = {kCommandRightN1Steps, TimeRunsFaster};
// The levers of the thrust limit's green line and of the amber line, which cap the autothrottle's: worked out once and
// four times a real second, at 16x on a host that keeps up the green line's lever came to a new limit up to 16 s of the
// flight after it, where real time's comes 90 per cent of the way within 6 s (at 4x on 6 frames, 8 s).
inline constexpr Paced kReferenceLever                 = {kReferenceLeverStep, TimeRunsFaster};
inline constexpr Paced kLimitLever                     = {kLimitLeverSteps, TimeRunsFaster};
// TCAS watches the traffic on every frame when time runs faster, so that the advisories come as soon after the traffic
// closes in as at real time: at its steps alone, at 16x it was watched once in 8 s of flight, and the traffic and
// resolution advisories of an aircraft head-on came up to 7.5 s, 1.2 NM, late.
inline constexpr Paced kWatchTraffic                   = {kWatchTrafficSteps, TimeRunsFaster};
// clang-format on

// The hands-off bank hold works up to four times real time, and is off at faster rates, whatever the frame rate: by
// the rate at which the host flew the frame, and not by the part of a long frame that the laws fly.
inline constexpr double kFastestBankHoldRate = 4;
inline bool HoldsBankHandsOff() { return LawsRate() <= kFastestBankHoldRate; }

// The elevator's gain by the simulated length of the frames over which its commands are held: the longest of the host's
// frames of the last cycle, in eighteenths of a simulated second. A held command is the loop's delay. The gain is full
// up to the longest frame of a host that keeps up, 16x on 18 frames a second, and falls beyond it as the delay grows,
// to a third at the least: from a quarter of real time to 16x, on hosts of 1 to 18 frames a second, the flare then
// touches down within 35 ft/min of real time's 148, where a gain cut by the host's frames a second alone landed a
// quarter of real time on 3 frames at 290, with frames of 0.08 simulated seconds, as if they were 0.33.
inline constexpr double kFullElevatorGainUpTo = 16;
inline constexpr double kLeastElevatorGainShare = 1.0 / 3;
inline double ElevatorGainForHeldFrames(const SlotRingMost& frame_lengths) {
  const double longest = frame_lengths.Most(HostFlewEighteenths());
  if (longest <= kFullElevatorGainUpTo) return 1;
  return std::max(kFullElevatorGainUpTo / longest, kLeastElevatorGainShare);
}

// When time runs faster on a host that passes two of its ticks a frame, each frame passes just one of the steps of the
// pitch modes, which run on every other step: the law has a new command on every frame, always at the same point of
// the frame, where on a host that keeps up it has one every other frame. At full gain that loop rings: 4x on 9 frames
// a second climbed with 3 degrees of porpoise (pitch rms 0.9), where 8x on 18, frames as long, climbs at 0.13, and 4x
// on 6, whose frames pass one step and two in turn, at 0.13. There the gain is also held to the host's frames a second
// over 15; elsewhere the frames' length alone sets it, so that the flare on a slow host lands as on a fast one.
inline constexpr int kTicksOfTheRingingFrame = 2;
inline constexpr double kFramesASecondForFullGain = 15;
inline double ElevatorGainForHostFrames(int ticks_in_frame, double frames_a_second) {
  if (ticks_in_frame != kTicksOfTheRingingFrame || LawsRate() <= 1 || frames_a_second <= 0) return 1;
  return std::clamp(frames_a_second / kFramesASecondForFullGain, kLeastElevatorGainShare, 1.0);
}

// Gains that the laws take by the rate of time (LawsRate), each row for the rates from `from_rate` up to, not
// including, `below_rate`. A run of a law covers more of the flight when time runs faster: these damp it the more. The
// host's rates are halvings and doublings of real time, and the bands of a table meet end to end from none to any rate,
// so that each rate falls in one row, whatever the rows' order.
inline constexpr double kAnyRate = std::numeric_limits<double>::infinity();

struct RateBand {
  double from_rate;
  double below_rate;
  constexpr bool Holds(double rate) const { return rate >= from_rate && rate < below_rate; }
};

// Whether the rows' bands meet end to end, from no rate to any.
template <typename Row, std::size_t kRows>
consteval bool BandsMeet(const Row (&rows)[kRows]) {
  if (rows[0].band.from_rate != 0 || rows[kRows - 1].band.below_rate != kAnyRate) return false;
  for (std::size_t row = 1; row < kRows; ++row)
    if (rows[row].band.from_rate != rows[row - 1].band.below_rate) return false;
  return true;
}

template <typename Row, std::size_t kRows>
constexpr const Row& RowForRate(const Row (&rows)[kRows], double rate) {
  for (const Row& row : rows)
    if (row.band.Holds(rate)) return row;
  return rows[kRows - 1];
}

// The vertical speed law above 24,800 ft: its gain on the change of the error, and its gain overall.
struct HighVerticalSpeedGains {
  RateBand band;
  double change;
  double overall;
};
// clang-format off
inline constexpr HighVerticalSpeedGains kHighVerticalSpeedGains[] = {
    {{0, 1},         0.44, 0.5},  // slower than real time: damped as at 2x and 4x, its runs at real time being few
    {{1, 2},         0.24, 0.5},  // real time, for which the law was written
    {{2, 8},         0.44, 0.5},  // 2x and 4x: a run covers up to four of real time
    {{8, kAnyRate},  0.64, 0.3},  // 8x and 16x: the most damping, and a softer law overall
};
// clang-format on
static_assert(BandsMeet(kHighVerticalSpeedGains));

// The altitude hold's damping on the vertical speed.
struct AltitudeHoldDamping {
  RateBand band;
  double damping;
};
// clang-format off
inline constexpr AltitudeHoldDamping kAltitudeHoldDamping[] = {
    {{0, 2},         0.06},   // real time and slower, for which the hold was written
    {{2, 4},         0.072},  // each doubling of the rate damps the hold a little more
    {{4, 8},         0.09},
    {{8, kAnyRate},  0.12},
};
// clang-format on
static_assert(BandsMeet(kAltitudeHoldDamping));

// What the autopilot's elevator adds in a turn: the pull that a vertical bank would get, by altitude.
struct AutopilotTurnPull {
  RateBand band;
  double above_29800_ft;
  double above_19800_ft;
  double lower;
};
// clang-format off
inline constexpr AutopilotTurnPull kAutopilotTurnPull[] = {
    {{0, 2},         1400, 1800, 2600},  // real time and slower: the full pull
    {{2, kAnyRate},  1000, 1500, 2000},  // faster: a run's pull covers more of the turn, so less of it
};
// clang-format on
static_assert(BandsMeet(kAutopilotTurnPull));

// Held away from its selected altitude, the altitude hold's demand is divided by twice the rate less one: its command
// is held over a run that covers the rate's multiple of the flight.
inline double ReferenceHoldDivisor() { return std::max(2 * StepLengthEach() - 1, 1.0); }

// The roll law's measure of a rate closes over a long frame as the runs of real time that the frame stands for would,
// each half its way to the mean of the last simulated second as it stood at that run (`RateFilter`,
// fbw/laws/state.h): a run's closing behind the frame's mean, as at real time. Held to three quarters a frame, it kept
// a quarter of the frame before, and the hands-off bank hold working on it let the wings come to rest 0.8 degrees
// shallower than real time's at 1x on 3 frames and 1.6 at 4x on 6; closed in full on the frame's mean, it ran a run
// ahead of real time's.
// The pitch law's measure closes in a long frame as the runs of real time that the frame stands for would, all but a
// little of its way: held to three quarters a run, it kept a quarter of the frame before, a third of a frame more lag
// than real time has, and after the pilot let go of the stick at 4x on 6 frames the elevator swung from 285 to 315 on
// a 4 s period, where real time settles within 297 to 309. Closed in full, the flare on a host of one frame a second at
// real time touches down at 134 ft/min, against 152 on a host that keeps up (117 held to three quarters): the gain by
// the frames that the elevator is held over (below) and the sum over the frame's way do what the limit once did.
inline constexpr double kMostPitchRateMeasureCloses = 1;

// The most of its bank error that the autopilot's roll servo closes over the time for which its aileron is held, which
// is as long as the host's frame when frames are long; below it the gain stands, as it does on a host that keeps up at
// real time. The aileron is flown from the frame in which it is worked out, so the hold is the loop's only delay, and a
// held aileron that closes a little more than half the error settles in two or three runs. Closed by 0.3 a run, on a
// host of one frame a second the wings took five seconds to come within a degree of a 29 degree turn, where a host that
// keeps up takes two.
inline constexpr double kMostBankErrorAHeldRun = 0.6;

// A work that runs inside another, past that one's test of its steps, runs only where the two meet.
static_assert(kReadVariantStep.Within(kMoveFlapsSteps));
static_assert(kUpdateRatingsStep.Within(kShowThrustLimitsSteps));
static_assert(kReadApproachRunwayStep.Within(kMoveApproachNeedlesSteps));
// At real time the main module sends its guidance once a cycle, in the tick of this copy: a new speed comes in it.
static_assert(kCopySentGuidanceStep.Within(kCopyGuidanceSteps));

}  // namespace k40::fbw
