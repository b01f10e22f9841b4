#include "host/window/window.h"

#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <thread>
#include <utility>

#include "host/measurement.h"
#include "host/script/script.h"
#include "host/stop_request.h"
#include "host/window/speaker.h"
#include "host/window/views.h"
#include "host/window/widgets.h"
#include "support/units.h"

namespace k40::sim {
namespace {

// Narrower than this, the texts of the whole flight deck, the overhead and the EICAS beside other panels are too small
// to read, and a notice says how to read them: the CDU tab has all that the flight needs, large (the captain's
// displays, the CDU and the MCP), and Space enlarges a panel or a display.
constexpr int kLeastDeckWidth = 1600;

// Keeps the frames to the wall clock: eighteen a real second at any rate of time, as the host's frames come, or the
// fewer of a host that is told to fall behind.
class Metronome {
 public:
  explicit Metronome(const Simulator& simulator) : simulator_(simulator) {}

  // After a slow frame, the next ticks follow at once and undrawn until the time is made up.
  bool IsBehind() const { return Clock::now() > due_ + Frame(); }

  void WaitForTick() {
    std::this_thread::sleep_until(due_);
    due_ = std::max(due_ + Frame(), Clock::now() - kMostMadeUp);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kTick = std::chrono::microseconds(1'000'000 / kTicksPerSecond);
  static constexpr auto kMostMadeUp = std::chrono::milliseconds(500);

  std::chrono::microseconds Frame() const { return kTick * simulator_.ticks_per_frame(); }

  const Simulator& simulator_;
  Clock::time_point due_ = Clock::now();
};

// Ends a script that is still running.
struct WindowClosed {};

void ReportLaunchAndClose() {
  ReportMeasure("first_picture_seconds", SecondsSinceLaunch());
  ReportMeasure("window_peak_megabytes", PeakMemoryMegabytes());
  throw WindowClosed();
}

SDL_SystemCursor ShapeOf(Cursor cursor) {
  if (cursor == Cursor::None) return SDL_SYSTEM_CURSOR_ARROW;
  return cursor == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_SIZENS;
}

void FlyUntilClosed(Simulator& simulator, const std::string& script) {
  constexpr int kMostTicksUndrawn = 3;
  Window window(simulator);
  Metronome metronome(simulator);
  int undrawn = 0;
  const auto between_ticks = [&] {
    window.TakeInput();
    if (window.IsClosed() || StopSignal() != 0) throw WindowClosed();
    undrawn = metronome.IsBehind() && undrawn < kMostTicksUndrawn ? undrawn + 1 : 0;
    if (undrawn == 0) window.Draw();
    if (IsMeasuring() && window.stage().display_pictures_shown() > 0) ReportLaunchAndClose();
    metronome.WaitForTick();
  };

  Pilot pilot(simulator);
  pilot.after_tick = [&] {
    // The user's pause holds the script too.
    for (between_ticks(); window.IsPausedByUser(); between_ticks()) simulator.Tick();
  };
  if (!script.empty()) RunScriptFile(simulator, pilot, script);
  while (true) pilot.Frames(1);
}

}  // namespace

Window::Window(Simulator& simulator)
    : simulator_(simulator),
      stage_(simulator.panel, screen_.renderer()),
      flight_keys_(simulator),
      typing_(simulator.keyboard) {
  StyleWidgets();
}

void Window::TakeInput() {
  constexpr double kRealSeconds = 1.0 / kTicksPerSecond;
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
  if (const std::string_view tooltip = stage_.TooltipAtPointer(); tooltip == tooltip_) {
    tooltip_rested_seconds_ += kRealSeconds;
  } else {
    tooltip_ = tooltip;
    tooltip_rested_seconds_ = 0;
  }
  stage_.Hold(kRealSeconds);
  stage_.FollowPanelWindows();
  flight_keys_.BeforeTick();
  typing_.BeforeTick();
}

void Window::OnEvent(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_MOUSEMOTION: stage_.MovePointer({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN: OnMouseDown(event.button); break;
    case SDL_MOUSEBUTTONUP: stage_.Release(); break;
    case SDL_MOUSEWHEEL:
      for (int notch = 0; notch < std::abs(event.wheel.y); ++notch) stage_.TurnWheel(event.wheel.y > 0);
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) OnKeyDown(event.key.keysym);
      break;
    case SDL_KEYUP:
      flight_keys_.OnKeyUp(event.key.keysym.sym);
      typing_.OnKey(event.key.keysym.sym, false);
      break;
    default: break;
  }
}

void Window::OnMouseDown(const SDL_MouseButtonEvent& click) {
  if (click.y < kBarHeight || std::exchange(help_shown_, false)) return;
  stage_.MovePointer({click.x, click.y});
  if (click.button == SDL_BUTTON_LEFT) stage_.Press(mouse::kLeftClick, click.clicks == 2);
  if (click.button == SDL_BUTTON_RIGHT) stage_.Press(mouse::kRightClick, false);
  if (click.button == SDL_BUTTON_MIDDLE) stage_.ToggleEnlarged();
}

void Window::OnKeyDown(const SDL_Keysym& key) {
  if (key.sym == SDLK_q && (key.mod & KMOD_CTRL)) {
    closed_ = true;  // as the window's close button
    return;
  }
  if (simulator_.keyboard.IsCaptured()) {
    typing_.OnKey(key.sym, true);
    const bool for_window =
        (key.mod & KMOD_CTRL) || key.sym == SDLK_ESCAPE || key.sym == SDLK_F11 || key.sym == SDLK_F12;
    if (for_window) ObeyWindowKey(key.sym);
  } else if (!(key.mod & (KMOD_ALT | KMOD_GUI)) && !ObeyWindowKey(key.sym)) {
    flight_keys_.OnKeyDown(key.sym, key.mod & KMOD_SHIFT);
  }
}

bool Window::ObeyWindowKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: stage_.ToggleEnlarged(); break;
    case SDLK_p:
    case SDLK_PAUSE: TogglePause(); break;
    case SDLK_F11: screen_.ToggleFullScreen(); break;
    case SDLK_h:
    case SDLK_F12: help_shown_ = !help_shown_; break;
    case SDLK_ESCAPE:
      if (!std::exchange(help_shown_, false)) stage_.ShowView(stage_.IsEnlarged() ? stage_.view() : 0);
      break;
    default:
      if (key < SDLK_1 || key > SDLK_9) return false;
      stage_.ShowView(key - SDLK_1);
  }
  return true;
}

bool Window::IsTooltipShown() const {
  constexpr double kRestBeforeTooltipSeconds = 0.5;
  return !tooltip_.empty() && tooltip_rested_seconds_ >= kRestBeforeTooltipSeconds && !help_shown_;
}

void Window::TogglePause() {
  paused_by_user_ = !simulator_.aircraft.Snapshot().clock.paused;
  simulator_.SetPaused(paused_by_user_);
}

void Window::Draw() {
  screen_.BeginFrame();
  const BarClicks clicks = DrawBar(simulator_, stage_.view());
  if (clicks.view) stage_.ShowView(*clicks.view);
  if (clicks.pause) TogglePause();
  if (clicks.help) help_shown_ = !help_shown_;

  const Size size = screen_.PixelSize();
  stage_.Draw(StageRoom(size));
  const bool small = !stage_.IsEnlarged() && size.width < kLeastDeckWidth;
  DrawNotices(simulator_, stage_.IsEnlarged(), small ? Views()[stage_.view()].small_screen_hint : nullptr);
  if (help_shown_) DrawHelp();
  if (IsTooltipShown()) DrawTooltip(tooltip_, stage_.pointer());
  screen_.SetCursor(ShapeOf(stage_.CursorAtPointer()));
  screen_.EndFrame();
}

void FlyInWindow(Options options, const std::string& script) {
  Speaker speaker;
  options.speaker = speaker.IsOpen() ? &speaker : nullptr;
  options.real_time = true;
  std::vector<Module> modules = LoadModules(options.root);
  Simulator simulator(options);
  simulator.Load(std::move(modules));
  simulator.RunStartUp();
  try {
    FlyUntilClosed(simulator, script);
  } catch (const WindowClosed&) {
    // The way every flight ends.
  }
}

}  // namespace k40::sim
