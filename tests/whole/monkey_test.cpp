// Random but repeatable inputs on the whole flight deck: CDU keys and entries, clicks, wheels and touches on every
// gauge that takes the mouse, cockpit switches, the PC keyboard, and simulator events of every number, the pilot's
// hardware and unknown ones alike. Each case runs with two seeds, the second of which once found a fault within 10,000
// inputs and so makes that many. K40_MONKEY_INPUTS sets how many each case makes, and K40_MONKEY_SEED runs one seed of
// one's own choosing instead of the two.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "cdu/state.h"
#include "fbw/tuning/state.h"
#include "fixture/flight_deck.h"
#include "fixture/readouts.h"
#include "host/gauges/mouse.h"
#include "support/text.h"

namespace k40 {
namespace {

constexpr int kDefaultInputs = 150;
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kSecondSeed = 31337;
constexpr int kSecondSeedInputs = 10000;  // as many as it took to find a fault that the first never meets
constexpr int kInputsBetweenChecks = 25;
constexpr int kInputsBetweenReports = 10000;  // a long run says how far it is

constexpr const char* kPageKeys[] = {"INIT_REF", "RTE",     "DEP_ARR", "ALTN", "VNAV", "FIX",  "LEGS", "HOLD",
                                     "PROG",     "NAV_RAD", "PREV",    "NEXT", "NEXT", "EXEC", "EXEC"};
constexpr const char* kEntries[] = {
    "DEL",         "0",      "1",     "5",       "30",      "180",       "360",      "999",          "-1",
    "99999999999", ".",      "/",     ".84",     "250/",    "/10000",    "FL350",    "/FL240A",      "270/50",
    "250/8000",    "0/0",    "KSEA",  "KSFO",    "OAK",     "SEA",       "J1",       "16L",          "OAK/-10",
    "L20",         "110.30", "1230Z", "N47W122", "N90W180", "SEA180/20", "SEA000/0", "SEA090/OAK090"};
constexpr const char* kLeverEvents[] = {"AXIS_ELEVATOR_SET", "AXIS_AILERONS_SET", "AXIS_RUDDER_SET",
                                        "AXIS_THROTTLE_SET", "AXIS_SPOILER_SET",  "AXIS_FLAPS_SET"};
constexpr const char* kButtonEvents[] = {"GEAR_TOGGLE",  "FLAPS_INCR",          "FLAPS_DECR",
                                         "BRAKES",       "PARKING_BRAKES",      "SPOILERS_ARM_TOGGLE",
                                         "ELEV_TRIM_UP", "AUTO_THROTTLE_TO_GA", "GoAroundKey"};
// The simulator's key events are numbered from here; the span reaches past the last one that the deck knows.
constexpr int kFirstKeyEvent = 0x10000;
constexpr int kKeyEventSpan = 0x400;
constexpr int kPcKeys = 128;

int Setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

// What the crew typed, on a CDU or on a tuning panel's keypad, may be shown back as it was typed, and is no readout.
bool ShowsWhatWasTyped(std::string_view text) {
  const auto shows = [text](std::string_view entry) {
    return Count(entry) > test::kLongestDigitRun && Contains(text, entry);
  };
  return std::ranges::any_of(kEntries, shows) ||
         std::ranges::any_of(fbw::tcp_screens, shows, &fbw::TcpScreen::tcp_entry);
}

struct Situation {
  const char* name;
  bool flying;
  bool routed;
  unsigned seed;
};

class Monkey : public FlightDeck, public testing::WithParamInterface<Situation> {
 protected:
  void Prepare() {
    Start();
    if (GetParam().routed) {
      Cdu("RTE KSEA 1L KSFO 1R 16L 2L DEP_ARR 1L 1L 2L 6R NEXT J1 3L OAK 3R DEP_ARR 2R 1L 1R 2R RTE 6R");
      Cdu("6R 341 3L 10 4L 350 1R 80 2R EXEC LEGS");
      ASSERT_TRUE(Shows("du5", "ACT"));
    }
    if (GetParam().flying) PutInFlight({47, -122.4}, 12000, 180, 280);
    Set("sim.frozen", 0);
    for (const auto& [name, value] : simulator().variables.All()) {
      if (name.ends_with("_Button") || name.ends_with("_Switch") || name.ends_with("_Knob")) switches_.push_back(name);
    }
    for (sim::PlacedGauge& placed : simulator().panel.gauges()) {
      if (!placed.gauge().mouse_rects.empty()) clickable_.push_back(&placed);
    }
  }

  void MakeInput() {
    const int kind = Below(100);
    if (kind < 40) return UseCdu();
    if (kind < 72) return ClickSomewhere();
    if (kind < 76) return TurnWheel();
    if (kind < 86) return MoveSwitch();
    if (kind < 89) return Event(AnyOf(kLeverEvents), Below(32767) - 16383);
    if (kind < 93) return Event(AnyOf(kButtonEvents));
    if (kind < 97) return SendNumberedEvent();
    pilot().PressPcKey(Below(kPcKeys));
  }

  void ExpectOnlyNumbers() { EXPECT_THAT(test::UnfitReadouts(*this, ShowsWhatWasTyped), testing::IsEmpty()); }

 private:
  int Below(int limit) { return static_cast<int>(random_() % std::max(limit, 1)); }
  template <typename List>
  auto AnyOf(const List& list) -> decltype(list[0]) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

  void UseCdu() {
    const Side side = Below(4) == 0 ? Side::Fo : Side::Capt;
    if (Below(4) == 0) return Cdu(AnyOf(kPageKeys), side);
    if (Below(2) == 0) Cdu(AnyOf(kEntries), side);
    const int row = 1 + Below(6);
    Cdu(Format("%d%c", row, Below(2) == 0 ? 'L' : 'R'), side);
    // A refused entry would otherwise spoil all that follow.
    deck::cdus[side].scratchpad.clear();
    deck::cdus[side].scratchpad_message.clear();
  }

  // Aims at a mouse rectangle, or small switches would hardly ever be hit. The flight bags' screens are such
  // rectangles too, so these are their touches.
  std::pair<const Gauge*, Point> Aim() {
    const Gauge& gauge = pilot().GaugeNamed(AnyOf(clickable_)->gauge().name).gauge();
    Point at;
    Rect box;
    for (const auto* rects = &gauge.mouse_rects; !rects->empty();) {
      const MouseRect& rect = AnyOf(*rects);
      box = rect.box;
      at = at + Point{box.x, box.y};
      rects = &rect.children;
    }
    return {&gauge, at + Point{box.width * Below(100) / 100.0, box.height * Below(100) / 100.0}};
  }

  void ClickSomewhere() {
    const auto [gauge, at] = Aim();
    pilot().Click(gauge->name, at, Below(3) == 0 ? mouse::kRightClick : mouse::kLeftClick);
  }

  void TurnWheel() {
    const auto [gauge, at] = Aim();
    sim::Mouse::Wheel(*gauge, at, Below(2) == 0);
    Frames(2);
  }

  // Small values, as most events take, or any of a lever's range.
  void SendNumberedEvent() {
    const int value = Below(2) == 0 ? Below(4) : Below(32767) - 16383;
    Event(Format("0x%X", kFirstKeyEvent + Below(kKeyEventSpan)), value);
  }

  void MoveSwitch() {
    const std::string& name = AnyOf(switches_);
    Set(name, Below(name.ends_with("_Button") ? 2 : 4));
    Frames(2);
  }

  std::mt19937 random_{static_cast<unsigned>(Setting("K40_MONKEY_SEED", static_cast<int>(GetParam().seed)) * 4 +
                                             GetParam().flying * 2 + GetParam().routed)};
  std::vector<std::string> switches_;
  std::vector<sim::PlacedGauge*> clickable_;
};

TEST_P(Monkey, CausesNoFaultAndNoNonNumber) {
  if (std::getenv("K40_MONKEY_SEED") && GetParam().seed != kFirstSeed) GTEST_SKIP() << "one seed of one's own";
  Prepare();
  const int inputs = Setting("K40_MONKEY_INPUTS", GetParam().seed == kSecondSeed ? kSecondSeedInputs : kDefaultInputs);
  for (int input = 1; input <= inputs && !HasFailure(); ++input) {
    SCOPED_TRACE(Format("input %d", input));
    MakeInput();
    EXPECT_EQ(simulator().system.fault_count(), 0);
    if (input % kInputsBetweenChecks == 0) {
      ExpectOnlyNumbers();
      // The fixture's record of events and sounds serves no check here, and would grow with every input.
      Forget();
    }
    if (input % kInputsBetweenReports == 0) {
      std::printf("%s: %d inputs\n", GetParam().name, input);
      std::fflush(stdout);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WholeDeck, Monkey,
                         testing::Values(Situation{"Parked", false, false, kFirstSeed},
                                         Situation{"ParkedWithRoute", false, true, kFirstSeed},
                                         Situation{"Flying", true, false, kFirstSeed},
                                         Situation{"FlyingWithRoute", true, true, kFirstSeed},
                                         Situation{"Parked", false, false, kSecondSeed},
                                         Situation{"ParkedWithRoute", false, true, kSecondSeed},
                                         Situation{"Flying", true, false, kSecondSeed},
                                         Situation{"FlyingWithRoute", true, true, kSecondSeed}),
                         [](const auto& info) { return Format("%sSeed%u", info.param.name, info.param.seed); });

}  // namespace
}  // namespace k40
