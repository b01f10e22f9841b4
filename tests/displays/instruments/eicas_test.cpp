/*
 * Flies a simulated aircraft through the fixture, draws the engine and alerting display into a
 * recorded picture, and asks that picture which texts, colors, pens and fills stand at given
 * canvas points. Most tests start the flight deck, bring the aircraft or the shared state
 * variables into a condition, and then inspect a fresh drawing or poll drawings until a text
 * appears. Options such as the variant or engine family are set before the start, and the state
 * variables after it. The timing tests tell apart seconds of flight, which run with the simulation
 * rate, and seconds of the crew, which are counted in frames.
 */
#include "displays/instruments/eicas.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "cdu/performance_state.h"
#include "common/flight_data.h"
#include "controls/state.h"
#include "displays/drawn_picture.h"
#include "displays/instruments/eicas/elements.h"
#include "displays/instruments/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using Eicas = FlightDeck;

// Draws anew on each call, so a predicate polled by WaitUntil sees the state of that moment. Keep
// the result in a variable where several checks must concern the same drawing.
DrawnPicture Picture() { return DrawnPicture(DrawEicas); }

TEST_F(Eicas, WeightsAndTemperaturesFollowTheAircraftAndTheUnit) {
  Start();
  // Weights are shown in thousands: 20000 + 20000 lb of fuel reads 40.0. After the switch to
  // kilograms below, 340000 lb becomes 154.2 and 40000 lb becomes 18.1.
  Run("set sim.fuel_left 20000\nset sim.fuel_right 20000\nset sim.fuel_center 0\nset sim.gross_weight 340000\n"
      "set sim.temperature 20\nwait 3");
  EXPECT_TRUE(ShowsAll("du2", {"340.0", " 40.0", "LBS X", "+20C", "+12C", "DOWN", " 21"}));
  EXPECT_EQ(Picture().TextAt({20, 208}), "  1.5") << "idle fuel flow";
  config.WeightUnit = "KGS";
  Run("set sim.temperature -50\nwait 1");
  EXPECT_TRUE(ShowsAll("du2", {"154.2", " 18.1", "KGS X", "-50C", "-33C"}));
  EXPECT_FALSE(Shows("du2", "TPR"));
}

TEST_F(Eicas, AnExceededLimitStaysFullRedOnADimmedDisplay) {
  Start();
  config.DisplayUnitBrightness = 0.5;
  // Written straight into the aircraft with no wait before the drawing, so that no flight time
  // passes in which the temperature could move off 1075.
  simulator().aircraft.With([](sim::AircraftState& aircraft) { aircraft.engines.left.egt = 1075; });
  const DrawnPicture picture = Picture();
  constexpr Point kEgtDialCentre{35, 100};
  // Full red at half brightness: 255 * 0.5, cut to 127. The pointer alone is expected undimmed;
  // the sector and the figure dim with the display.
  constexpr Color kHalfRed{127, 0, 0};
  EXPECT_EQ(picture.PenThrough({kEgtDialCentre})->color, Color(255, 0, 0)) << "pointer";
  EXPECT_EQ(picture.FillThrough({kEgtDialCentre}), kHalfRed) << "swept sector";
  EXPECT_EQ(picture.Find("1075").color, kHalfRed);
  EXPECT_EQ(picture.PenThrough({{113, 100}})->color, Color(111, 115, 116)) << "engine 2 is normal, and dimmed";
}

TEST_F(Eicas, HeaderShowsRatingDerateAndReversers) {
  options.engines = sim::EngineFamily::Morland;
  Start();
  takeoff_ref.sel_temp = -5;
  thrust_lim.takeoff_derate = 2;
  for (const char* text : {"D-", "TO", "2", "-5 c", "TPR"}) EXPECT_TRUE(Picture().Has(text)) << text;

  // A negative setting pulls the first lever into reverse. REV is amber while the reverser travels
  // and green once it is deployed, hence the two looks four seconds apart.
  Event("THROTTLE1_SET", -3000);
  ASSERT_TRUE(WaitUntil([] { return Picture().Has("REV"); }, 3));
  EXPECT_EQ(Picture().Find("REV").color, Amber());
  Wait(4);
  EXPECT_EQ(Picture().Find("REV").color, Green());
  EXPECT_EQ(Picture().TextAt({125, 13}), "");
}

class EicasFlaps : public FlightDeck {
 protected:
  // Each FLAPS_INCR moves the lever one detent on from up, so the list must name the variant's
  // detents in order and without gaps. A detent's label must turn magenta within three seconds
  // while the flaps travel, and be green after twenty more.
  void RunThrough(int variant, std::initializer_list<const char*> detents) {
    options.variant = variant;
    Start();
    const auto command_color = [](const char* detent) {
      for (const auto& label : Picture().Labels()) {
        if (label.text == detent && label.at.x == 230) return label.color;
      }
      // A label that is not drawn gives a color that equals neither magenta nor green, so its
      // absence fails both checks.
      return kTransparent;
    };
    for (const char* detent : detents) {
      Event("FLAPS_INCR");
      EXPECT_TRUE(WaitUntil([&] { return command_color(detent) == Magenta(); }, 3)) << detent;
      Wait(20);
      EXPECT_EQ(command_color(detent), Green()) << detent << " at " << FlapAngleSum();
    }
  }
};

// The label shows where the lever is within a frame or two of the crew's hand, however long a frame is in flight time.
TEST_F(EicasFlaps, TheLabelFollowsTheLeverOnEveryHost) {
  options.variant = 8;
  Start();
  const auto label_shown = [](const char* detent) {
    return std::ranges::any_of(Picture().Labels(),
                               [&](const auto& label) { return label.text == detent && label.at.x == 230; });
  };
  // Pairs of time rate and frame rate. One frame lasts 1/18 = 0.06 s of flight in the first case,
  // but 16/18 = 0.89 s and 4/6 = 0.67 s in the others, which is why the test counts frames and not
  // seconds.
  for (const auto& [rate, frames_per_second] : {std::pair{1, 18}, {16, 18}, {4, 6}}) {
    simulator().SetFramesPerSecond(frames_per_second);
    Set("sim.rate", rate);
    for (const char* detent : {"1", "5", "15", "20", "25", "30"}) {
      Event("FLAPS_INCR");
      Frames(2);
      EXPECT_TRUE(label_shown(detent)) << detent << " at " << rate << "x on " << frames_per_second;
    }
    // Also brings the lever back to up, where the next pass has to begin.
    Event("FLAPS_UP");
    Frames(2);
    EXPECT_TRUE(label_shown("UP")) << rate << "x on " << frames_per_second;
  }
}

TEST_F(EicasFlaps, EveryDetentTurnsGreen) { RunThrough(8, {"1", "5", "15", "20", "25", "30"}); }
TEST_F(EicasFlaps, EveryStretchedDetentTurnsGreen) {
  RunThrough(9, {"1", "5", "10", "15", "17", "18", "20", "25", "30"});
}

TEST_F(Eicas, GearShowsUpForAWhileAfterRetraction) {
  Start();
  Run("set sim.altitude 3000\nset sim.airspeed 200\nwait 2\nevent GEAR_UP\nwait 3");
  EXPECT_TRUE(Picture().Has("GEAR"));
  EXPECT_EQ(Picture().TextAt({206, 151}), "");
  EXPECT_TRUE(WaitUntil([] { return Picture().TextAt({214, 151}) == "UP"; }, 40));
  // Eleven seconds leave one to spare over the ten for which UP stays.
  EXPECT_TRUE(WaitUntil([] { return !Picture().Has("GEAR"); }, 11));
}

// The hatched box follows the gear for ten seconds of flight once it is up, and UP then stays ten of the crew's
// seconds, at any rate of time and on a host that draws fewer frames.
TEST_F(Eicas, GearUpStaysTenRealSecondsOnEveryHost) {
  struct Host {
    double rate;
    int frames_per_second;
  };
  Start();
  for (const Host host : {Host{1, 18}, Host{1, 6}, Host{16, 18}, Host{4, 6}}) {
    // Puts the gear down again at normal rate before each host, as the pass before left it up and
    // time running at that host's rate.
    Run("set sim.rate 1\nevent GEAR_DOWN\nset sim.altitude 3000\nset sim.airspeed 200\nwait 20");
    simulator().SetFramesPerSecond(host.frames_per_second);
    Set("sim.rate", host.rate);
    Event("GEAR_UP");
    ASSERT_TRUE(WaitUntil([this] { return Get("sim.gear") == 0; }, 30));
    const double gear_up_at = Get("sim.seconds");
    ASSERT_TRUE(WaitUntil([] { return Picture().TextAt({214, 151}) == "UP"; }, 30));
    const double hatched_s = Get("sim.seconds") - gear_up_at;
    int frames_shown = 0;
    // The bound ends the loop if UP never goes out. Ten seconds take 180 frames at 18 frames a
    // second and 60 at 6, far below it.
    for (; Picture().TextAt({214, 151}) == "UP" && frames_shown < 1000; ++frames_shown) Frames(1);
    const double frame_s = 1.0 / host.frames_per_second;
    // The box can change only at a frame, so the allowance is one frame in flight time: 16/18 +
    // 0.1 = 0.99 s at 16x. The next check leaves the rate out, since UP is timed in the crew's
    // seconds.
    EXPECT_NEAR(hatched_s, 10, host.rate * frame_s + 0.1) << host.rate << "x on " << host.frames_per_second;
    EXPECT_NEAR(frames_shown * frame_s, 10, frame_s + 0.01) << host.rate << "x on " << host.frames_per_second;
  }
}

bool FlapIndicationShown() { return Picture().TextAt({230, 190}) == "UP"; }
bool GearUpShown() { return Picture().TextAt({214, 151}) == "UP"; }

// Paused, the flaps' indication after their retraction and the gear's UP box wait with the crew, and then stay the
// rest of their ten seconds.
TEST_F(Eicas, PausedBoxesStayTheirTimeAfterThePause) {
  struct Box {
    const char* event;
    bool (*retracted)();
    bool (*shown)();
  };
  // The flaps' time starts when their angle reaches zero. For the gear it starts when UP appears,
  // so one function serves as both conditions.
  constexpr Box kBoxes[] = {
      {"FLAPS_UP", [] { return FlapAngleSum() == 0; }, FlapIndicationShown},
      {"GEAR_UP", GearUpShown, GearUpShown},
  };
  Start();
  Run("set sim.altitude 3000\nset sim.airspeed 200\nevent FLAPS_INCR\nwait 20");
  for (const Box& box : kBoxes) {
    Event(box.event);
    ASSERT_TRUE(WaitUntil(box.retracted, 45)) << box.event;
    Wait(2);
    Set("sim.paused", 1);
    // Thirty seconds' worth of frames, three times what the boxes stay, so a clock that ran on
    // through the pause would have cleared them.
    Frames(30 * kTicksPerSecond);
    EXPECT_TRUE(box.shown()) << box.event << " while paused";
    Set("sim.paused", 0);
    Wait(6);
    EXPECT_TRUE(box.shown()) << box.event << " after the pause";
    // 2 s before the pause and 6 s after it make 8 of the ten; four more reach 12, by when the box
    // must be gone.
    EXPECT_TRUE(WaitUntil(std::not_fn(box.shown), 4)) << box.event;
  }
}

TEST_F(Eicas, GearUpHoldsItsTimeWhenTheGearIsLoweredAgain) {
  Start();
  Run("set sim.altitude 3000\nset sim.airspeed 200\nwait 2\nevent GEAR_UP");
  ASSERT_TRUE(WaitUntil([] { return Picture().TextAt({214, 151}) == "UP"; }, 45));
  Run("event GEAR_DOWN\nwait 2");
  EXPECT_EQ(Picture().TextAt({214, 151}), "UP");
  EXPECT_TRUE(WaitUntil([] { return Picture().Has("DOWN"); }, 30));
}

TEST_F(Eicas, StabilizerReadsInQuartersAndIsGreenInItsBand) {
  Start();
  // The trim is rounded down to a quarter, not to the nearest one: 2.9 reads 2.75, though 3.00 is
  // closer.
  for (const auto& [trim, text, green] :
       {std::tuple{5.3, " 5.25", true}, {5.8, " 5.75", true}, {2.9, " 2.75", false}}) {
    flight_controls.elev_trim_ind = trim;
    EXPECT_EQ(Picture().Find(text).color, green ? Green() : White()) << trim;
  }
}

TEST_F(Eicas, MemosSinkToTheBottomAndAFullPageIsFlagged) {
  StartHostOnly();
  crew_alerts.eicas_warnings = {{"W"}};
  // The entry flagged true is left out and takes no line, so C stands directly below the single
  // warning.
  crew_alerts.eicas_cautions = {{"HIDDEN", true}, {"C"}};
  crew_alerts.eicas_memos = {{"M1"}, {"M2"}};
  const DrawnPicture few(DrawCrewAlertMessages);
  EXPECT_EQ(few.Find("C").at, Point(163, 12));
  EXPECT_EQ(few.Find("M1").at, Point(163, 99));

  crew_alerts.eicas_warnings.assign(12, {"W"});
  const DrawnPicture many(DrawCrewAlertMessages);
  EXPECT_TRUE(many.Has("PG 1"));
  // PG 1 is itself one of the twelve labels, so of the 15 messages shown or waiting at most eleven
  // find room.
  EXPECT_EQ(many.Labels().size(), 12U);
}

TEST(EngineModels, TprScaleAndVibration) {
  EXPECT_NEAR(ConvertN1ToTprScale(100, 320), 93.37, 0.01);
  EXPECT_NEAR(ConvertN1ToTprScale(100, 0), 86.70, 0.01);
  EXPECT_NEAR(ComputeEngineVibration(Side::Left, false, 25), 0.15, 0.01);
  // With the second argument true the vibration peaks near 29.4 and falls off on both sides; with
  // false it is a mere 0.15 at 25, where it would otherwise be 3.47.
  for (const auto& [n2, vibration] : {std::pair{25.0, 3.47}, {29.4, 4.03}, {40, 2.32}, {60, 0.7}}) {
    EXPECT_NEAR(ComputeEngineVibration(Side::Left, true, n2), vibration, 0.01) << n2;
  }
  EXPECT_EQ(ComputeEngineVibration(Side::Right, true, 29.4), 4.0);
}

}  // namespace
}  // namespace k40::deck
