/*
 * Draws the bar, the line of notices, the help and the tooltip anew in each drawn frame, so all of
 * it must be called between the screen's BeginFrame and EndFrame. Nothing is remembered here: what
 * to show comes from the simulator's snapshot and the arguments. Clicks on a tab, Pause or Help go
 * back to the window in BarClicks, while the rate buttons send their events to the simulator at
 * once.
 */
#include "host/window/widgets.h"

#include <imgui.h>

#include "host/gauges/latin1.h"
#include "host/window/flight_keys.h"
#include "host/window/views.h"
#include "support/text.h"

namespace k40::sim {
namespace {

// The window padding that goes with these flags is pushed before Begin, which is where ImGui reads
// it.
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;
// NoInputs lets the mouse reach the bar's buttons beneath an overlay. AlwaysAutoResize fits it to
// its text, so its callers set only a position.
constexpr ImGuiWindowFlags kOverlay = kFixed | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize;

const ImVec4 kChosen{0.13F, 0.42F, 0.58F, 1};
const ImVec4 kAccent{0.45F, 0.85F, 1, 1};
const ImVec4 kNotice{1, 0.78F, 0.3F, 1};

// Only text: Window::OnEvent and the methods it calls obey the keys and clicks, so a change there
// needs one here.
constexpr KeyHelp kWindowHelp[] = {
    {"1 to 9", "the tabs (with Ctrl while the CDU has the keys)"},
    {"Space, middle click", "enlarge what is under the pointer, and go back"},
    {"Esc", "go back"},
    {"P", "pause"},
    {"F11", "full screen"},
    {"H, F12", "this help"},
    {"Ctrl+Q", "quit, as the window's close button does"},
    {"Left click", "press; turn a knob left"},
    {"Right click", "open a guard; turn a knob right"},
    {"Wheel", "glareshield knobs, levers; scroll the enlarged overhead"},
    {"Drag", "levers, wheel and pedals"},
    {"Click the scratchpad", "type into that CDU, until you click it again"},
};

// Leaves the cursor on the same row for the next item. ImGui tells buttons apart by their label,
// so labels within the bar must differ.
bool BarButton(const std::string& label, bool chosen = false) {
  ImGui::PushStyleColor(ImGuiCol_Button, chosen ? kChosen : ImGui::GetStyleColorVec4(ImGuiCol_Button));
  const bool clicked = ImGui::Button(label.c_str());
  ImGui::PopStyleColor();
  ImGui::SameLine();
  return clicked;
}

// The rate was read before the click, so a change shows in a later frame. %g drops needless zeros:
// 1 gives "1x" and 0.5 gives "0.5x".
void DrawRateButtons(Simulator& simulator, double rate) {
  if (BarButton("-")) simulator.events.PilotKey(KeyEvent::TimeSlower, 0);
  ImGui::TextColored(rate == 1 ? ImGui::GetStyleColorVec4(ImGuiCol_Text) : kNotice, "%gx", rate);
  ImGui::SameLine();
  if (BarButton("+")) simulator.events.PilotKey(KeyEvent::TimeFaster, 0);
}

// The outer group makes the whole list one item, so that the caller can put another beside it with
// SameLine. The keys' group is as wide as its longest text, and the second column starts 18 pixels
// after it. The rows line up only while each text is a single line.
void DrawKeyList(const char* title, std::span<const KeyHelp> rows) {
  ImGui::BeginGroup();
  ImGui::TextColored(kNotice, "%s", title);
  ImGui::BeginGroup();
  for (const KeyHelp& row : rows) ImGui::TextColored(kAccent, "%s", row.keys);
  ImGui::EndGroup();
  ImGui::SameLine(0, 18);
  ImGui::BeginGroup();
  for (const KeyHelp& row : rows) ImGui::TextUnformatted(row.does);
  ImGui::EndGroup();
  ImGui::EndGroup();
}

}  // namespace

// Needs a current ImGui context. The style stays in that context, so one call before the first
// frame is enough.
void StyleWidgets() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowBorderSize = 0;
  style.FrameRounding = 4;
  style.FramePadding = {9, 5};
  style.ItemSpacing = {4, 7};
  style.Colors[ImGuiCol_WindowBg] = {0.06F, 0.065F, 0.075F, 0.95F};
  style.Colors[ImGuiCol_Button] = {0.16F, 0.17F, 0.2F, 1};
  style.Colors[ImGuiCol_ButtonHovered] = {0.2F, 0.48F, 0.64F, 1};
  style.Colors[ImGuiCol_ButtonActive] = kChosen;
}

BarClicks DrawBar(Simulator& simulator, int shown_view) {
  constexpr float kRightGroupWidth = 232;
  const float width = ImGui::GetIO().DisplaySize.x;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, kBarHeight});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6, 4});
  ImGui::Begin("bar", nullptr, kFixed);
  BarClicks clicks;
  for (int view = 0; view < Count(Views()); ++view) {
    if (BarButton(Format("%d %s", view + 1, Views()[view].name), view == shown_view)) clicks.view = view;
  }
  // The right group starts 232 pixels from the edge, at 1688 of 1920, unless the tabs already
  // reach further: then it follows them instead of covering them.
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), width - kRightGroupWidth));
  const Clock clock = simulator.aircraft.Snapshot().clock;
  clicks.pause = BarButton("Pause", clock.paused);
  DrawRateButtons(simulator, clock.rate);
  clicks.help = BarButton("Help");
  ImGui::End();
  ImGui::PopStyleVar();
  return clicks;
}

void DrawNotices(Simulator& simulator, bool enlarged, const char* small_screen_hint) {
  const Clock clock = simulator.aircraft.Snapshot().clock;
  std::vector<std::string> lines;
  // A tip shows until its time is reached: with until_seconds at 30 it is there at 29.9 and gone
  // at 30. Tips are Latin-1, and ImGui takes UTF-8.
  for (const EventBus::Tip& tip : simulator.events.Tips()) {
    if (clock.elapsed_seconds < tip.until_seconds) lines.push_back(Latin1ToUtf8(tip.text));
  }
  if (simulator.keyboard.IsCaptured()) lines.push_back("The keyboard types into the CDU: click its scratchpad to stop");
  if (clock.paused) lines.push_back("Paused: press P to go on");
  if (enlarged) lines.push_back("Esc goes back");
  if (small_screen_hint) lines.push_back(small_screen_hint);
  if (lines.empty()) return;

  // The line does not wrap, so what is too long is cut off at the right: the tips come first and
  // the screen hint last.
  std::string line = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) line += "   \u00b7   " + lines[i];
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, screen.y - kNoticeHeight});
  ImGui::SetNextWindowSize({screen.x, kNoticeHeight});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {8, 5});
  ImGui::Begin("notices", nullptr, kFixed | ImGuiWindowFlags_NoInputs);
  ImGui::TextColored(kNotice, "%s", line.c_str());
  ImGui::End();
  ImGui::PopStyleVar();
}

void DrawHelp() {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  // The pivot of one half centres the box whatever size its text gives it, and ImGuiCond_Always
  // keeps it centred when the window is resized.
  ImGui::SetNextWindowPos({size.x / 2, size.y / 2}, ImGuiCond_Always, {0.5F, 0.5F});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {28, 22});
  ImGui::Begin("help", nullptr, kOverlay);
  DrawKeyList("FLYING", FlightKeys::Help());
  ImGui::SameLine(0, 44);
  DrawKeyList("THE WINDOW", kWindowHelp);
  ImGui::End();
  ImGui::PopStyleVar();
}

void DrawTooltip(const std::string& text, Point pointer) {
  constexpr float kRight = 14, kDown = 18, kMargin = 6;
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const ImVec2 at{static_cast<float>(pointer.x) + kRight, static_cast<float>(pointer.y) + kDown};
  // Near the right or bottom edge it goes to the other side of its corner, so that it stays whole.
  const ImVec2 pivot{at.x > screen.x * 0.75F ? 1.0F : 0.0F, at.y > screen.y - 4 * kDown ? 1.0F : 0.0F};
  // With a pivot of 1, the position is the box's right or bottom edge. On a screen 1920 wide, a
  // pointer at x = 1500 gives at.x = 1514, beyond 1440, so the box ends at 1486, 14 pixels left of
  // the pointer. When flipped upwards it ends 6 pixels above it.
  ImGui::SetNextWindowPos({pivot.x > 0 ? at.x - 2 * kRight : at.x, pivot.y > 0 ? at.y - kDown - kMargin : at.y},
                          ImGuiCond_Always, pivot);
  ImGui::Begin("tooltip", nullptr, kOverlay);
  ImGui::TextUnformatted(Latin1ToUtf8(text).c_str());
  ImGui::End();
}

}  // namespace k40::sim
