// The strip of buttons that open and close the panel windows.
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/panels/windows.h"

namespace k40::deck {
namespace {

// The toggles' boxes and the heading are placed in this space, so changing the size does not move
// them.
constexpr Size kSize{313, 93};

constexpr double kKeySize = 6.5;
constexpr double kSmallKeySize = 5.5;

// Each names the panel it shows, in words short enough for its key.
constexpr struct {
  // Serves only as the key's text; the window is found by its enumerator, so a name can be
  // reworded freely.
  const char* name;
  Rect box;
  PanelWindow window;
} kToggles[] = {
    {"CAPT\nOUTBD", {32, 34, 27, 27}, PanelWindow::CaptOutboard},
    {"CAPT\nINBD", {77, 34, 27, 27}, PanelWindow::CaptInboard},
    {"CDU", {121, 34, 27, 27}, PanelWindow::Lower},
    {"CAPT\nEFIS", {165, 34, 27, 27}, PanelWindow::CaptDisplaySelect},
    {"MCP", {210, 34, 27, 27}, PanelWindow::ModeControlPanel},
    {"OVHD", {255, 34, 27, 27}, PanelWindow::Overhead},
    {"GROUND", {29, 12, 37, 16}, PanelWindow::GroundServices},
    {"DEBUG", {114, 12, 42, 15}, PanelWindow::Debug},
    {"EFB", {33, 66, 22, 17}, PanelWindow::FlightBag},
    {"ENG\nSTART", {60, 67, 26, 16}, PanelWindow::Pedestal},
    {"AFS\nMCP", {88, 67, 24, 16}, PanelWindow::AutopilotPanel},
    {"TCP", {122, 66, 24, 16}, PanelWindow::TuningPanel},
    {"F/O\nINBD", {160, 67, 20, 14}, PanelWindow::FoInboard},
    {"F/O\nOUTBD", {182, 67, 25, 15}, PanelWindow::FoOutboard},
    {"F/O\nEFIS", {209, 67, 29, 15}, PanelWindow::FoDisplaySelect},
};

void DrawStrip(Canvas& canvas) {
  // The plate covers the whole strip, so it has to be drawn before the heading and the keys.
  artwork::DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  artwork::DrawLabel(canvas, "PANEL WINDOWS", {236, 20}, 9);
  for (const auto& toggle : kToggles) {
    // The height picks the text size: the main row's keys, 27 high, get 6.5, and the others, 14 to
    // 17 high, get 5.5.
    artwork::DrawKey(canvas, toggle.box, toggle.name, toggle.box.height > 20 ? kKeySize : kSmallKeySize);
  }
}

}  // namespace

Gauge WintogGauge() {
  Gauge gauge = PanelGauge("WINTOG", kSize, DrawStrip);
  for (const auto& toggle : kToggles) {
    // std::bind_front stores its own copy of the window, which leaves a callable without arguments
    // for PushBox. Drawing and clicking use the same rows, so a new row gives a working key.
    gauge.mouse_rects.push_back(PushBox(toggle.box, std::bind_front(TogglePanelWindow, toggle.window)));
  }
  return gauge;
}

}  // namespace k40::deck
