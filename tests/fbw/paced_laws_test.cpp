// Laws flown on every frame when time runs faster or frames are long, past their steps, sum and damp by the simulated
// second as they do at their steps at real time.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "autoflight_rig.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/climb_and_descent.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/cycle.h"
#include "fbw/schedule.h"
#include "support/frame_clock.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

constexpr double kShortFinalFt = 200;  // the glide slope law then trims a rate of descent
constexpr double kWatchedSeconds = 3;  // simulated
constexpr double kRateErrorFpm = -100;
constexpr double kNeedlePerSecond = 6;  // simulated

struct Host {
  double rate;
  int frames_per_second;
};

class ApproachLawAtRate : public AutoflightRig, public testing::WithParamInterface<Host> {
 protected:
  ApproachLawAtRate() {
    Fly(140, kShortFinalFt);
    SetGroundSpeed(140);
    autoflight.ap_engaged = true;
    autoflight.vert_mode = VertMode::GlideSlope;
    autoflight.lat_mode = LatMode::Loc;
  }

  // A frame of the host at the rate: its counter moves on by its ticks, and the schedule by the steps they pass.
  void Frame(const Host& host) {
    counter_ += kStepsPerCycle / host.frames_per_second;
    MoveOn(clock_.Advance(counter_, host.rate));
    UpdateVerticalModes();
  }
  static double FrameSeconds(const Host& host) { return host.rate / host.frames_per_second; }

  // The same frame with the pitch modes' blocks in the server's order around the laws, which fly the `pitch_cmd` that
  // stands when they run: kept in laws_flew_.
  void ServerFrame(const Host& host) {
    counter_ += kStepsPerCycle / host.frames_per_second;
    MoveOn(clock_.Advance(counter_, host.rate));
    UpdateIntegratedApproach();
    FlyGlideSlopeBeforeLaws();
    FlyGlidePathBeforeLaws();
    laws_flew_ = autoflight.pitch_cmd;
    UpdateVerticalModes();
  }
  double laws_flew_ = 0;

  void SetNeedle(double needle) { Set(Token::Nav1VerticalNeedle, needle); }

 private:
  FrameClock clock_;
  double counter_ = 0;
};

// A law flown with its rate of descent 100 ft/min short of its target: the sum takes the error at each of its steps,
// six a second on the glide slope and nine in the flare, as many a simulated second at any rate and on any host.
struct SummingLaw {
  const char* name;
  double height_ft;
  double steps_a_second;
  double target_fpm;  // the flare's; the glide slope's is read from its first frame
};
constexpr SummingLaw kSummingLaws[] = {
    {"glide_slope", kShortFinalFt, 6, 0},
    {"flare", 4, 9, -50},
};

TEST_P(ApproachLawAtRate, SumsTheRateErrorAtEachOfItsSteps) {
  const Host host = GetParam();
  for (const SummingLaw& law : kSummingLaws) {
    SetHeight(law.height_ft);
    Set(Token::WheelsOnGround, 0);  // the flare's few feet are above the wheels' height on the ground
    autoflight.vert_mode = law.target_fpm == 0 ? VertMode::GlideSlope : VertMode::Flare;
    Frame(host);
    SetVerticalSpeed((law.target_fpm == 0 ? vertical.vs_tgt : law.target_fpm) - kRateErrorFpm);
    vertical.vs_integ = 0;
    double simulated = 0;
    for (; simulated < kWatchedSeconds - 1e-9; simulated += FrameSeconds(host)) Frame(host);
    const double per_second = vertical.vs_integ / simulated;
    RecordProperty(Format("%s_sum_%gx_%dfps", law.name, host.rate, host.frames_per_second), Format("%.0f", per_second));
    const double expected = law.steps_a_second * kRateErrorFpm;
    EXPECT_NEAR(per_second, expected, 0.05 * std::abs(expected)) << law.name;
  }
}

// A needle that moves steadily is damped by its change over a law's step, a sixth of a simulated second: the target
// rate of descent stands 1.5 times that change off the path's.
TEST_P(ApproachLawAtRate, DampsTheNeedleByItsChangeOverAStep) {
  const Host host = GetParam();
  double needle = 0;
  double simulated = 0;
  while (simulated < kWatchedSeconds) {
    simulated += FrameSeconds(host);
    needle = kNeedlePerSecond * simulated;
    SetNeedle(needle);
    Frame(host);
  }
  const double rate_term = VerticalSpeedOnPath(-3.3 - vertical.gs_dev_prev * 0.01) - vertical.vs_tgt;
  RecordProperty(Format("needle_term_%gx_%dfps", host.rate, host.frames_per_second), Format("%.2f", rate_term));
  EXPECT_NEAR(rate_term, 1.5 * kNeedlePerSecond / 6, 0.1);
}

// Descending onto the path after the capture, the needle coming in ever more slowly: the command answers the needle and
// its change over the law's last step before the frame's end, a sixth of a simulated second, as at real time, on
// every host. Taken over the whole of a long frame, the change was the needle's mean rate half the frame before: here
// the command stood 0.02 degrees a second more nose down than real time's at 4x on 6 frames, and after the landing's
// capture the aircraft settled 1.5 ft below real time's path there and 2.5 ft at 16x.
TEST_P(ApproachLawAtRate, DampsASlowingNeedleByItsChangeOverTheLastStep) {
  constexpr double kAboveShortFinalFt = 1600;
  constexpr double kNeedleAtStart = -30;
  constexpr double kNeedlePerSecond = 3.6;  // coming in, simulated
  constexpr double kNeedleSlowing = 0.6;    // of that rate lost each simulated second
  constexpr double kSettledSeconds = 1;     // of the law's own measures before the first that is looked at
  const Host host = GetParam();
  const auto needle_at = [&](double seconds) {
    return kNeedleAtStart + kNeedlePerSecond * seconds - kNeedleSlowing * seconds * seconds / 2;
  };
  SetHeight(kAboveShortFinalFt);
  SetVerticalSpeed(-700);
  double simulated = 0;
  SetNeedle(needle_at(simulated));
  Frame(host);
  double worst = 0;
  while (simulated < kWatchedSeconds) {
    simulated += FrameSeconds(host);
    SetNeedle(needle_at(simulated));
    Frame(host);
    if (simulated < kSettledSeconds || (!AtStep(kFlyApproachPathSteps) && !TimeRunsFaster())) continue;
    // By hand: the change over the step that ends with the frame, and the command of the needle law.
    const double change = needle_at(simulated) - needle_at(simulated - 1.0 / 6);
    const double expected = needle_at(simulated) * -0.008 - change * 0.8;
    worst = std::max(worst, std::abs(autoflight.pitch_cmd - expected));
    EXPECT_NEAR(autoflight.pitch_cmd, expected, 0.002) << "at " << simulated << " s";
  }
  RecordProperty(Format("slowing_needle_off_%gx_%dfps", host.rate, host.frames_per_second), Format("%.4f", worst));
}

// Level below the path with the needle coming in, and descending above it with the needle coming down: the first
// command of the mode answers the needle and its rate since the capture. Taken from the needle that the laws kept from
// before the mode, none after a reset, the first change was the whole needle: the level capture's nose-down command
// was zeroed by the climb guard, and the descending one pitched down at the law's limit of 0.6 degrees a second, at
// 16x for a whole frame.
TEST_P(ApproachLawAtRate, TakesTheFirstRateOfACaptureFromTheNeedleAtTheCapture) {
  constexpr double kCaptureFt = 1970;
  constexpr double kNeedlePerStep = 0.585;  // of the law's steps, six a simulated second
  struct Approach {
    const char* name;
    double needle;  // at the capture's step
    double needle_per_step;
    double descent_fpm;
  };
  constexpr Approach kApproaches[] = {
      {"level_below", -37.6, kNeedlePerStep, -14},
      {"descending_above", 37.6, -kNeedlePerStep, -800},
  };
  const Host host = GetParam();
  for (const Approach& approach : kApproaches) {
    SetHeight(kCaptureFt);
    SetVerticalSpeed(approach.descent_fpm);
    Set(Token::Nav1Reception, 255);
    autoflight.vert_mode = VertMode::None;
    autoflight.vert_armed = VertMode::None;
    for (int frame = 0; frame < 2 * kStepsPerCycle; ++frame) Frame(host);  // the last approach's law long gone
    autoflight.vert_armed = VertMode::GlideSlope;
    autoflight.pitch_cmd = 0;
    vertical.gs_dev_prev = 0;  // as after a reset
    double simulated = 0;
    const auto needle_then = [&] { return approach.needle + approach.needle_per_step * 6 * simulated; };
    const auto next_frame = [&] {
      simulated += FrameSeconds(host);
      SetNeedle(needle_then());
      Frame(host);
    };
    while (autoflight.vert_mode != VertMode::GlideSlope) {
      next_frame();
      ASSERT_LT(simulated, 2) << approach.name << ": no capture";
    }
    // On to the mode's first frame that flies the law, which keeps the needle that it read; at real time its step
    // comes two ticks after the capture's.
    const double captured_needle = needle_then();
    do {
      next_frame();
    } while (vertical.gs_dev_prev != needle_then());
    const double flown_steps = (needle_then() - captured_needle) / approach.needle_per_step;
    const double expected = needle_then() * -0.008 - approach.needle_per_step * 0.8 * std::min(flown_steps, 1.0);
    RecordProperty(Format("%s_first_command_%gx_%dfps", approach.name, host.rate, host.frames_per_second),
                   Format("%.4f", autoflight.pitch_cmd));
    EXPECT_NEAR(autoflight.pitch_cmd, expected, 0.01) << approach.name;
  }
}

// An integrated approach selected while the glide slope is flown hands over to the glide path. The glide path's
// first commands answer its own needle and that needle's rate: counted from the glide slope's last reading, the
// first change was the gap between the two needles, and the glide path's command, which has no limit, asked for 26
// degrees a second at real time and 1.5 to 6.6 at the rates.
TEST_P(ApproachLawAtRate, FliesTheGlidePathOnItsOwnNeedleFromTheSwitch) {
  constexpr double kApproachFt = 1500;
  struct Needles {
    const char* name;
    double glide_slope;  // at the switch
    double glide_path;
    double path_per_step;  // of the law's steps, six a simulated second
  };
  constexpr Needles kNeedles[] = {
      {"slope_above_path", 25, -8, 0.4},
      {"slope_below_path", -25, 8, -0.4},
  };
  const Host host = GetParam();
  for (const Needles& needles : kNeedles) {
    SetHeight(kApproachFt);
    SetVerticalSpeed(-700);
    ian.fmc_ian_appr = false;
    autoflight.vert_mode = VertMode::GlideSlope;
    autoflight.vert_armed = VertMode::Flare;
    for (double simulated = 0; simulated < 2; simulated += FrameSeconds(host)) {
      SetNeedle(needles.glide_slope);
      Frame(host);
    }
    ian.fmc_ian_appr = true;
    int glide_path_frames = 0;
    for (double since = 0; since < 3; since += FrameSeconds(host)) {
      const double path_needle = needles.glide_path + needles.path_per_step * 6 * since;
      ian.ian_gp_needle = path_needle;
      SetNeedle(needles.glide_slope);
      Frame(host);
      if (autoflight.vert_mode != VertMode::GlidePath || !AtStep(kFlyApproachPathSteps)) continue;
      ++glide_path_frames;
      // Between no change yet and a whole step's change of the glide path's needle.
      const double steady = path_needle * -0.008;
      const double moving = steady - needles.path_per_step * 0.8;
      EXPECT_GE(autoflight.pitch_cmd, std::min(steady, moving) - 0.01) << needles.name << " at " << since << " s";
      EXPECT_LE(autoflight.pitch_cmd, std::max(steady, moving) + 0.01) << needles.name << " at " << since << " s";
    }
    EXPECT_GT(glide_path_frames, 0) << needles.name << ": no glide path";
  }
}

// On the glide path, descending steadily 40 ft above it. When frames are long the laws fly, in each frame, the
// command that answers the needle of the frame that the host has just flown and its change over a step of the law:
// flown at its steps alone, at 16x the command of one frame was held over the next two, and worked out after the laws,
// it waited a frame for them first: the laws' command stood up to 0.037 degrees a second off at 16x (0.160 where 0.198
// was asked), 0.009 at 4x on 18 and on 6 frames and 0.002 at real time on 6.
TEST_P(ApproachLawAtRate, FliesEachLongFrameOnTheGlidePathNeedleOfThatFrame) {
  const Host host = GetParam();
  if (FrameSeconds(host) * kTicksPerSecond <= 1) GTEST_SKIP() << "frames of a tick fly the command of the step before";
  constexpr double kAboveThePathFt = 40;
  constexpr double kDescentFpm = -700;
  constexpr double kOutNm = 5;
  constexpr double kThresholdElevationFt = 30;
  // The path's altitude there, and the needle's units by the foot, by hand: 3 degrees up from 100 ft over the
  // threshold.
  const double path_ft = std::sin(3 * std::numbers::pi / 180) * kOutNm * 6076.12 + kThresholdElevationFt + 100;
  constexpr double kNeedlePerFt = 0.15;
  constexpr double kNeedlePerStep = kNeedlePerFt * kDescentFpm / 60 / 6;  // six steps a simulated second
  WriteNamed("zx_fmc_ian_appr", 1);
  WriteNamed("zx_dest_rwy_fac", 100);
  WriteNamed("zx_dest_rwy_trk", 100);
  WriteNamed("zx_dest_rwy_nm", kOutNm);
  WriteNamed("zx_dest_elev", kThresholdElevationFt);
  ian.fmc_ian_appr = true;
  SetHeight(1500);
  SetVerticalSpeed(kDescentFpm);
  autoflight.vert_mode = VertMode::GlidePath;
  // Two cycles for the runway's values, read once a cycle, and the law's first readings of the needle.
  constexpr double kWarmUpRealSeconds = 2;
  double altitude = path_ft + kAboveThePathFt - kDescentFpm / 60 * host.rate * kWarmUpRealSeconds;
  const auto next_frame = [&] {
    altitude += kDescentFpm / 60 * FrameSeconds(host);
    SetAltitude(altitude);
    ServerFrame(host);
  };
  for (int frame = 0; frame < kWarmUpRealSeconds * host.frames_per_second; ++frame) next_frame();
  double worst = 0;
  for (double simulated = 0; simulated < 3; simulated += FrameSeconds(host)) {
    next_frame();
    const double needle = kNeedlePerFt * (altitude - path_ft);
    const double expected = needle * -0.008 - kNeedlePerStep * 0.8;
    worst = std::max(worst, std::abs(laws_flew_ - expected));
    EXPECT_NEAR(laws_flew_, expected, 0.001) << "at " << simulated << " s, the needle " << needle;
  }
  RecordProperty(Format("worst_off_%gx_%dfps", host.rate, host.frames_per_second), Format("%.4f", worst));
}

// Off the final course, the bearing to the threshold swings by 0.1 degrees a simulated second. The course needle is
// made from the bearing kept at the runway's read, once a cycle: at 16x that was every 16 s of flight, and the bearing
// it showed was up to 15.1 s old, the needle 15.8 units (1.5 degrees) behind; at 4x 3.8 s. At every rate the bearing
// it shows is no older than the second between two reads at real time, and the frame that stands for the read.
TEST_P(ApproachLawAtRate, KeepsTheRunwaysBearingAsFreshByTheFlightAsAtRealTime) {
  const Host host = GetParam();
  constexpr double kCourse = 100;
  constexpr double kSwingPerSecond = 0.1;  // degrees a simulated second
  constexpr double kNeedlePerSine = 600;   // beyond 6 NM
  WriteNamed("zx_fmc_ian_appr", 1);
  WriteNamed("zx_dest_rwy_fac", kCourse);
  WriteNamed("zx_dest_rwy_nm", 8);
  WriteNamed("zx_dest_elev", 30);
  ian.fmc_ian_appr = true;
  double worst_age = 0;
  double flown = 0;
  for (int frame = 0; flown < 40; ++frame) {
    flown += FrameSeconds(host);
    WriteNamed("zx_dest_rwy_trk", kCourse + kSwingPerSecond * flown);
    ServerFrame(host);
    if (frame < host.frames_per_second) continue;  // a real second for the first read
    // The bearing that the needle shows, by hand, and when it was published.
    const double shown = kCourse + std::asin(ReadNamed("zx_ian_fac_needle") / kNeedlePerSine) * 180 / std::numbers::pi;
    worst_age = std::max(worst_age, flown - (shown - kCourse) / kSwingPerSecond);
  }
  EXPECT_LE(worst_age, 1 + FrameSeconds(host) + 1e-6);
  RecordProperty(Format("worst_age_%gx_%dfps", host.rate, host.frames_per_second), Format("%.3f", worst_age));
}

// Within 70 ft of the selected altitude, the altitude hold's target over a long frame is the mean of the targets of the
// runs that the frame stands for, each on the sum as its run left it, and its sum is theirs. Taken on the sum as the
// last of them left it, the frame's target at 16x stood 1.2 ft/min off their mean 8 ft below the altitude with the sum
// at 400. The hold is damped by the vertical speed the harder the faster time runs, so the runs are flown one at a time
// at the host's rate from the same aircraft, and the frame's damping is theirs.
class AltitudeHoldAtRate : public AutoflightRig {
 protected:
  static constexpr double kSelectedFt = 19000;

  AltitudeHoldAtRate() {
    autoflight.ap_engaged = true;
    mcp.altsel_timer.Run(RealSeconds(3));
    SelectAltitude(kSelectedFt);
  }
};

TEST_F(AltitudeHoldAtRate, HoldsTheMeanOfItsRunsTargetsOverALongFrame) {
  struct Frame {
    double rate;
    int ticks;    // of the host's counter
    double runs;  // of the hold's, on every other step at real time
  };
  constexpr Frame kFrames[] = {{16, 1, 8}, {4, 3, 6}, {2, 6, 6}, {1, 6, 3}};
  struct Aircraft {
    double below_ft, climb_fpm, sum;
  };
  constexpr Aircraft kAircraft[] = {{8, 60, 400}, {30, 130, 1190}, {-6, -25, -300}};
  for (const Frame& frame : kFrames) {
    for (const Aircraft& aircraft : kAircraft) {
      SCOPED_TRACE(Format("%gx over %d ticks, %g ft below at %g ft/min", frame.rate, frame.ticks, aircraft.below_ft,
                          aircraft.climb_fpm));
      Fly(300, kSelectedFt - aircraft.below_ft);
      SetVerticalSpeed(aircraft.climb_fpm);
      MoveOn(FrameTime{.ticks = 1, .rate = frame.rate});
      vertical.alt_integ = aircraft.sum;
      double targets = 0;
      for (int run = 0; run < frame.runs; ++run) targets += AltitudeToVerticalSpeedCommand(kSelectedFt, Span{1});
      const double runs_sum = vertical.alt_integ;
      MoveOn(FrameTime{.ticks = frame.ticks, .rate = frame.rate});
      vertical.alt_integ = aircraft.sum;
      EXPECT_NEAR(AltitudeToVerticalSpeedCommand(kSelectedFt, Span{frame.runs}), targets / frame.runs, 1e-9);
      EXPECT_NEAR(vertical.alt_integ, runs_sum, 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ApproachLawAtRate,
                         testing::Values(Host{1, 18}, Host{1, 6}, Host{4, 18}, Host{16, 18}, Host{4, 6}),
                         [](const auto& info) {
                           return Format("At%gxOn%dFrames", info.param.rate, info.param.frames_per_second);
                         });

}  // namespace
}  // namespace k40::fbw
