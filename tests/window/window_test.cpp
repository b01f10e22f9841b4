// The window on SDL's dummy drivers, worked by the events that a desktop would send.
#include "host/window/window.h"

#include <cstdlib>

#include "fixture/flight_deck.h"
#include "host/window/speaker.h"
#include "host/window/widgets.h"

namespace k40 {
namespace {

class InWindow : public FlightDeck {
 protected:
  void SetUp() override { Open(); }

  void Open(bool cold = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    cold ? StartCold() : Start();
    window.emplace(simulator());
    window->Draw();
    pilot().after_tick = [this] { window->TakeInput(); };
  }
  // The window shows the panel's gauges, so it closes before the modules take them away, as in the program.
  void TearDown() override {
    if (IsStarted()) pilot().after_tick = nullptr;
    window.reset();
    FlightDeck::TearDown();
  }

  void Tap(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
      SDL_PushEvent(&event);
    }
  }

  // The window's pixel of a point on a gauge of the view that is shown, in the gauge's own units.
  Point PixelOf(std::string_view gauge, Point at) {
    window->Draw();
    Size size;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &size.width, &size.height);
    const sim::Layout& layout = sim::Views()[window->stage().view()].layout;
    const Rect stage = sim::FitInside(sim::StageRoom(size), layout.size);
    const Rect face =
        sim::Arrange(simulator().panel, *std::ranges::find(layout.slots, gauge, &sim::Slot::gauge))[0].area;
    const Point in_layout = face.Corner() + at * (face.width / pilot().GaugeNamed(gauge).gauge().size.width);
    return stage.Corner() + in_layout * (stage.width / layout.size.width);
  }

  void PointAt(std::string_view gauge, Point at) {
    const Point pixel = PixelOf(gauge, at);
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = Round(pixel.x), .y = Round(pixel.y)}};
    SDL_PushEvent(&event);
    Frames(1);
  }

  void ClickOn(std::string_view gauge, Point at, Uint8 button = SDL_BUTTON_LEFT) {
    const Point pixel = PixelOf(gauge, at);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.button = {.type = type, .button = button, .x = Round(pixel.x), .y = Round(pixel.y)}};
      SDL_PushEvent(&event);
    }
    Frames(4);
  }

  std::string_view ViewName() const { return sim::Views()[window->stage().view()].name; }

  // How many of the window's pixels the em of a drawn text takes.
  double PixelsOfEm(std::string_view gauge, std::string_view text) {
    const std::vector<sim::DrawnText> texts = pilot().Texts(gauge);
    const auto drawn = std::ranges::find(texts, text, &sim::DrawnText::text);
    if (drawn == texts.end()) return 0;
    return drawn->size * (PixelOf(gauge, {1, 0}).x - PixelOf(gauge, {0, 0}).x);
  }

  std::optional<sim::Window> window;
};

TEST_F(InWindow, ClicksAndKeysReachTheAircraftAndItCloses) {
  ClickOn("LEVERS", {396, 62 + 45 * 3});
  Wait(1);
  EXPECT_EQ(Get("ZX_Flaps_Handle_Index"), 3);
  Tap(SDLK_F6);
  Tap(SDLK_b);
  Wait(1);
  EXPECT_EQ(Get("ZX_Flaps_Handle_Index"), 2);
  EXPECT_EQ(Get("sim.parking_brake"), 0);

  Set("sim.fire_left", 1);
  Tap(SDLK_9);
  Frames(1);
  ClickOn("SWITCHES", {400, 525});
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.engine_left") == 0; }, 3)) << "the fire handle shuts the engine down";

  SDL_Event quit{SDL_QUIT};
  SDL_PushEvent(&quit);
  Frames(1);
  EXPECT_TRUE(window->IsClosed());
}

// The keys go as far as a host's rates of time, and no further.
TEST_F(InWindow, TheRateKeysGoFromAQuarterToSixteenTimesRealTime) {
  for (int tap = 0; tap < 6; ++tap) {
    Tap(SDLK_EQUALS);
    Frames(2);
  }
  EXPECT_EQ(Get("sim.rate"), 16);
  for (int tap = 0; tap < 8; ++tap) {
    Tap(SDLK_MINUS);
    Frames(2);
  }
  EXPECT_EQ(Get("sim.rate"), 0.25);
}

TEST_F(InWindow, FollowsThePanelWindowsThatTheModulesToggle) {
  ClickOn("ENG_START", {110, 130});  // TCP SHOW
  EXPECT_EQ(ViewName(), "Pedestal");
  ClickOn("TCP", {520, 18});  // its close box
  EXPECT_EQ(ViewName(), "Flight deck");

  ClickOn("WINTOG", {45, 47});  // the captain's outboard display
  EXPECT_TRUE(window->stage().IsEnlarged());
  Tap(SDLK_ESCAPE);
  Frames(1);
  EXPECT_FALSE(window->stage().IsEnlarged());
  EXPECT_FALSE(simulator().panel.IsVisible(4098));
}

TEST_F(InWindow, KeysTappedWithinOneTickReachTheCduInOrderAndFlyNothing) {
  ClickOn("du5", {140, 212});  // the scratchpad
  for (const char key : std::string_view("zbb1.a")) Tap(key);
  Wait(1);
  EXPECT_TRUE(Shows("du5", "ZBB1.A"));
  EXPECT_EQ(Get("sim.parking_brake"), 1);
}

// What a window of the glareshield's panel reads: the large digits drawn behind its glass.
std::string Reading(const std::vector<sim::DrawnText>& texts, Rect glass) {
  const auto digits =
      std::ranges::find_if(texts, [&](const auto& text) { return text.size > 20 && glass.Contains(text.at); });
  return digits == texts.end() ? "" : digits->text;
}

// As the README says: a click on a window's left half lowers it, on its right half raises it, label and all.
TEST_F(InWindow, EachGlareshieldWindowIsDialledAcrossItsWholeGlassOnEveryTabThatShowsIt) {
  constexpr struct {
    Rect glass;
    const char* shown;
    const char* lowered;
  } kWindows[] = {
      {{134, 32, 90, 26}, "200", "199"},
      {{354, 32, 88, 26}, "360", "359"},
      {{497, 32, 106, 26}, "0000", "-100"},
      {{631, 32, 88, 26}, "10000", "09900"},
  };
  for (const SDL_Keycode tab : {SDLK_1, SDLK_2, SDLK_7}) {
    Tap(tab);
    Frames(1);
    for (const auto& [glass, shown, lowered] : kWindows) {
      const double middle = glass.Centre().y;
      ASSERT_EQ(Reading(pilot().Texts("MCP"), glass), shown) << ViewName();
      ClickOn("MCP", {glass.x + glass.width / 4, middle});
      EXPECT_EQ(Reading(pilot().Texts("MCP"), glass), lowered) << ViewName() << ", a quarter across";
      ClickOn("MCP", {glass.x + glass.width * 3 / 4, middle});
      EXPECT_EQ(Reading(pilot().Texts("MCP"), glass), shown) << ViewName() << ", three quarters across";
    }
  }
}

// On a laptop's screen the notices keep to their line below every tab, and tab 3 has what the flight needs after the
// start: the CDU, the flight displays, the MCP, the barometer and the autobrake.
TEST_F(InWindow, OnALaptopsScreenNoNoticeHidesAControlAndTabThreeHasTheFlightsControls) {
  constexpr Size kLaptop{1366, 768};
  SDL_SetWindowSize(SDL_GetWindowFromID(1), kLaptop.width, kLaptop.height);
  for (const SDL_Keycode tab : {SDLK_1, SDLK_2, SDLK_3, SDLK_7}) {
    Tap(tab);
    Frames(1);
    for (const sim::Slot& slot : sim::Views()[window->stage().view()].layout.slots) {
      const Size size = pilot().GaugeNamed(slot.gauge).gauge().size;
      EXPECT_LE(PixelOf(slot.gauge, {size.width, size.height}).y, kLaptop.height - sim::kNoticeHeight)
          << ViewName() << ": " << slot.gauge;
    }
  }

  Tap(SDLK_3);
  Frames(1);
  ASSERT_EQ(ViewName(), "CDU");
  // The EICAS memos and the barometer's STD can be read without enlarging them: on the whole flight deck, on a
  // 1920x1080 screen, their em is 7.4 and 9 pixels.
  constexpr double kLeastReadableEm = 7;
  Wait(2);
  EXPECT_GE(PixelsOfEm("du2", "PARKING BRAKE SET"), kLeastReadableEm);
  EXPECT_GE(PixelsOfEm("DSP_CAPT", "STD"), kLeastReadableEm);
  ClickOn("MCP", {697, 45}, SDL_BUTTON_RIGHT);
  EXPECT_TRUE(Shows("MCP", "11000"));
  const double autobrake = Get("auto_brake_switch");
  ClickOn("GEAR_AUTOBRAKE", {90, 250}, SDL_BUTTON_RIGHT);
  EXPECT_EQ(Get("auto_brake_switch"), autobrake + 1);
  ClickOn("DSP_CAPT", {248, 77});  // STD
  Wait(1);
  EXPECT_TRUE(Shows("du1", "STD"));
  ClickOn("du5", {140, 212});  // the scratchpad
  for (const char key : std::string_view("kpdx")) Tap(key);
  Wait(1);
  EXPECT_TRUE(Shows("du5", "KPDX"));
}

class InDarkWindow : public InWindow {
 protected:
  void SetUp() override { Open(true); }
};

// As the README tells a new pilot: with nothing touched, the unpowered parking brake holds for some thirty seconds
// after the window opens, the modules having started before it, and then lets go.
TEST_F(InDarkWindow, TheUnpoweredParkingBrakeLetsGoSomeThirtySecondsAfterTheWindowOpens) {
  constexpr double kHeldSeconds = 30;
  constexpr double kWithinSeconds = 2;
  const double opened = Get("sim.seconds");
  ASSERT_EQ(Get("sim.parking_brake"), 1);
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.parking_brake") == 0; }, kHeldSeconds + kWithinSeconds));
  EXPECT_NEAR(Get("sim.seconds") - opened, kHeldSeconds, kWithinSeconds);
}

// As the README has a new pilot do it: the pedestal's knob to START, and the fuel switch to RUN at once. The knob
// stays where it was put, so the second engine takes it back through NORM.
TEST_F(InDarkWindow, StartsBothEnginesByThePedestalKnobAndTheFuelSwitches) {
  Run("click OVERHEAD 328 1105\nwait 3\nclick OVERHEAD 457 1131 right\nwait 3\nclick OVERHEAD 457 1131 right");
  ASSERT_TRUE(WaitUntil([&] { return Get("power_level") == 455; }, 70)) << "the APU's generator";

  ClickOn("ENG_START", {86, 303});
  ClickOn("ENG_START", {42, 397});
  EXPECT_TRUE(Shows("du2", "AUTOSTART"));
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_left") >= 60; }, 60));
  EXPECT_TRUE(Shows("du2", "RUNNING"));

  ClickOn("ENG_START", {86, 303}, SDL_BUTTON_RIGHT);
  ClickOn("ENG_START", {86, 303}, SDL_BUTTON_RIGHT);
  ClickOn("ENG_START", {122, 397});
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_right") >= 60; }, 60));
  EXPECT_TRUE(WaitUntil([&] { return Get("sim.n2_right") == Get("sim.n2_left"); }, 30)) << "both at idle";
}

TEST_F(InWindow, TheExternalPowerKeyTellsWhatItDoesOnceThePointerRests) {
  Tap(SDLK_8);
  Frames(1);
  ASSERT_EQ(ViewName(), "Ground");
  PointAt("ZX_CONTROLPANEL", {60, 60});
  EXPECT_FALSE(window->IsTooltipShown()) << "not at once";
  Wait(1);
  EXPECT_TRUE(window->IsTooltipShown());
  EXPECT_EQ(window->tooltip(), "Connect / Disconnect External Power");

  PointAt("ZX_CONTROLPANEL", {230, 60});  // the chocks' key has no tip
  Wait(1);
  EXPECT_FALSE(window->IsTooltipShown());
  ClickOn("ZX_CONTROLPANEL", {290, 10});  // its close box
  EXPECT_EQ(ViewName(), "Flight deck");
}

TEST(Speaker, PlaysOnADeviceAndIsNoErrorWithoutOne) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_FALSE(sim::Speaker().IsOpen());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sim::Speaker speaker;
  const auto clip = std::make_shared<SoundClip>(SoundClip{"tone", 1, 11'025, 8, std::vector<std::uint8_t>(1001, 128)});
  const auto first = speaker.MakeVoice(clip);
  const auto second = speaker.MakeVoice(clip);
  first->Play(true);
  EXPECT_TRUE(first->IsPlaying());
  first->Stop();
  second->Play(true);
  first->Stop();  // its channel is now the second's
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
}  // namespace k40
