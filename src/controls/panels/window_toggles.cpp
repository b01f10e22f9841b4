// The strip of buttons that open and close the panel windows.
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/panels/windows.h"

namespace k40::deck {
namespace {

constexpr Size kSize{313, 93};

constexpr struct {
  const char* name;
  Rect box;
  PanelWindow window;
} kToggles[] = {
    {"COB", {32, 34, 27, 27}, PanelWindow::CaptOutboard},
    {"CIB", {77, 34, 27, 27}, PanelWindow::CaptInboard},
    {"LWR", {121, 34, 27, 27}, PanelWindow::Lower},
    {"DSP", {165, 34, 27, 27}, PanelWindow::CaptDisplaySelect},
    {"MCP", {210, 34, 27, 27}, PanelWindow::ModeControlPanel},
    {"OHP", {255, 34, 27, 27}, PanelWindow::Overhead},
    {"ZXCP", {29, 12, 37, 16}, PanelWindow::GroundServices},
    {"DEBUG", {114, 12, 42, 15}, PanelWindow::Debug},
    {"EFB", {33, 66, 22, 17}, PanelWindow::FlightBag},
    {"DAP", {60, 67, 26, 16}, PanelWindow::Pedestal},
    {"RSK", {88, 67, 24, 16}, PanelWindow::AutopilotPanel},
    {"TCP", {122, 66, 24, 16}, PanelWindow::TuningPanel},
    {"FIB", {160, 67, 20, 14}, PanelWindow::FoInboard},
    {"FOB", {182, 67, 25, 15}, PanelWindow::FoOutboard},
    {"FDSP", {209, 67, 29, 15}, PanelWindow::FoDisplaySelect},
};

void DrawStrip(Canvas& canvas) {
  artwork::DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  artwork::DrawLabel(canvas, "PANEL WINDOWS", {236, 20}, 9);
  for (const auto& toggle : kToggles) artwork::DrawKey(canvas, toggle.box, toggle.name, 8);
}

}  // namespace

Gauge WintogGauge() {
  Gauge gauge = PanelGauge("WINTOG", kSize, DrawStrip);
  for (const auto& toggle : kToggles) {
    gauge.mouse_rects.push_back(PushBox(toggle.box, std::bind_front(TogglePanelWindow, toggle.window)));
  }
  return gauge;
}

}  // namespace k40::deck
