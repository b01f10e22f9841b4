// The mean over the last simulated second, as the localizer and the yaw damper take it, when the rate of time changes
// between frames and while the host is paused; and the pitch and roll laws' measure of a rate, made from it.

#include "fbw/schedule.h"

#include "fbw/laws/state.h"
#include "host_frames.h"

#include <gtest/gtest.h>

namespace k40::fbw {
namespace {

class MeanOverASecond : public testing::Test {
 protected:
  ~MeanOverASecond() override { schedule = {}; }

  // A frame of a host that keeps up, at this rate; 0 for a paused one.
  double Frame(double rate, double sample) {
    PassFrame(rate, rate > 0 ? 1 : 0);
    return ring_.AddOverASecond(sample);
  }

  SlotRingAverage ring_;
};

TEST_F(MeanOverASecond, WeighsEachStepByTheTimeItCovered) {
  for (int frame = 0; frame < kStepsPerCycle; ++frame) Frame(1, 0);
  EXPECT_DOUBLE_EQ(Frame(1, 18), 1);
  // At 16x a frame is 16 eighteenths of the second; the 1x frame before stands for one, and the second ends there.
  EXPECT_DOUBLE_EQ(Frame(16, 9), (9 * 16 + 18 + 0) / 18.0);
  // Back at 1x, the 16x frame still stands for the time it covered, not for one eighteenth.
  EXPECT_DOUBLE_EQ(Frame(1, 27), (27 + 9 * 16 + 18) / 18.0);
  // A paused frame covers no time and leaves the mean where it was.
  EXPECT_DOUBLE_EQ(Frame(0, 27), (27 + 9 * 16 + 18) / 18.0);
  EXPECT_DOUBLE_EQ(Frame(1, 27), (27 + 27 + 9 * 16) / 18.0);
}

// At a steady rate the second holds 18 / rate steps, each of equal weight.
TEST_F(MeanOverASecond, TakesTheStepsOfTheLastSecondAtASteadyRate) {
  for (const double rate : {1.0, 2.0, 6.0}) {
    double mean = 0;
    for (int frame = 0; frame < kStepsPerCycle; ++frame) mean = Frame(rate, frame);
    const double steps = kStepsPerCycle / rate;  // the samples kStepsPerCycle - steps .. kStepsPerCycle - 1
    EXPECT_DOUBLE_EQ(mean, kStepsPerCycle - (steps + 1) / 2) << rate << "x";
  }
}

// A reading of the aircraft that moves on steadily, by one an eighteenth of a simulated second, taken once a frame at
// its end; `rate` and `ticks` give the host's frames, and `lasts` how many eighteenths it is flown. Returns how far the
// mean over the last simulated second lags the reading, in eighteenths; at real time on a host that keeps up that is
// 8.5, the mean of the 18 readings of the second.
double LagOfTheMean(double rate, int ticks, double lasts = 3 * kStepsPerCycle) {
  SlotRingAverage ring;
  double at = 0, mean = 0;
  while (at < lasts) {
    PassFrame(rate, ticks);
    at += rate * ticks;
    mean = ring.AddReadingOverASecond(at);
  }
  schedule = {};
  return at - mean;
}

// The mean over a second of a reading lags it by half a second on every host: the time between two readings is taken
// as the way between them. Had each reading stood for the whole of its frame, the mean at 16x would lag by less than
// two eighteenths, the last frame's reading alone, and on a host of 3 frames a second at real time by 6.
TEST(MeanOfAReading, LagsHalfASecondOnEveryHost) {
  struct Host {
    double rate;
    int ticks;  // a frame
  };
  for (const Host host : {Host{1, 1}, Host{2, 1}, Host{4, 1}, Host{16, 1}, Host{4, 3}, Host{1, 6}, Host{2, 9}}) {
    EXPECT_NEAR(LagOfTheMean(host.rate, host.ticks), 8.5, 1) << host.rate << "x, " << host.ticks << " ticks a frame";
  }
  // A frame of an eighteenth at real time is its reading alone, as for a value that stands for its step.
  EXPECT_DOUBLE_EQ(LagOfTheMean(1, 1), 8.5);
}

// From real time to 16x between two frames: the mean moves on over the first long frame as the reading does, by 16,
// and not by the 22.7 of a reading standing for the whole frame, which the localizer's law took for a rate.
TEST(MeanOfAReading, MovesOnAsTheReadingAtAChangeOfRate) {
  SlotRingAverage ring;
  double at = 0, mean = 0;
  for (int frame = 0; frame < 2 * kStepsPerCycle; ++frame) {
    PassFrame(1);
    mean = ring.AddReadingOverASecond(++at);
  }
  PassFrame(16);
  const double before = mean;
  mean = ring.AddReadingOverASecond(at += 16);
  EXPECT_NEAR(mean - before, 16, 0.5);
  // A paused frame reads the same and leaves the mean as it was.
  PassFrame(0, 0);
  EXPECT_DOUBLE_EQ(ring.AddReadingOverASecond(at), mean);
  schedule = {};
}

// A reading that moves on by one an eighteenth of a simulated second, fed for two seconds at real time and then on
// the given host: at each of its frames' ends the mean over the last second is the mean of the 18 readings that real
// time took, also while the second still reaches into the frames before, and the mean moves on by as much as the
// reading in every frame. Taking an older frame's whole mean for the end of it, the second frame at 16x moved the mean
// on by 0.78 less than the first and the localizer's law read the dip as a slower rate.
TEST(MeanOfAReading, IsTheMeanOfTheTicksAfterAChangeOfRate) {
  struct Host {
    double rate;
    int ticks;  // a frame
  };
  for (const Host host : {Host{16, 1}, Host{4, 3}, Host{8, 1}, Host{2, 3}}) {
    SlotRingAverage ring;
    double at = 0, mean = 0;
    for (int frame = 0; frame < 2 * kStepsPerCycle; ++frame) {
      PassFrame(1);
      mean = ring.AddReadingOverASecond(++at);
    }
    for (int frame = 0; frame < 6; ++frame) {
      PassFrame(host.rate, host.ticks);
      const double before = mean;
      const double moved = host.rate * host.ticks;
      mean = ring.AddReadingOverASecond(at += moved);
      EXPECT_NEAR(mean, at - 8.5, 1e-9) << host.rate << "x, " << host.ticks << " ticks a frame, frame " << frame;
      EXPECT_NEAR(mean - before, moved, 1e-9) << host.rate << "x, " << host.ticks << " ticks a frame, frame " << frame;
    }
    schedule = {};
  }
}

// A reading that moves on by one an eighteenth of a simulated second, taken into a mean from a long frame on, the frame
// before having seen it: once the frames cover a second, the mean is that of the 18 readings that real time took, and
// moves on by as much as the reading in every frame. Taken from the first frame's reading alone for all of its
// eighteenths, the mean at real time on 3 frames a second moved on by 5.17 where the reading moved 6 in the frame that
// left the first frame's oldest eighteenths out, and the localizer's law, which starts its mean at the capture, read a
// slower rate there.
TEST(MeanOfAReading, StartedOnALongFrameIsTheMeanOfTheTicksOnceItCoversASecond) {
  struct Host {
    double rate;
    int ticks;  // a frame
  };
  for (const Host host : {Host{1, 6}, Host{2, 6}, Host{4, 3}, Host{16, 1}}) {
    SlotRingAverage ring;
    const double moved = host.rate * host.ticks;
    double at = 100;
    PassFrame(host.rate, host.ticks);
    ring.SeeReading(at);
    for (double covered = moved; covered < 3 * kStepsPerCycle; covered += moved) {
      PassFrame(host.rate, host.ticks);
      const double mean = ring.AddReadingOverASecond(at += moved);
      if (covered >= kStepsPerCycle) {
        EXPECT_NEAR(mean, at - 8.5, 1e-9) << host.rate << "x, " << host.ticks << " ticks a frame, " << covered;
      }
    }
    schedule = {};
  }
}

// An attitude at rest for two simulated seconds, then falling at 3 degrees a second: the measure of its rate after a
// stretch of the fall, each frame covering `rate` eighteenths of a simulated second.
double MeasuredFall(double rate, int fall_eighteenths) {
  RateFilter filter;
  const auto frame = [&](double attitude) {
    PassFrame(rate);
    return filter.Update(attitude, Span{rate});
  };
  for (double at = 0; at < 2 * kStepsPerCycle; at += rate) frame(0);
  double measured = 0;
  for (double at = rate; at <= fall_eighteenths; at += rate) measured = frame(-3 * at / kStepsPerCycle);
  schedule = {};
  return measured;
}

// The measure follows the fall by simulated time: a frame that covers four eighteenths of a second closes as much of
// the gap as four frames of one, near enough. Closed by a share of the gap in each frame, it lags the more the longer
// the frames, and the pitch law flying on it porpoises when time runs faster.
TEST(RateMeasure, FollowsAChangeAsFastInSimulatedTimeAtEveryFrameLength) {
  for (const int fall : {8, 16}) {
    const double real_time = MeasuredFall(1, fall);
    EXPECT_GT(real_time, 3.0 * fall / kStepsPerCycle / 2) << "the mean of the second is filling";
    for (const double rate : {2.0, 4.0}) {
      EXPECT_NEAR(MeasuredFall(rate, fall), real_time, 0.1) << rate << "x, " << fall << " eighteenths into the fall";
    }
  }
}

// Frames of a third of a simulated second and of two thirds, as at 1x on 3 frames a second and at 4x on 6, close as
// the runs of real time that they stand for would: held to three quarters a frame, the measure kept a quarter of the
// frame before, a third of a frame more lag than real time's, and the hands-off bank hold working on it let the wings
// come to rest a degree and a half shallower at 4x on 6 frames.
TEST(RateMeasure, FollowsAChangeAsFastOverLongFrames) {
  for (const int fall : {12, 24}) {
    const double real_time = MeasuredFall(1, fall);
    for (const double rate : {6.0, 12.0}) {
      EXPECT_NEAR(MeasuredFall(rate, fall), real_time, 0.1)
          << rate << " eighteenths a frame, " << fall << " eighteenths into the fall";
    }
  }
}

// A frame of 16 simulated seconds, of which the laws fly one, after a steady fall at 3 degrees a second: the fall over
// the frame is taken over the 16 seconds that the host flew, and the measure stays the fall's rate. Taken over the one,
// it read 16 times the rate, and the next frame's elevator corrected for a pitch rate that never was.
TEST(RateMeasure, TakesALongFramesChangeOverTheTimeTheHostFlew) {
  constexpr double kFall = 3;  // degrees a second
  constexpr double kLongFrame = 16 * kStepsPerCycle;
  RateFilter filter;
  double attitude = 0;
  const auto frame = [&](double host_flew) {
    PassFrame(host_flew);  // a tick, over which the laws fly a second at most
    attitude -= kFall * host_flew / kStepsPerCycle;
    return filter.Update(attitude, ThisFrame());
  };
  for (int at = 0; at < 4 * kStepsPerCycle; ++at) frame(1);
  const double steady = frame(1);
  EXPECT_NEAR(steady, kFall, 0.05);
  EXPECT_NEAR(frame(kLongFrame), kFall, 0.05);
  schedule = {};
}

}  // namespace
}  // namespace k40::fbw
