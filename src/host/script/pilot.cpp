/*
 * Turns the verbs of scripts and tests into input to the simulator, and reads back what it shows.
 * Clicks and key presses set a state, run a frame so that the modules can see it, let go, and run
 * more frames for the result. Time passes through Frames alone, which ticks the simulator and
 * calls after_tick. Values, texts, sounds and pictures are read after waiting for the render
 * passes, and an unknown gauge or event throws UsageError.
 */
#include "host/script/pilot.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "host/aircraft/commands.h"
#include "host/cockpit/cdu_keypad_variables.h"
#include "host/events/key_names.h"
#include "host/gauges/deck_layout.h"
#include "host/gauges/latin1.h"
#include "host/gauges/mouse.h"
#include "host/script/sim_values.h"
#include "host/usage_error.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

// A page takes a key in one frame, may open another page in the next, and shows the result in the third.
constexpr int kFramesAfterInput = 3;
// Added to x in the key table below for Side::Fo, whose keys are on the same gauge: 1L at (50, 50)
// becomes (333, 50).
constexpr int kRightHalfX = 283;
constexpr int kLargestShotSide = 1400;
constexpr std::string_view kSimPrefix = "sim.";

struct ScreenKey {
  std::string_view word;
  Point at;
};
constexpr ScreenKey kCduScreenKeys[] = {
    {"1L", {50, 50}},     {"2L", {50, 78}},     {"3L", {50, 106}},       {"4L", {50, 134}},    {"5L", {50, 162}},
    {"6L", {50, 190}},    {"1R", {200, 50}},    {"2R", {200, 78}},       {"3R", {200, 106}},   {"4R", {200, 134}},
    {"5R", {200, 162}},   {"6R", {200, 190}},   {"INIT_REF", {17, 234}}, {"RTE", {50, 234}},   {"DEP_ARR", {85, 234}},
    {"ALTN", {122, 234}}, {"VNAV", {157, 234}}, {"EXEC", {260, 234}},    {"FIX", {17, 258}},   {"LEGS", {50, 258}},
    {"HOLD", {85, 258}},  {"PROG", {157, 258}}, {"NAV_RAD", {17, 282}},  {"PREV", {227, 282}}, {"NEXT", {260, 282}},
};

// The keypad's keys for a character, as their variables spell them. The sign key gives a minus, then a plus.
std::vector<std::string> KeypadKeys(char c) {
  if (IsLetter(c) || IsDigit(c)) return {ToUpper({&c, 1})};
  switch (c) {
    case '.': return {"DEC"};
    case '/': return {"SLASH"};
    case ' ': return {"SP"};
    case '-': return {"NEGPOS"};
    case '+': return {"NEGPOS", "NEGPOS"};
    default: throw UsageError(Format("the keypad has no key for '%c'", c));
  }
}

// A finger on a keypad key, as a hardware keypad or the cockpit model reports it: the key's variable is 1 on every
// frame while the key is down, and 0 once it is let go. Frames come at the same pace in real time at every rate, so a
// press lasts as long for the pilot at 16x as at 1x.
constexpr int kFramesKeyDown = 1;
constexpr int kFramesKeyUp = 1;

void PressKeypadKey(Pilot& pilot, Side side, std::string_view key) {
  const std::string button = CduKeyVariable(side, key);
  for (int frame = 0; frame < kFramesKeyDown; ++frame) {
    pilot.Set(button, 1);
    pilot.Frames(1);
  }
  pilot.Set(button, 0);
  // Without a frame at 0, a doubled character such as "11" would look like one long press.
  pilot.Frames(kFramesKeyUp);
}

std::optional<KeyEvent> KeyEventNumbered(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  if (!text.starts_with("0x") && !text.starts_with("0X")) return std::nullopt;
  const auto result = std::from_chars(text.data() + 2, end, number, 16);
  // The number must reach the end of the text and fit an int: "0x1F" gives 31, "0x1G" gives
  // nothing. Digits without 0x are left to be looked up as a name.
  return result.ec == std::errc{} && result.ptr == end ? std::optional(KeyEvent{number}) : std::nullopt;
}

}  // namespace

void Pilot::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    simulator_.Tick();
    // This may throw, as it does when the user asks a headless run to stop, and the remaining
    // frames are then not run.
    if (after_tick) after_tick();
  }
}

void Pilot::Wait(double seconds) {
  // The condition never holds, so the patience runs out in full.
  WaitUntil([] { return false; }, seconds);
}

// The 1.0 makes this a floating-point division. In whole numbers a frame shorter than a second
// would last 0, and WaitUntil would never use up its patience.
double Pilot::RealSecondsPerFrame() const { return 1.0 * simulator_.ticks_per_frame() / kTicksPerSecond; }

// A frame is taken from the simulated seconds while half of it is left there, then from the real ones.
bool Pilot::WaitUntil(const std::function<bool()>& condition, Patience patience) {
  // The condition is tested before the first frame and again after the last, so it is tested once
  // even with no patience at all.
  for (; !condition(); Frames(1)) {
    const double real_frame_s = RealSecondsPerFrame();
    const double simulated_frame_s = Get("sim.rate") * real_frame_s;
    // This rounds a wait to the nearest whole frame: at 0.1 s a frame, 0.24 s runs two frames and
    // 0.27 s runs three. The rate is read again for each frame, since it may change during the
    // wait.
    if (patience.simulated_s >= simulated_frame_s / 2) {
      patience.simulated_s -= simulated_frame_s;
    } else if (patience.real_s >= real_frame_s / 2) {
      patience.real_s -= real_frame_s;
    } else {
      return false;
    }
  }
  return true;
}

void Pilot::Click(std::string_view name, Point at, MouseFlags button) {
  const Gauge& gauge = GaugeNamed(name).gauge();
  Mouse mouse;
  mouse.Move(gauge, at);
  mouse.Press(gauge, at, button);
  // The modules get one frame with the button down. With the two after the release, a click takes
  // kFramesAfterInput frames in all.
  Frames(1);
  mouse.Release();
  Frames(kFramesAfterInput - 1);
}

void Pilot::Drag(std::string_view name, Point from, Point to) {
  constexpr int kSteps = 8;
  const Gauge& gauge = GaugeNamed(name).gauge();
  Mouse mouse;
  mouse.Move(gauge, from);
  mouse.Press(gauge, from, mouse::kLeftClick);
  for (int step = 1; step <= kSteps; ++step) {
    Frames(1);
    // The pointer travels in eight equal moves, a frame apart, rather than in one jump: from x 100
    // to 180 it passes 110, 120 and so on. The 1.0 keeps step / kSteps from being 0 until the last
    // step.
    mouse.Move(gauge, from + (to - from) * (1.0 * step / kSteps));
  }
  // The end point gets a frame of its own before the button goes up.
  Frames(1);
  mouse.Release();
  Frames(kFramesAfterInput);
}

void Pilot::PressCduKey(Side side, std::string_view word) {
  const auto key = std::ranges::find(kCduScreenKeys, word, &ScreenKey::word);
  // Names of screen keys are matched exactly, so EXEC presses the key, while "exec" falls through
  // and is typed as four letters.
  if (key != std::end(kCduScreenKeys)) return Click("du5", key->at + Point{side == Side::Fo ? kRightHalfX : 0, 0});
  if (word != "CLR" && word != "DEL") return TypeOnCdu(side, word);
  PressKeypadKey(*this, side, word);
  // Key down, key up and this one make three frames, as many as kFramesAfterInput.
  Frames(1);
}

void Pilot::TypeOnCdu(Side side, std::string_view text) {
  for (const char c : text) {
    for (const std::string& key : KeypadKeys(c)) PressKeypadKey(*this, side, key);
  }
  Frames(1);
}

void Pilot::PressPcKey(int key) {
  simulator_.keyboard.SetKey(key, true);
  Frames(1);
  simulator_.keyboard.SetKey(key, false);
  Frames(kFramesAfterInput);
}

void Pilot::Event(std::string_view name, int value) {
  // A number in 0x form goes before a key's name, and a key's name before a control event, which
  // is looked up in upper case.
  const std::optional<KeyEvent> numbered = KeyEventNumbered(name);
  if (const std::optional<KeyEvent> key = numbered ? numbered : KeyEventNamed(name)) {
    simulator_.events.PilotKey(*key, value);
  } else if (IsControlEvent(ToUpper(name))) {
    simulator_.events.PilotControl(ToUpper(name), value);
  } else {
    throw UsageError("unknown event \"" + std::string(name) + "\"");
  }
  Frames(kFramesAfterInput);
}

void Pilot::Set(std::string_view name, double value) {
  if (name.starts_with(kSimPrefix)) return SetSimValue(simulator_, name.substr(kSimPrefix.size()), value);
  simulator_.variables.Set(name, value);
}

double Pilot::Get(std::string_view name) {
  simulator_.system.AwaitRenderPasses();
  if (name.starts_with(kSimPrefix)) return GetSimValue(simulator_, name.substr(kSimPrefix.size()));
  return simulator_.variables.Get(name);
}

bool Pilot::Knows(std::string_view name) { return name.starts_with(kSimPrefix) || simulator_.variables.Exists(name); }

// A display in a closed window draws nothing, so turning to it opens the window.
PlacedGauge& Pilot::GaugeNamed(std::string_view name) {
  PlacedGauge* gauge = simulator_.panel.Find(name);
  if (!gauge) throw UsageError("unknown gauge \"" + std::string(name) + "\"");
  const int window = gauge->placement().window;
  if (gauge->surface() && window != kInCockpit && !simulator_.panel.IsVisible(window)) {
    simulator_.panel.Toggle(window);
    // This many frames last one second at one tick a frame, and longer at lower frame rates, which
    // gives the opened display time to draw.
    Frames(kTicksPerSecond);
  }
  return *gauge;
}

std::vector<DrawnText> Pilot::Texts(std::string_view gauge) {
  PlacedGauge& placed = GaugeNamed(gauge);
  // This comes after GaugeNamed, which may have run frames to open the window.
  simulator_.system.AwaitRenderPasses();
  return placed.Texts();
}

bool Pilot::Shows(std::string_view gauge, std::string_view text) {
  const std::string wanted = Utf8ToLatin1(text);
  // A part of one drawn text is enough, but words drawn as two separate texts are not matched
  // across them.
  return std::ranges::any_of(Texts(gauge), [&](const DrawnText& drawn) { return Contains(drawn.text, wanted); });
}

bool Pilot::Heard(std::string_view part_of_name) {
  simulator_.system.AwaitRenderPasses();
  return std::ranges::any_of(simulator_.sound.Played(), [&](const auto& name) { return Contains(name, part_of_name); });
}

Image Pilot::Picture(std::string_view name) {
  simulator_.system.AwaitRenderPasses();
  if (name == "deck") return PaintLayout(simulator_.panel, DeckLayout());
  const Size size = GaugeNamed(name).gauge().size;
  // A whole-number scale from 1 to 4: a longer side of 500 gives 1400 / 500 = 2, one of 200 gives
  // 7, cut to 4, and one above 1400 gives 0, raised to 1. The 1 among the sides prevents a
  // division by zero for an empty gauge.
  const int scale = std::clamp(kLargestShotSide / std::max({size.width, size.height, 1}), 1, 4);
  return PaintGauge(GaugeNamed(name), scale);
}

void Pilot::Shot(std::string_view gauge_or_deck, const std::string& file) {
  if (!kHasRasteriser) {
    if (gauge_or_deck != "deck") GaugeNamed(gauge_or_deck);  // a wrong name is still wrong
    std::fprintf(stderr, "k40sim: %s, so %s is not saved\n", kNoRasteriser, file.c_str());
    return;
  }
  std::error_code ignored;
  // A failure here is left for SavePng to run into, and the error then names the file.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  if (!Picture(gauge_or_deck).SavePng(file)) throw UsageError("cannot write " + file);
}

}  // namespace k40::sim
