#include "fbw/laws/control_laws.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <ranges>
#include <vector>

#include "fbw/autoflight/key_events.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/pitch_law.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/stabiliser.h"
#include "fbw/laws/state.h"
#include "fbw/thrust/state.h"
#include "server_rig.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

// A host's frames: its rate, and the ticks a frame.
struct HostFrames {
  double rate;
  int ticks;
};

class ControlLaws : public ServerRig {
 protected:
  // Long enough for the laws to gain full authority.
  void FlyInTrim(double knots) {
    Fly(knots, 5000);
    flight_computers.trim_ref_spd = knots;
    RunSeconds(UpdateControlLaws, 6);
    ASSERT_EQ(flight_computers.law_authority, 1);
    TakeSent();
  }
  // By hand at `knots`, the stick still and the law walked through its pitch-down term for two cycles.
  void FlyByHandInTrim(double knots) {
    Fly(knots, 5000);
    pitch_channel = {};
    pilot.stick_pitch_command = 0;
    flight_computers.trim_ref_spd = knots;
    flight_computers.law_authority = 1;
    Set(Token::PitchDown, -2);
    RunSteps([] { UpdatePitchLaw(ThisFrame()); }, 2 * kStepsPerCycle);
  }
  // Real time's elevator by hand against a host's: its mean over the frame after the host's `frames`, and where it
  // stood at their end.
  struct RealTimesNextFrame {
    double mean;
    double at_the_frame_end;
  };
  // By hand in trim at `trim_kt`, the airspeed `away(run)` of the way to `fast_kt` after each run: flies the runs one a
  // frame, as real time does, over `frames` of the host and the one after; then flies the host's `frames`, leaving the
  // elevator the host sends over the next.
  RealTimesNextFrame HandElevatorAgainstRealTime(HostFrames host, int frames, double trim_kt, double fast_kt,
                                                 const std::function<double(int)>& away) {
    const int runs = static_cast<int>(host.rate * host.ticks);
    FlyByHandInTrim(trim_kt);
    std::vector<double> real_time;  // the elevator worked out at the end of each run, flown over the run after
    for (int run = 1; run <= (frames + 1) * runs; ++run) {
      PassFrame();
      SetAirspeed(trim_kt + (fast_kt - trim_kt) * away(run));
      UpdatePitchLaw(ThisFrame());
      real_time.push_back(pitch_channel.elev_out);
    }
    const auto next_frame = real_time | std::views::drop(frames * runs - 1) | std::views::take(runs);
    const double mean = std::accumulate(next_frame.begin(), next_frame.end(), 0.0) / runs;
    FlyByHandInTrim(trim_kt);
    for (int frame = 1; frame <= frames; ++frame) {
      PassFrame(host.rate, host.ticks);
      SetAirspeed(trim_kt + (fast_kt - trim_kt) * away(frame * runs));
      UpdatePitchLaw(ThisFrame());
    }
    return {.mean = mean, .at_the_frame_end = real_time[frames * runs - 1]};
  }
  static void EngageAutopilot() {
    autoflight.ap_engaged = true;
    autoflight.vert_mode = VertMode::Alt;
    autoflight.lat_mode = LatMode::HdgHold;
  }
  // In the air with full authority, the trim having seen the elevator in its band for a frame: the next frame's
  // elevator starts its hold.
  void TrimFromTheBand(double elevator) {
    Fly(200, 1000);
    pitch_channel = {};
    flight_computers.law_authority = 1;
    pitch_channel.elev_out = 0;
    PassFrame();
    UpdateAutoTrim(ThisFrame());
    pitch_channel.elev_out = elevator;
  }
  // The same in `mode`, ALT's `law` and VNAV PTH's level or path down, then held there until the trim's hold has run
  // out.
  void TrimFromTheBandIn(VertMode mode, AltitudeLaw law, double elevator, bool path_descends = false) {
    autoflight.ap_engaged = true;
    autoflight.vert_mode = mode;
    vertical.altitude_law = law;
    vertical.path_descends = path_descends;
    TrimFromTheBand(elevator);
    for (int run = 0; run < 8 * kTicksPerSecond; ++run) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
  }
  // A frame of `ticks` at `rate` that ends on `elevator`, and the frames after it on the same: the hold after it is
  // `runs_held`, and the trim then moves by 36 units a second past the 5 s hold, toward the elevator's side.
  void ExpectHeldThenTrimmed(double rate, int ticks, double elevator, double runs_held) {
    const double side = std::copysign(1.0, elevator);
    PassFrame(rate, ticks);
    pitch_channel.elev_out = elevator;
    UpdateAutoTrim(ThisFrame());
    double held_s = runs_held / kTicksPerSecond;
    EXPECT_NEAR(pitch_channel.trim_hold_secs.value, held_s, 1e-9);
    const double trim_after = pitch_channel.trim_cmd;
    while (held_s < 8) {
      PassFrame(rate, ticks);
      held_s += rate * ticks / kTicksPerSecond;
      UpdateAutoTrim(ThisFrame());
      EXPECT_NEAR(pitch_channel.trim_cmd - trim_after, side * std::max(0.0, held_s - 5) * 36, 1e-6)
          << "held " << held_s << " s";
    }
  }
};

TEST_F(ControlLaws, ColumnCommandsPitchRateAndTheLawAnswersInTheOtherEventForm) {
  FlyInTrim(200);
  Input(AxisElevatorSet, -16383);
  EXPECT_NEAR(pilot.stick_pitch_command, 4.2898, 1e-4);
  EXPECT_EQ(TakeSent(), Sent{});

  RunSteps(UpdateControlLaws, 1);
  // A target of 0.39 asks for -373, which the rate limit cuts to 156; a fifth of the column is added.
  EXPECT_EQ(TakeSent(), (Sent{{ElevatorSet, -3432}}));
}

TEST_F(ControlLaws, AutopilotAndColumnKeepSeparateCommands) {
  FlyInTrim(250);
  autoflight.pitch_cmd = 0.3;  // as the flight director leaves it
  RunSteps(UpdateControlLaws, 5);
  EXPECT_NEAR(pitch_channel.pitch_target, 0, 1e-3);

  Input(AxisElevatorSet, 4000);
  EngageAutopilot();
  Input(AxisElevatorSet, 0);
  RunSteps(UpdateControlLaws, 5);
  EXPECT_DOUBLE_EQ(pitch_channel.pitch_target, 0.3);

  autoflight.ap_engaged = false;
  RunSteps(UpdateControlLaws, 5);
  EXPECT_NEAR(pitch_channel.pitch_target, 0, 1e-3);
}

TEST_F(ControlLaws, EnvelopeAndSteepTurnsShiftThePitchTarget) {
  FlyInTrim(200);
  Set(Token::BankLeft, 46);
  RunSeconds(UpdateControlLaws, 1);
  EXPECT_NEAR(pitch_channel.pitch_target, -1.6, 1e-9);

  Set(Token::BankLeft, 0);
  envelope.v_min = 205;
  RunSeconds(UpdateControlLaws, 1);
  EXPECT_NEAR(pitch_channel.pitch_target, -1, 1e-9);

  SetAirspeed(310);
  flight_computers.trim_ref_spd = 340;  // trimmed nose down, against the protection
  RunSeconds(UpdateControlLaws, 1);
  EXPECT_NEAR(pitch_channel.pitch_target, 0.7, 1e-9);
}

TEST_F(ControlLaws, ElevatorWorksTheRightWayWhereTheGainScheduleCrossesZero) {
  FlyInTrim(200);
  EngageAutopilot();
  autoflight.pitch_cmd = 0.3;
  for (const double knots : {0, 99, 100, 101}) {
    SetAirspeed(knots);
    RunSeconds(UpdateControlLaws, 1);
    EXPECT_LT(LastSent(AxisElevatorSet).value_or(0), -100) << knots;
    EXPECT_GE(LastSent(AxisElevatorSet).value_or(0), -16383) << knots;
  }
}

// While the authority fades in, each run at real time weighs its error by the authority that the run before left, and
// moves the elevator's command by at most 400 times that a run: far from the law's own command, as the column leaves it
// after the rotation, a long frame moves it as far as the runs of real time over its ticks. Weighed by the authority
// that the frame found, a frame of 12 runs from 0.3 moved it 15 % short, and one of 16 runs 20 %.
TEST_F(ControlLaws, CommandMovesAsFarInALongFrameAsRealTimeWhileTheAuthorityFadesIn) {
  Fly(200, 5000);
  flight_computers.trim_ref_spd = 200;
  RunSeconds(UpdateControlLaws, 1);  // the column's gain, to its speed stability
  Input(AxisElevatorSet, -8000);
  RunSeconds(UpdateControlLaws, 2);                // the pitch target and the measure of the pitch rate settle
  ASSERT_LT(flight_computers.law_authority, 0.8);  // below the envelope's protection, which would move the target
  constexpr double kFrom = -11000;
  constexpr double kAuthority = 0.3;
  pitch_channel.elev_cmd = kFrom;
  flight_computers.law_authority = kAuthority;
  const PitchChannel pitch = pitch_channel;
  const FlightComputers computers = flight_computers;
  const Schedule moving = schedule;
  const double rate_error = pitch.pitch_target - pitch.pitch_rate.rate;
  ASSERT_GT(rate_error, 0.5);

  struct HostFrame {
    double rate;
    int ticks;
  };
  for (const HostFrame host : {HostFrame{4, 3}, HostFrame{16, 1}}) {
    const int runs = static_cast<int>(host.rate) * host.ticks;
    double moved = 0;  // run k of the frame weighs the error by 0.3 + 0.01 k
    for (int run = 0; run < runs; ++run) moved += 400 * rate_error * (kAuthority + 0.01 * run);
    for (const bool long_frame : {false, true}) {
      pitch_channel = pitch;
      flight_computers = computers;
      schedule = moving;
      if (long_frame) {
        PassFrame(host.rate, host.ticks);
        UpdateControlLaws();
      } else {
        RunSteps(UpdateControlLaws, runs);
      }
      EXPECT_NEAR(pitch_channel.elev_cmd, kFrom + moved, 0.5) << runs << " runs, in " << (long_frame ? "one" : "each");
    }
  }
}

// A speed that the crew selects steps the autopilot's command, worked out from a long frame's end before the laws: no
// run of the frame flew the step, so the sum takes it from the next frame on, and the frame's runs at the error that
// they flew. Taken on the way from the frame before's error, a step of 0.6 degrees a second put half of it into the sum
// over each run, 4.8 at 16x, where real time's sum stands as the crew's dial is taken.
TEST_F(ControlLaws, AutopilotsStepComesIntoTheSumFromTheFrameAfterALongOne) {
  FlyInTrim(250);
  EngageAutopilot();
  autoflight.pitch_cmd = 0;
  RunSeconds(UpdateControlLaws, 2);  // the target and the sum settle on the level pitch that the rig holds
  const PitchChannel settled = pitch_channel;
  const FlightComputers computers = flight_computers;
  const Schedule moving = schedule;
  ASSERT_NEAR(settled.pitch_err, 0, 1e-9);
  constexpr double kStep = -0.6;

  for (const HostFrames host : {HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
    const double runs = host.rate * host.ticks;
    pitch_channel = settled;
    flight_computers = computers;
    schedule = moving;
    autoflight.pitch_cmd = kStep;
    PassFrame(host.rate, host.ticks);
    autoflight.pitch_cmd_stepped_tick = schedule.ticks_flown;  // a speed that the crew selected, as FLCH notes it
    UpdateControlLaws();
    EXPECT_DOUBLE_EQ(pitch_channel.pitch_target, kStep) << runs << " runs";
    EXPECT_NEAR(pitch_channel.pitch_integ, settled.pitch_integ, 1e-9) << runs << " runs, the frame of the step";
    PassFrame(host.rate, host.ticks);
    UpdateControlLaws();
    EXPECT_NEAR(pitch_channel.pitch_integ, settled.pitch_integ + kStep * runs, 1e-9) << runs << " runs, the next frame";

    // A command that moves on with the aircraft was flown on its way by the frame's runs.
    pitch_channel = settled;
    flight_computers = computers;
    schedule = moving;
    autoflight.pitch_cmd_stepped_tick = kNeverFlown;
    PassFrame(host.rate, host.ticks);
    UpdateControlLaws();
    EXPECT_NEAR(pitch_channel.pitch_integ, settled.pitch_integ + kStep * runs / 2, 1e-9) << runs << " runs, on its way";
  }
}

TEST_F(ControlLaws, TailStrikeProtectionEasesAFullPullNearTheRunway) {
  airframe.variant_code = 9;
  SetAirspeed(150);
  Set(Token::PitchDown, -8);
  Input(ElevatorSet, -16383);
  SetHeight(16);
  RunSteps(UpdateControlLaws, 1);
  EXPECT_EQ(LastSent(AxisElevatorSet), -16383);
  SetHeight(15);
  RunSteps(UpdateControlLaws, 1);
  EXPECT_EQ(LastSent(AxisElevatorSet), -7241);
}

TEST_F(ControlLaws, StabiliserUnloadsAHeldElevatorAfterFiveSecondsUpToItsStop) {
  FlyInTrim(200);
  Input(ElevatorSet, 16383);
  RunSeconds(UpdateControlLaws, 5);
  EXPECT_FALSE(LastSent(AxisElevTrimSet));
  RunSeconds(UpdateControlLaws, 100);
  EXPECT_EQ(LastSent(AxisElevTrimSet), 14000);
}

// The trim waits five simulated seconds of elevator held out of its dead band, and then moves 36 units a simulated
// second, whatever the frames' length: the frame in which the wait runs out trims over the part of it that is past the
// wait. Before, that frame trimmed over the whole, and at 16x every start of the trim went up to 32 units too far.
TEST_F(ControlLaws, StabiliserUnloadsAHeldElevatorByTheSimulatedTimeAtEveryRate) {
  for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{0.5, 1}}) {
    pitch_channel = {};
    flight_computers.law_authority = 1;
    const double frame_s = host.rate * host.ticks / kTicksPerSecond;
    double held_s = 0;
    for (int frame = 0; held_s < 9; ++frame) {
      PassFrame(host.rate, host.ticks);
      held_s += frame_s;
      pitch_channel.elev_out = 1000;
      UpdateAutoTrim(ThisFrame());
      EXPECT_NEAR(pitch_channel.trim_cmd, std::max(0.0, held_s - 5) * 36, 1e-6) << host.rate << "x, frame " << frame;
    }
  }
}

// A frame that begins with the elevator within its dead band and ends out of it holds from the run in which the way
// between the two left the band, that run counted whole as at real time, and not over the whole frame. At 16x the
// autopilot's elevator crept from 132 to 204 in a frame of the climb-out, and the trim started 0.9 s early.
TEST_F(ControlLaws, StabiliserWaitsFromWhereTheElevatorLeftItsDeadBand) {
  struct LeftBand {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame that leaves the band
    int runs_held;    // of that frame, by hand: the runs from where the way passes 200
  };
  for (const LeftBand frame : {LeftBand{1, 1, 150, 204, 1}, LeftBand{16, 1, 150, 204, 2}, LeftBand{16, 1, 0, 1000, 13},
                               LeftBand{4, 3, -100, 250, 2}}) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.from << " to " << frame.to);
    pitch_channel = {};
    flight_computers.law_authority = 1;
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.from;
    UpdateAutoTrim(ThisFrame());
    double held_s = frame.runs_held / static_cast<double>(kTicksPerSecond);
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.to;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_hold_secs.value, held_s, 1e-9);
    while (held_s < 8) {
      PassFrame(frame.rate, frame.ticks);
      held_s += frame.rate * frame.ticks / kTicksPerSecond;
      UpdateAutoTrim(ThisFrame());
      EXPECT_NEAR(pitch_channel.trim_cmd, std::max(0.0, held_s - 5) * 36, 1e-6) << "held " << held_s << " s";
    }
  }
}

// A frame that takes the elevator across its dead band to the other side holds again from the run in which the way
// between the two frames' ends left the band there, that run counted whole as a run at real time is. Before, the hold
// started from the share of the frame past the band's edge, less than a run, and a run across the band at real time
// began its hold at a third of a run.
TEST_F(ControlLaws, StabiliserHoldsAgainFromTheRunInWhichTheElevatorCrossedItsDeadBand) {
  struct Crosses {
    double rate;
    int ticks;         // a frame's
    double from, to;   // the elevator at the ends of the frame that crosses
    double runs_held;  // of that frame, by hand: the runs that end beyond 200 on the new side, no more than it has
  };
  for (const Crosses frame : {Crosses{16, 1, -600, 600, 6}, Crosses{4, 3, 1000, -400, 2}, Crosses{1, 1, -600, 600, 1},
                              Crosses{0.5, 1, 600, -600, 0.5}}) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.from << " to " << frame.to);
    flight_computers.law_authority = 1;
    PassFrame();
    pitch_channel.elev_out = 0;
    UpdateAutoTrim(ThisFrame());
    pitch_channel = {};
    pitch_channel.elev_out = frame.from;
    for (int run = 0; run < kTicksPerSecond; ++run) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
    ASSERT_EQ(pitch_channel.trim_cmd, 0);
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.to;
    UpdateAutoTrim(ThisFrame());
    double held_s = frame.runs_held / kTicksPerSecond;
    EXPECT_NEAR(pitch_channel.trim_hold_secs.value, held_s, 1e-9);
    while (held_s < 8) {
      PassFrame(frame.rate, frame.ticks);
      held_s += frame.rate * frame.ticks / kTicksPerSecond;
      UpdateAutoTrim(ThisFrame());
      EXPECT_NEAR(pitch_channel.trim_cmd, std::copysign(std::max(0.0, held_s - 5) * 36, frame.to), 1e-6)
          << "held " << held_s << " s";
    }
  }
}

// A frame whose elevator passes 8000 on the way out or back trims fast over the runs that end beyond it on the
// straight way between the two frames' ends, and at the slow rate over the rest, as real time does run by run; of a
// frame in which the wait runs out, only the runs past it trim. Before, the whole frame took the rate of its end:
// at 16x a frame from 7000 to 9000 trimmed 160 units where real time trims 96.
TEST_F(ControlLaws, StabiliserTrimsFastOnlyOverThePartOfTheFrameBeyondEightThousand) {
  struct Passes {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame
    double held_s;    // out of the band by the end of the frame before
    double travel;    // of the trim in that frame, by hand: 10 a run that ends beyond 8000, else 2
  };
  for (const Passes frame :
       {Passes{16, 1, 7000, 9000, 8, 96}, Passes{16, 1, 9000, 7000, 8, 88}, Passes{4, 3, -7400, -8600, 8, -72},
        Passes{16, 1, 7000, 8600, 4.5, 62}, Passes{1, 1, 7990, 8010, 8, 10}, Passes{1, 1, 8010, 7990, 8, 2}}) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.from << " to " << frame.to << " after "
                                    << frame.held_s << " s");
    TrimFromTheBand(frame.from);
    for (double held_s = 0; held_s < frame.held_s - 1e-9; held_s += 1.0 / kTicksPerSecond) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
    ASSERT_NEAR(pitch_channel.trim_hold_secs.value, frame.held_s, 1e-9);
    const double trim_before = pitch_channel.trim_cmd;
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.to;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_cmd - trim_before, frame.travel, 1e-9);
  }
}

// A frame that ends with the elevator back within its dead band, or out of it on the other side, trims on over the
// runs before the way between the two frames' ends came into the band, whole runs as at real time, where a run that
// ends within the band trims none of itself, and at the fast rate over those beyond 8000. Before, that frame trimmed
// nothing, and at 16x every run of the trim ended up to a frame's travel short. The frame in which the wheels touch
// hands the elevator back at once, and real time trims only up to the touchdown, wherever in the frame it was.
TEST_F(ControlLaws, StabiliserTrimsUntilTheElevatorComesBackIntoItsDeadBand) {
  struct Returns {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame that comes back
    double held_s;    // out of the band by the end of the frame before
    double travel;    // of the trim in that frame, by hand: 2 a run before the way passes 200, 10 beyond 8000
    bool touches_down = false;
  };
  for (const Returns frame :
       {Returns{1, 1, 204, 150, 8, 0}, Returns{16, 1, 1000, 0, 8, 24}, Returns{16, 1, 600, -600, 8, 10},
        Returns{4, 3, -1000, 100, 8, -16}, Returns{16, 1, 1000, 0, 4.5, 6}, Returns{16, 1, 1000, 0, 4, 0},
        Returns{16, 1, 10000, 0, 8, 54}, Returns{16, 1, 1000, 0, 8, 0, true}}) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.from << " to " << frame.to << " after "
                                    << frame.held_s << " s" << (frame.touches_down ? ", touching down" : ""));
    Fly(200, 1000);
    pitch_channel = {};
    flight_computers.law_authority = 1;
    pitch_channel.elev_out = 0;
    PassFrame(frame.rate, frame.ticks);
    UpdateAutoTrim(ThisFrame());
    // Out of the band from the start of a frame at real time, for the whole of the hold.
    pitch_channel.elev_out = frame.from;
    for (double held_s = 0; held_s < frame.held_s - 1e-9; held_s += 1.0 / kTicksPerSecond) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
    ASSERT_NEAR(pitch_channel.trim_hold_secs.value, frame.held_s, 1e-9);
    const double trim_before = pitch_channel.trim_cmd;
    if (frame.touches_down) Fly(140, 0);
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.to;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_cmd - trim_before, frame.travel, 1e-9);
  }
}

// A frame that touches down trims at the flare's elevator over the runs that real time still flew in the air: those
// that end before the height at the end of the frame before, sinking at its rate, comes down to the height on the
// wheels at which the frame ends. The last run ends on the wheels, where the laws hand the elevator back to the column.
// Before, that frame trimmed none of itself, and at 16x the automatic landing's rollout took the trim on from 12 units
// short.
TEST_F(ControlLaws, StabiliserTrimsUpToTheRunInWhichTheWheelsTouch) {
  constexpr double kSinkFpm = 180;  // 3 ft a second, a sixth of a foot a run
  struct Touchdown {
    double rate;
    int ticks;               // a frame's
    double above_wheels_ft;  // at the end of the frame before
    double elevator;         // the flare's, held through the frame before
    double held_s;           // out of the band by the end of the frame before
    double travel;           // of the trim in the frame that touches down, by hand: 2 a run in the air, 10 beyond 8000
  };
  constexpr double kRunS = 1.0 / kTicksPerSecond;
  for (const Touchdown frame : {
           Touchdown{16, 1, 1.9, -1800, 8, -22},          // 11.4 runs to the wheels: 11 end in the air
           Touchdown{4, 3, 1.9, -1800, 8, -22},           // the same in a frame of 12 runs
           Touchdown{4, 3, 2.5, -1800, 8, -22},           // 15 runs' height, but the 12th ends on the wheels
           Touchdown{1, 6, 0.55, -1800, 8, -6},           // 3.3 runs of a frame of 6
           Touchdown{16, 1, 1.1, 9000, 8, 60},            // 6.6 runs, fast
           Touchdown{16, 1, 1.1, -1800, 86 * kRunS, -4},  // 6 runs, of which the last 2 past the wait
           Touchdown{1, 1, 0.1, -1800, 8, 0},             // at real time the run ends on the wheels
       }) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.ticks << " ticks, " << frame.above_wheels_ft
                                    << " ft above the wheels, elevator " << frame.elevator);
    TrimFromTheBand(frame.elevator);
    SetHeight(kOnWheelsFt + frame.above_wheels_ft);
    Set(Token::ClimbRateScaled, -kSinkFpm * 1.30048);
    for (long run = 0; run < std::lround(frame.held_s / kRunS); ++run) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
    ASSERT_NEAR(pitch_channel.trim_hold_secs.value, frame.held_s, 1e-9);
    const double trim_before = pitch_channel.trim_cmd;
    SetHeight(kOnWheelsFt);
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = 0;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_cmd - trim_before, frame.travel, 1e-6);
  }
}

// On the autopilot the elevator of a long frame comes back into its band on the straight way to the frame end's, unless
// the autopilot took up another law in the frame: that came at a run which no frame knows, and real time's elevator
// stood as the frame found it until then. At the level-off of the go-around at 4x on 6 frames the altitude's hold took
// over from its capture at 70 ft, and the elevator went from -247 to +615 in a frame whose straight way left the band
// in its first run: the trim took none of the 12 runs, where real time trims on, and stopped 30 units short.
TEST_F(ControlLaws, StabiliserTrimsAsTheFrameFoundTheElevatorWhenTheAutopilotChangesItsLaw) {
  struct LawFrame {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame
    VertMode mode_before, mode;
    AltitudeLaw altitude_before, altitude;
    double travel;  // of the trim in the frame, by hand: 2 a run before the last, 10 beyond 8000
  };
  using enum VertMode;
  using enum AltitudeLaw;
  for (const LawFrame frame : {
           LawFrame{4, 3, -247, 615, Alt, Alt, Capture, Hold, -22},   // the go-around's level-off: 11 runs
           LawFrame{4, 3, -247, 615, Alt, Alt, Capture, Capture, 0},  // the same law: out only in the first run
           LawFrame{16, 1, 1000, 0, VerticalSpeed, Alt, Reference, Capture, 30},
           LawFrame{16, 1, 9000, 0, Alt, Alt, Reference, Capture, 150},
           LawFrame{1, 1, -247, 615, Alt, Alt, Capture, Hold, 0},  // at real time the run ends on the new law's
       }) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.ticks << " ticks, " << frame.from << " to "
                                    << frame.to << ", mode " << static_cast<int>(frame.mode) << ", altitude's law "
                                    << static_cast<int>(frame.altitude));
    TrimFromTheBandIn(frame.mode_before, frame.altitude_before, frame.from);
    const double trim_before = pitch_channel.trim_cmd;
    autoflight.vert_mode = frame.mode;
    vertical.altitude_law = frame.altitude;
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.elev_out = frame.to;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_cmd - trim_before, frame.travel, 1e-9);
  }
}

// Out of the band the same holds of ALT's own laws, which a long frame works out before the laws on the height at its
// end: a frame in which ALT took up another of them holds from its last run, which alone ends on the new law's
// elevator, and not from where the straight way to it leaves the band, up to a frame early. A new mode is taken up
// after the laws, and the next frame's laws fly it from their first run: that frame holds from where its way left.
TEST_F(ControlLaws, StabiliserHoldsFromTheLastRunWhenAltitudeTakesUpAnotherLaw) {
  struct LawFrame {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame
    VertMode mode_before;
    AltitudeLaw altitude_before, altitude;
    double runs_held;  // of that frame, by hand: the last alone when ALT's law changed, else from where the way left
  };
  using enum VertMode;
  using enum AltitudeLaw;
  for (const LawFrame frame : {
           LawFrame{16, 1, 100, 1000, Alt, Capture, Hold, 1},
           LawFrame{16, 1, 100, 1000, Alt, Capture, Capture, 15},  // the same law: from 0.11 of the way, its 2nd run
           LawFrame{16, 1, 100, 1000, VerticalSpeed, Reference, Capture, 15},  // ALT taken up before the frame
           LawFrame{4, 3, -247, 615, Alt, Capture, Hold, 1},                   // the go-around's level-off
           LawFrame{4, 3, -247, 615, Alt, Capture, Capture, 6},
           LawFrame{1, 1, 100, 1000, Alt, Capture, Hold, 1},  // at real time the run ends on the new law's
       }) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.ticks << " ticks, " << frame.from << " to "
                                    << frame.to << ", mode " << static_cast<int>(frame.mode_before)
                                    << ", altitude's law " << static_cast<int>(frame.altitude_before) << " to "
                                    << static_cast<int>(frame.altitude));
    TrimFromTheBandIn(frame.mode_before, frame.altitude_before, frame.from);
    autoflight.vert_mode = Alt;
    vertical.altitude_law = frame.altitude;
    ExpectHeldThenTrimmed(frame.rate, frame.ticks, frame.to, frame.runs_held);
  }
}

// The same of VNAV PTH's level and its path down. At the top of descent real time's elevator stands within its band as
// the level left it, creeping from -34 to 135 under the first correction toward the path, until the path's angle is
// copied and steps the pitch command at 134.94 s: the elevator leaves the band at 135.00 s, 3 runs before the end of
// the 16x frame over it, which goes from -34 to 495. Its straight way leaves the band 0.44 of the way through, and the
// trim started 6 runs before real time's and ended 18 units past it at 16x, 28 at 4x on 6 frames. The path's step
// comes at a run that no frame knows, and the frame holds from its last run.
TEST_F(ControlLaws, StabiliserHoldsFromTheLastRunWhenThePathTakesUpItsDescent) {
  struct PathFrame {
    double rate;
    int ticks;        // a frame's
    double from, to;  // the elevator at the ends of the frame
    bool descends_before, descends;
    double runs_held;  // of that frame, by hand: the last alone when the law changed, else from where the way left
  };
  for (const PathFrame frame : {
           PathFrame{16, 1, -34, 495, false, true, 1},   // the top of descent at 16x
           PathFrame{16, 1, -34, 495, true, true, 9},    // the same on the path: from 0.44 of the way, its 8th run
           PathFrame{4, 3, -34, 436, false, true, 1},    // at 4x on 6 frames, where the way left in the 6th run
           PathFrame{16, 1, 300, -900, true, false, 1},  // across the band to the level, where the way left in the 7th
           PathFrame{1, 1, -34, 495, false, true, 1},    // at real time the run ends on the path's elevator
       }) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, " << frame.ticks << " ticks, " << frame.from << " to "
                                    << frame.to << ", descends " << frame.descends_before << " to " << frame.descends);
    TrimFromTheBandIn(VertMode::VnavPth, AltitudeLaw::Hold, frame.from, frame.descends_before);
    vertical.path_descends = frame.descends;
    ExpectHeldThenTrimmed(frame.rate, frame.ticks, frame.to, frame.runs_held);
  }
}

// The trim holds off beyond 15 degrees of bank. A frame in which the bank passes the limit trims until the run in which
// the bank's straight way between the two frames' ends reaches it, as real time does run by run, and the hold after
// the bank comes back within the limit counts from the run in which it did. Judged by the bank at the frame's end
// alone, the frame of a turn's roll-in trimmed none of itself, 20 units short of real time at 4x on 6 frames, and the
// frame of its roll-out held over the whole of itself, up to a frame early: 0.9 s at 16x.
TEST_F(ControlLaws, StabiliserTrimsAndHoldsUpToTheRunInWhichTheBankPassedItsLimit) {
  struct BankFrame {
    double rate;
    int ticks;                  // a frame's
    double bank_from, bank_to;  // degrees, at the ends of the frame
    double elevator;            // held through it
    double held_s;              // out of the band by the end of the frame before
    double travel;      // of the trim in that frame, by hand: 2 a run that ends within 15 degrees, 10 beyond 8000
    double held_after;  // runs of the frame from the first that ends within 15 degrees
  };
  constexpr double kRunS = 1.0 / kTicksPerSecond;
  for (const BankFrame frame : {
           BankFrame{4, 3, 12.5, 15.4, -1000, 8, -20, 0},     // runs 1 to 10 within
           BankFrame{16, 1, 14, 18, 1000, 8, 6, 0},           // runs 1 to 3; the 4th ends at 15
           BankFrame{16, 1, 14, 18, 9000, 8, 30, 0},          // the same, fast
           BankFrame{16, 1, 10, 20, 1000, 86 * kRunS, 6, 0},  // runs 1 to 7, of which the last 3 past the wait
           BankFrame{1, 1, 14.9, 15.1, 1000, 8, 0, 0},        // at real time the run ends beyond and trims none
           BankFrame{16, 1, 18, 14, 1000, 0, 0, 4},           // back within from the 13th run
           BankFrame{4, 3, 16, 10, -1000, 0, 0, 10},          // from the 3rd
           BankFrame{1, 1, 15.1, 14.9, 1000, 0, 0, 1},
       }) {
    SCOPED_TRACE(testing::Message() << frame.rate << "x, bank " << frame.bank_from << " to " << frame.bank_to
                                    << ", elevator " << frame.elevator << " held " << frame.held_s << " s");
    TrimFromTheBand(frame.elevator);
    pitch_channel.bank_abs = frame.bank_from;
    // At real time: beyond the limit for a second, which holds nothing, or within it for the hold.
    const long runs = frame.bank_from < 15 ? std::lround(frame.held_s / kRunS) : kTicksPerSecond;
    for (long run = 0; run < runs; ++run) {
      PassFrame();
      UpdateAutoTrim(ThisFrame());
    }
    ASSERT_NEAR(pitch_channel.trim_hold_secs.value, frame.bank_from < 15 ? frame.held_s : 0, 1e-9);
    const double trim_before = pitch_channel.trim_cmd;
    PassFrame(frame.rate, frame.ticks);
    pitch_channel.bank_abs = frame.bank_to;
    UpdateAutoTrim(ThisFrame());
    EXPECT_NEAR(pitch_channel.trim_cmd - trim_before, frame.travel, 1e-9);
    EXPECT_NEAR(pitch_channel.trim_hold_secs.value, frame.held_after * kRunS, 1e-9);
  }
}

// One elevator and bank, each straight between knots that fall on the ends of every host's frames, fed to the trim run
// by run and in frames of 16 and of 12 runs: the frames see the same way as the runs, and the trim must move alike at
// every knot. The history leaves the band, passes the wait, goes beyond 8000 and back, crosses to the other side, rolls
// into a turn past the trim's limit and out of it, and comes back into the band.
TEST_F(ControlLaws, StabiliserMovesAlikeRunByRunAndInLongFrames) {
  struct Knot {
    int run;
    double elevator, bank;
  };
  const std::vector<Knot> knots = {{0, 0, 0},        {48, 0, 0},       {96, 1000, 0},    {240, 1000, 5},
                                   {288, 9000, 5},   {384, 9000, 5},   {432, 3000, 5},   {480, -600, 5},
                                   {672, -600, 5},   {720, -2500, 20}, {816, -2500, 20}, {864, -2500, 8},
                                   {1056, -2500, 8}, {1104, -150, 8},  {1152, 150, 8},   {1200, 5000, 8},
                                   {1440, 5000, 8},  {1488, 0, 0},     {1536, 0, 0}};
  const auto at = [&](int run) {
    const auto next = std::ranges::find_if(knots, [&](const Knot& k) { return k.run >= run; });
    if (next->run == run) return *next;
    const Knot& from = *(next - 1);
    const double share = static_cast<double>(run - from.run) / (next->run - from.run);
    return Knot{run, from.elevator + share * (next->elevator - from.elevator),
                from.bank + share * (next->bank - from.bank)};
  };
  std::vector<double> real_time;
  for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    TrimFromTheBand(0);
    const int runs = static_cast<int>(host.rate * host.ticks);
    std::vector<double> trim;
    for (int run = runs; run <= knots.back().run; run += runs) {
      PassFrame(host.rate, host.ticks);
      const Knot now = at(run);
      pitch_channel.elev_out = now.elevator;
      pitch_channel.bank_abs = now.bank;
      UpdateAutoTrim(ThisFrame());
      if (run % 48 == 0) trim.push_back(pitch_channel.trim_cmd);
    }
    if (real_time.empty()) {
      real_time = trim;
      continue;
    }
    ASSERT_EQ(trim.size(), real_time.size());
    for (size_t knot = 0; knot < trim.size(); ++knot)
      EXPECT_NEAR(trim[knot], real_time[knot], 1e-6) << "at run " << 48 * (knot + 1);
  }
}

// The hand law at level flight fed one roll, 1 degree a second into a bank of 16 degrees and held there, run by run
// and in frames of 16 and of 12 runs. The elevator that a frame sends is flown over the next frame's runs, where real
// time sends each run's own: while the bank rolls on, the frame's must be their mean, and once it has stood a whole
// frame, real time's.
TEST_F(ControlLaws, HandElevatorThroughARollIsRealTimesMeanOverTheFrame) {
  static constexpr int kRollRuns = 288;
  constexpr int kLastRun = 432;
  const auto bank_at = [](int run) { return std::min(run, kRollRuns) / 18.0; };
  const auto fly_in_trim = [this] {
    Fly(250, 5000);
    pitch_channel = {};
    flight_computers.trim_ref_spd = 250;
    flight_computers.law_authority = 1;
    Set(Token::BankLeft, 0);
    PassFrame();
    UpdatePitchLaw(ThisFrame());
  };
  fly_in_trim();
  std::vector<double> real_time;  // the elevator worked out at the end of each run
  for (int run = 1; run <= kLastRun; ++run) {
    PassFrame();
    Set(Token::BankLeft, bank_at(run));
    UpdatePitchLaw(ThisFrame());
    real_time.push_back(pitch_channel.elev_out);
  }
  for (const HostFrames host : {HostFrames{16, 1}, HostFrames{4, 3}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    fly_in_trim();
    const int runs = static_cast<int>(host.rate * host.ticks);
    for (int run = runs; run + runs <= kLastRun; run += runs) {
      PassFrame(host.rate, host.ticks);
      Set(Token::BankLeft, bank_at(run));
      UpdatePitchLaw(ThisFrame());
      // Real time flies the next frame's runs to what it worked out at the end of each run before them.
      double sum = 0;
      for (int flown = run; flown < run + runs; ++flown) sum += real_time[flown - 1];
      const bool rolls_on = run > runs && run + runs <= kRollRuns;
      const bool stood = run >= kRollRuns + runs;
      if (rolls_on || stood) {
        EXPECT_NEAR(pitch_channel.elev_out, sum / runs, 2) << "at run " << run;
      }
    }
  }
}

// Hands off, the bank hold sums the roll rate of each run of a long frame as real time's runs measure it: through the
// roll that the wheel began and the swing after it was let go, the sum comes to rest where real time's does, and so
// does the bank that it holds.
TEST_F(ControlLaws, HandsOffBankHoldSumsALongFrameAsRealTimeRuns) {
  constexpr int kLetGoRun = 48;
  constexpr int kLastRun = 432;
  const auto bank_at = [](int run) {
    constexpr double kRollPerRun = 3.9 / 18;
    constexpr double kEasingRuns = 3;
    if (run <= kLetGoRun) return 2 + run * kRollPerRun;
    const double after = run - kLetGoRun;
    return 2 + kLetGoRun * kRollPerRun + kRollPerRun * kEasingRuns * (1 - std::exp(-after / kEasingRuns)) -
           2.5 * std::sin(after / 10) * std::exp(-after / 40);
  };
  const auto roll_in = [this, &bank_at] {
    FlyInTrim(200);
    roll_channel = {};
    Set(Token::BankLeft, bank_at(0));
    Input(AxisAileronsSet, -4500);
    PassFrame();
    UpdateControlLaws();
  };
  roll_in();
  std::vector<double> real_time;  // the sum at the end of each run
  for (int run = 1; run <= kLastRun; ++run) {
    if (run == kLetGoRun) Input(AxisAileronsSet, 0);
    PassFrame();
    Set(Token::BankLeft, bank_at(run));
    UpdateControlLaws();
    real_time.push_back(roll_channel.roll_integ);
  }
  ASSERT_LT(std::ranges::min(real_time), -1000);
  for (const HostFrames host : {HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    roll_in();
    const int runs = static_cast<int>(host.rate * host.ticks);
    double most_apart = 0;
    for (int run = runs; run <= kLastRun; run += runs) {
      if (run == kLetGoRun) Input(AxisAileronsSet, 0);
      PassFrame(host.rate, host.ticks);
      Set(Token::BankLeft, bank_at(run));
      UpdateControlLaws();
      most_apart = std::max(most_apart, std::abs(roll_channel.roll_integ - real_time[run - 1]));
    }
    // Taken on the straight way between the frames' rates, 4x on 3 ticks and 2x on 6 ended 121 from real time's and
    // stood up to 233 from it on the way.
    EXPECT_NEAR(roll_channel.roll_integ, real_time.back(), 2);
    EXPECT_LT(most_apart, 100);
  }
}

// Hands off, the host flies a long frame's runs on the one aileron that the bank hold sent at the frame before's end,
// where real time's runs fly the sum as it grows: the aileron sent is real time's mean over them. Rolling on at a
// steady rate after the wheel is let go, each run adds the same to the sum, and the mean is the sum at the frame's
// middle.
TEST_F(ControlLaws, HandsOffBankHoldSendsRealTimesMeanAileronOverTheNextFrame) {
  constexpr int kLetGoRun = 48;
  constexpr int kLastRun = 96;
  constexpr double kRollPerRun = 1.0 / 18;
  const auto roll_in = [this] {
    FlyInTrim(200);
    roll_channel = {};
    Set(Token::BankLeft, 6);
    Input(AxisAileronsSet, -4500);
    PassFrame();
    UpdateControlLaws();
  };
  roll_in();
  std::vector<double> real_time;  // the wheel's command at the end of each run, flown over the run after
  for (int run = 1; run <= kLastRun; ++run) {
    if (run == kLetGoRun) Input(AxisAileronsSet, 0);
    PassFrame();
    Set(Token::BankLeft, 6 + run * kRollPerRun);
    UpdateControlLaws();
    real_time.push_back(roll_channel.roll_cmd);
  }
  ASSERT_LT(real_time.back(), -1000);
  for (const HostFrames host : {HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    roll_in();
    const int runs = static_cast<int>(host.rate * host.ticks);
    for (int run = runs; run + runs <= kLastRun; run += runs) {
      if (run == kLetGoRun) Input(AxisAileronsSet, 0);
      PassFrame(host.rate, host.ticks);
      Set(Token::BankLeft, 6 + run * kRollPerRun);
      UpdateControlLaws();
      // From the second frame hands off, once the roll's measure has settled.
      if (run < kLetGoRun + 2 * runs) continue;
      const auto next_frame = real_time | std::views::drop(run - 1) | std::views::take(runs);
      const double mean = std::accumulate(next_frame.begin(), next_frame.end(), 0.0) / runs;
      // Sent at the sum of the frame's end, the aileron stood 1.5 times 30 a degree a second for each of the frame's
      // runs but one, halved, short of real time's: 247 at 4x on 3 ticks.
      EXPECT_NEAR(roll_channel.roll_cmd, mean, 5) << "run " << run;
    }
  }
}

// Flown by hand, a long frame walks the law over its runs, each at its own error on the way from the frame before's:
// as the speed runs up, the pitch target takes the error out of the fine band and, as it comes back, into it again,
// and the elevator's command at each frame's end is real time's after the same runs.
TEST_F(ControlLaws, HandElevatorAcrossTheFineBandIsRealTimesAtTheFramesEnd) {
  // Slow enough for the law's full gain throughout, which real time's runs would otherwise take at their own speeds.
  constexpr double kTrimKt = 160;
  // Knots at the ends of the two frames: the speed's term in the target is 0.02 degrees a second a knot.
  constexpr double kSpeedAt[] = {kTrimKt, kTrimKt + 15, kTrimKt + 5};
  for (const HostFrames host : {HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    const int runs = static_cast<int>(host.rate * host.ticks);
    FlyByHandInTrim(kTrimKt);
    std::vector<double> real_time;  // the command at the end of each frame's runs
    std::vector<bool> fine;         // whether a run ended with the error in the fine band
    for (int frame = 1; frame < std::ssize(kSpeedAt); ++frame) {
      for (int run = 1; run <= runs; ++run) {
        PassFrame();
        const double share = 1.0 * run / runs;
        SetAirspeed(kSpeedAt[frame - 1] + (kSpeedAt[frame] - kSpeedAt[frame - 1]) * share);
        UpdatePitchLaw(ThisFrame());
        fine.push_back(std::abs(pitch_channel.pitch_err) < 0.15);
      }
      real_time.push_back(pitch_channel.elev_cmd);
    }
    ASSERT_NE(std::ranges::count(fine, true), 0);
    ASSERT_NE(std::ranges::count(fine, false), 0);
    FlyByHandInTrim(kTrimKt);
    for (int frame = 1; frame < std::ssize(kSpeedAt); ++frame) {
      PassFrame(host.rate, host.ticks);
      SetAirspeed(kSpeedAt[frame]);
      UpdatePitchLaw(ThisFrame());
      // Moved toward each band's command built from the frame end's error, sum and change, the command stood 360 and
      // 720 from real time's.
      EXPECT_NEAR(pitch_channel.elev_cmd, real_time[frame - 1], 1) << "frame " << frame;
    }
  }
}

// Flown by hand, the host flies a long frame's runs on the elevator sent at the frame before's end, where real time's
// runs move the command on, each from the one before, while the aircraft's answer closes the error: the elevator sent
// is real time's mean over the next frame's runs. Closing on the straight way to none in 12 runs, sent at the frame
// end's command it stood 141 short of that mean at 4x on 3 ticks; worked out at the frame end's error held over the
// next frame, 79 past it; closed within the frame at 1x on 6 ticks, 19 off it. Where the aircraft brings the error back
// more slowly, in 40 runs, real time's runs go on closing it as the frame did; taken as closing to none in 12 runs, the
// elevator stood 32 short of their mean at 4x on 3 ticks.
TEST_F(ControlLaws, HandElevatorOverALongFrameIsRealTimesMeanAsTheErrorCloses) {
  constexpr double kTrimKt = 160;
  constexpr double kFastKt = kTrimKt + 5;  // an error of 0.1 degrees a second, within the fine band
  struct Closing {
    double runs;  // in which the aircraft's answer brings the error back
    int frames;   // of the host, flown before the one compared
  };
  for (const Closing closing : {Closing{12, 1}, Closing{40, 2}}) {
    for (const HostFrames host : {HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
      SCOPED_TRACE(testing::Message() << "closing in " << closing.runs << " runs, " << host.rate << "x, " << host.ticks
                                      << " ticks a frame");
      const int runs = static_cast<int>(host.rate * host.ticks);
      // The error opens over a frame, and closes after it.
      const auto away = [&](int run) { return run <= runs ? 1.0 * run / runs : 1 - (run - runs) / closing.runs; };
      const auto [mean, at_the_frame_end] = HandElevatorAgainstRealTime(host, closing.frames, kTrimKt, kFastKt, away);
      ASSERT_GT(std::abs(mean - at_the_frame_end), 50);
      EXPECT_NEAR(pitch_channel.elev_out, mean, 1);
    }
  }
}

// A frame too long to walk, 16 runs at 16x on 18 frames a second, works the hand law out at its end; the host flies
// the next frame's runs on the elevator sent there, where real time's runs would move the command on from the state
// that the frame leaves as the aircraft closes the error: the elevator sent is their mean. Sent at the frame end's
// command, it stood 160 short of that mean with the error closing in 12 runs, and 138 short closing in 40.
TEST_F(ControlLaws, HandElevatorOverAFrameTooLongToWalkIsRealTimesMeanFromItsEnd) {
  constexpr double kTrimKt = 160;
  constexpr double kFastKt = kTrimKt + 5;  // an error of 0.1 degrees a second, within the fine band
  constexpr HostFrames kHost = {16, 1};
  constexpr int kRuns = 16;
  struct Closing {
    double runs;  // in which the aircraft's answer brings the error back
    int frames;   // of the host, flown before the one compared
  };
  for (const Closing closing : {Closing{12, 1}, Closing{40, 2}}) {
    SCOPED_TRACE(testing::Message() << "closing in " << closing.runs << " runs");
    // The error opens over a frame, and closes after it.
    const auto away = [&](int run) { return run <= kRuns ? 1.0 * run / kRuns : 1 - (run - kRuns) / closing.runs; };
    const auto airspeed = [&](int run) { return kTrimKt + (kFastKt - kTrimKt) * std::max(away(run), 0.0); };
    FlyByHandInTrim(kTrimKt);
    for (int frame = 1; frame <= closing.frames; ++frame) {
      PassFrame(kHost.rate, kHost.ticks);
      SetAirspeed(airspeed(frame * kRuns));
      UpdatePitchLaw(ThisFrame());
    }
    const double sent = pitch_channel.elev_out;
    const double at_the_frame_end = pitch_channel.elev_cmd;
    // Real time's runs from here, each flying the elevator worked out at the end of the run before.
    double flown = at_the_frame_end;
    for (int run = 1; run < kRuns; ++run) {
      PassFrame();
      SetAirspeed(airspeed(closing.frames * kRuns + run));
      UpdatePitchLaw(ThisFrame());
      flown += pitch_channel.elev_out;
    }
    const double mean = flown / kRuns;
    ASSERT_GT(std::abs(mean - at_the_frame_end), 30);
    EXPECT_NEAR(sent, mean, 1);
  }
}

// An error that stood open and was still opening at the end of a short frame, with no step of the stick, is carried
// on by real time's runs over the next frame: the elevator sent is their mean over it.
TEST_F(ControlLaws, HandElevatorOverAShortFrameHoldsAnOpeningError) {
  constexpr double kTrimKt = 160;
  constexpr double kFastKt = kTrimKt + 5;  // an error of 0.1 degrees a second, within the fine band
  for (const HostFrames host : {HostFrames{1, 6}, HostFrames{2, 3}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    const int runs = static_cast<int>(host.rate * host.ticks);
    // The error opening over two frames, and held after them.
    const auto away = [&](int run) { return std::min(0.5 * run / runs, 1.0); };
    const double mean = HandElevatorAgainstRealTime(host, 2, kTrimKt, kFastKt, away).mean;
    // Taken as closing to none in 12 runs, the elevator stood 19 off real time's mean at 1x on 6 ticks.
    EXPECT_NEAR(pitch_channel.elev_out, mean, 1);
  }
}

// The pilot's stick comes with a frame's end, and real time takes it in the last run: the walk over a long frame's runs
// takes the error without it until then, and the command at the frame's end is real time's.
TEST_F(ControlLaws, HandElevatorTakesTheStickInTheFramesLastRun) {
  constexpr double kTrimKt = 160;
  constexpr double kStick = 0.3;  // degrees a second: beyond the fine band
  for (const HostFrames host : {HostFrames{4, 3}, HostFrames{2, 6}, HostFrames{1, 6}}) {
    SCOPED_TRACE(testing::Message() << host.rate << "x, " << host.ticks << " ticks a frame");
    const int runs = static_cast<int>(host.rate * host.ticks);
    FlyByHandInTrim(kTrimKt);
    const double trimmed = pitch_channel.elev_cmd;
    for (int run = 1; run <= runs; ++run) {
      PassFrame();
      if (run == runs) pilot.stick_pitch_command = kStick;
      UpdatePitchLaw(ThisFrame());
    }
    const double real_time = pitch_channel.elev_cmd;
    ASSERT_GT(std::abs(real_time - trimmed), 50);
    FlyByHandInTrim(kTrimKt);
    PassFrame(host.rate, host.ticks);
    pilot.stick_pitch_command = kStick;
    UpdatePitchLaw(ThisFrame());
    // Taken along the frame's runs, the stick moved the command by a run's move for each of them: 240 past real time's
    // at 4x on 3 ticks.
    EXPECT_NEAR(pitch_channel.elev_cmd, real_time, 1);
  }
}

TEST_F(ControlLaws, BankProtectionAndHydraulicsShapeTheAilerons) {
  FlyInTrim(200);
  Set(Token::BankLeft, 35);
  Input(AxisAileronsSet, 10000);
  RunSteps(UpdateControlLaws, 1);
  EXPECT_EQ(LastSent(AileronSet), 6000);

  WriteNamed("ZX_MCP_AP_DISENGAGE_Bar", 1);
  SetHydraulics(400, 400, 400);
  Input(AxisRudderSet, 8000);
  RunSteps(UpdateControlLaws, 1);
  EXPECT_EQ(LastSent(AileronSet), 4000);
  EXPECT_FALSE(LastSent(RudderSet));

  // The autopilot's aileron goes out after its roll modes, as the frame runs them.
  EngageAutopilot();
  autoflight.ap_roll_cmd = -1000;
  SetHydraulics(5000, 400, 400);
  RunSteps([] { UpdateControlLaws(), SendAutopilotAileron(); }, 1);
  EXPECT_EQ(LastSent(AileronSet), -600);
  EXPECT_TRUE(LastSent(RudderSet));
}

// What the autopilot last sent stays on a surface only until the laws send the pilot's own: in the first frame after it
// lets go. The pedals held short of an override while it flew set their sideslip from then on.
TEST_F(ControlLaws, SurfacesTakeThePilotsInputsInTheFrameAfterTheAutopilotLetsGo) {
  FlyInTrim(250);
  Input(AxisRudderSet, 4000);
  EngageAutopilot();
  autoflight.ap_roll_cmd = 3000;
  autoflight.pitch_cmd = 0.5;
  RunSeconds([] { UpdateControlLaws(), SendAutopilotAileron(); }, 2);
  ASSERT_EQ(LastSent(AxisAileronsSet), 3000);
  const int autopilot_rudder = LastSent(RudderSet).value_or(0);

  autoflight.ap_engaged = false;
  TakeSent();
  RunSteps([] { UpdateControlLaws(), SendAutopilotAileron(); }, 1);
  EXPECT_EQ(LastSent(AxisAileronsSet), 0);
  EXPECT_EQ(LastSent(ElevatorSet), static_cast<int>(pitch_channel.elev_out));
  RunSeconds(UpdateControlLaws, 2);
  EXPECT_GT(LastSent(RudderSet).value_or(0), autopilot_rudder + 1000);  // two degrees of sideslip asked for
}

// A disconnect key lets go as the host hands it over, between frames, and sends the pilot's own elevator and aileron
// there and then, so that the host's next frame flies none of the autopilot's. A key that finds the autopilot out
// already sends nothing.
TEST_F(ControlLaws, DisconnectKeysHandTheSurfacesBackBeforeTheNextFrame) {
  for (const KeyEvent key : {KeyEvent::ApOffKey, KeyEvent::ApKey}) {
    FlyInTrim(250);
    Input(AileronSet, 2000);  // the wheel held short of an override
    Set(Token::BankLeft, 10);
    EngageAutopilot();
    autoflight.ap_roll_cmd = 3000;
    autoflight.pitch_cmd = 0.5;
    RunSeconds([] { UpdateControlLaws(), SendAutopilotAileron(); }, 2);
    ASSERT_EQ(LastSent(AxisAileronsSet), 3000);
    const std::optional<int> autopilot_elevator = LastSent(AxisElevatorSet);
    TakeSent();

    OnFlightControlKeyEvent(key);
    EXPECT_FALSE(autoflight.ap_engaged) << static_cast<int>(key);
    EXPECT_EQ(ReadNamed("ap_master_disconnect"), 2);
    EXPECT_EQ(LastSent(AxisAileronsSet), 2000);
    ASSERT_TRUE(LastSent(AxisElevatorSet));
    EXPECT_LT(LastSent(AxisElevatorSet), *autopilot_elevator - 800);  // a manual turn pulls 7500 sin 10, not 2600
    TakeSent();
    OnFlightControlKeyEvent(KeyEvent::ApOffKey);
    EXPECT_EQ(TakeSent(), Sent{});
  }
}

// Sent only when it stands more than 10 from the aileron that the surface holds: a wheel that creeps 6 a step is
// followed every other step.
TEST_F(ControlLaws, AileronFollowsAWheelThatCreepsInSmallSteps) {
  FlyInTrim(250);
  for (int step = 1; step <= 6; ++step) {
    Input(AxisAileronsSet, 6 * step);
    RunSteps(UpdateControlLaws, 1);
  }
  EXPECT_EQ(TakeSent(), (Sent{{AileronSet, 12}, {AileronSet, 24}, {AileronSet, 36}}));
}

TEST_F(ControlLaws, RudderOpposesSideslipAndSteersTheRollout) {
  FlyInTrim(200);
  Set(Token::Sideslip, 0.0174533);
  RunSeconds(UpdateControlLaws, 5);
  EXPECT_NEAR(LastSent(AxisRudderSet).value_or(0), -1100, 3);

  EngageAutopilot();
  autoflight.lat_mode = LatMode::Rollout;
  SetHeight(kOnWheelsFt);
  Set(Token::Nav1Reception, 1000);
  Set(Token::Nav1LateralNeedle, -40);  // the centreline lies to the left
  RunSeconds(UpdateControlLaws, 2);
  EXPECT_EQ(LastSent(AxisRudderSet), 240);
}

TEST_F(ControlLaws, NothingIsSentInDirectModeOrWhilePaused) {
  FlyInTrim(200);
  Set(Token::BankLeft, 40);
  Input(Pause, 1);
  RunSeconds(UpdateControlLaws, 1);
  EXPECT_EQ(TakeSent(), Sent{});
  EXPECT_EQ(flight_computers.law_authority, 1);  // the laws take up at full authority

  Input(Pause, 0);
  WriteNamed("ZX_OH_PFC_G_Switch", 1);
  ReadFlightComputerSwitch();
  SetAirspeed(230);
  RunSeconds(UpdateControlLaws, 1);
  EXPECT_EQ(TakeSent(), Sent{});
  EXPECT_EQ(flight_computers.trim_ref_spd, 230);
}

// What the laws and the altitude hold keep of the aircraft while they do not fly on it: as many seconds of the flight
// old at every rate as at real time, where they follow it once a second. Once a real second, at 16x each was up to 16 s
// of the flight old: the laws took over from direct mode, or the autopilot's hold from another mode, on a speed, a
// trim or an altitude of that long before, and the speed stability's reference passed its bound by as much.
TEST_F(ControlLaws, WhatIsFollowedOfTheAircraftIsAsFreshAsAtRealTimeAtEveryRate) {
  constexpr double kStabiliserFullRadians = 1.1344630555555555;  // the trim's full axis
  const auto direct = [] {
    WriteNamed("ZX_OH_PFC_G_Switch", 1);
    ReadFlightComputerSwitch();
  };
  struct Follower {
    const char* name;
    std::function<void()> set_up;
    std::function<void(double)> move;  // the aircraft, at that second of the flight
    std::function<void()> work;        // the frame's
    std::function<double(double)> fresh;
    std::function<double()> kept;
    double within = 0;  // of the fresh value, by design: the speed stability's mistrim
  };
  const Follower followers[] = {
      {"direct mode's speed", direct, [&](double s) { SetAirspeed(250 + 2 * s); }, UpdateControlLaws,
       [](double s) { return 250 + 2 * s; }, [] { return flight_computers.trim_ref_spd; }},
      {"direct mode's trim", direct, [&](double s) { Set(Token::StabAngle, 0.001 * s); }, UpdateControlLaws,
       [&](double s) { return -0.001 * s / kStabiliserFullRadians * kFullAxis; },
       [] { return pitch_channel.trim_cmd; }},
      {"the trim as the laws' authority fades in", [] { flight_computers.law_authority = 0.5; },
       [&](double s) { Set(Token::StabAngle, 0.001 * s); }, [] { UpdateAutoTrim(ThisFrame()); },
       [&](double s) { return -0.001 * s / kStabiliserFullRadians * kFullAxis; },
       [] { return pitch_channel.trim_cmd; }},
      // Below the greatest speed, where the reference is also drawn up to it.
      {"the speed stability's reference", [] { flight_computers.trim_ref_spd = 180; },
       [&](double s) { SetAirspeed(180 + 2 * s); }, UpdateControlLaws, [](double s) { return 180 + 2 * s; },
       [] { return flight_computers.trim_ref_spd; }, 50},
      {"the altitude hold's reference out of ALT",
       [] {
         autoflight.vert_mode = VertMode::VnavPth;
         vertical.alt_hold_ref = 10000;
       },
       [&](double s) { SetAltitude(10000 + 2000 * s / 60); }, UpdateAltitudeReferences,
       [](double s) { return 10000 + 2000 * s / 60; }, [] { return vertical.alt_hold_ref; }},
  };
  for (const Follower& follower : followers) {
    for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{2, 6}}) {
      const std::string at = Format("%s, %gx on %d ticks a frame", follower.name, host.rate, host.ticks);
      FlyInTrim(250);
      autoflight = {};
      vertical = {};
      WriteNamed("ZX_OH_PFC_G_Switch", 0);
      ReadFlightComputerSwitch();
      follower.set_up();
      const double frame_s = host.rate * host.ticks / kTicksPerSecond;
      double oldest = 0;
      double second = 0;
      for (int frame = 0; second < 40; ++frame, second += frame_s) {
        follower.move(second);
        PassFrame(host.rate, host.ticks);
        follower.work();
        if (second < 2) continue;
        // How many seconds of the flight before this one the kept value stood for, less what it may by design.
        const double old =
            (follower.fresh(second) - follower.kept() - follower.within) / (follower.fresh(1) - follower.fresh(0));
        oldest = std::max(oldest, old);
      }
      RecordProperty(Format("oldest %s", at.c_str()), Format("%.2f", oldest));
      // Followed once a second of flight, within the frame that stands for its moment.
      EXPECT_LE(oldest, 1 + frame_s + 1e-6) << at;
    }
  }
}

// A host's tick may stand still for a frame before it reports its pause, or after it reports that it goes on.
// Hand-flown low, where the laws have part of their authority, pulling up in a turn: such frames leave the laws where
// they stood.
TEST_F(ControlLaws, AFrameOverNoTimeLeavesTheLawsWhereTheyStood) {
  Fly(200, 150);
  flight_computers.trim_ref_spd = 200;
  RunSeconds(UpdateControlLaws, 6);
  Set(Token::BankLeft, 20);
  Input(AxisElevatorSet, -8000);
  Input(AxisAileronsSet, -6000);
  RunSteps(UpdateControlLaws, 9);
  ASSERT_GT(flight_computers.law_authority, 0);
  ASSERT_LT(flight_computers.law_authority, 1);
  const PitchChannel pitch = pitch_channel;
  const RollChannel roll = roll_channel;
  const YawChannel yaw = yaw_channel;
  const double authority = flight_computers.law_authority;
  TakeSent();

  const Schedule moving = schedule;
  for (int frame = 0; frame < kStepsPerCycle; ++frame) {
    PassFrame(1, 0);
    UpdateControlLaws();
  }
  schedule = moving;

  EXPECT_EQ(TakeSent(), Sent{});
  EXPECT_EQ(flight_computers.law_authority, authority);
  const std::pair<double, double> kept[] = {{pitch_channel.pitch_integ, pitch.pitch_integ},
                                            {pitch_channel.pitch_target, pitch.pitch_target},
                                            {pitch_channel.elev_cmd, pitch.elev_cmd},
                                            {pitch_channel.elev_out, pitch.elev_out},
                                            {pitch_channel.pitch_rate.rate, pitch.pitch_rate.rate},
                                            {roll_channel.roll_integ, roll.roll_integ},
                                            {roll_channel.roll_cmd, roll.roll_cmd},
                                            {yaw_channel.yaw_integ, yaw.yaw_integ},
                                            {yaw_channel.yaw_damper_cmd, yaw.yaw_damper_cmd},
                                            {yaw_channel.rudder_out, yaw.rudder_out}};
  for (size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(kept[i].first, kept[i].second) << "value " << i;
}

TEST_F(ControlLaws, ResetClearsTheModesButLeavesTheAutopilotAndTheThrust) {
  EngageAutopilot();
  SetAtMode(AtMode::Spd);
  SetTrackSelect(true);
  SetLevers(0);
  ResetControlLawState();
  EXPECT_FALSE(AutopilotFliesPitch());
  EXPECT_EQ(ReadNamed("ZX_ap_master_r"), 1);
  EXPECT_EQ(ReadNamed("at_mode"), 0);
  EXPECT_EQ(ReadNamed("ZX_MCP_HDG_TRK_Status"), 0);
  EXPECT_EQ(throttles.lever_in, (PerSide<double>{-16383, -16383}));
}

TEST_F(ControlLaws, StabiliserIndication) {
  for (const auto& [radians, units] : {std::pair{0.0, 4.25}, {0.2, 7.25}, {-1.03, 0.0}}) {
    Set(Token::StabAngle, radians);
    RunSteps(PublishStabiliserTrim, 3);
    EXPECT_NEAR(ReadNamed("elev_trim_ind"), units, 1e-9);
  }
}

}  // namespace
}  // namespace k40::fbw
