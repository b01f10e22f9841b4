/*
 * Puts the panel together from its face, texts and lights, and decides which of them show. Each
 * rule is stored in step with its element, one place behind because the face has none. Before
 * drawing, the light test is read first, since the rules depend on it.
 */
#include "fbw/mcp_panel/gauge.h"

#include "fbw/cycle.h"
#include "fbw/mcp_panel/layers.h"
#include "fbw/systems/power.h"
#include "support/panel_gauge.h"

namespace k40::fbw {
namespace {

// The face is the first element; `rules` has one entry for each of the others.
void UpdateMcpGauge(Gauge& gauge, const std::vector<bool (*)()>& rules) {
  const bool powered = IsPanelPowered(kBatteryPowerCode);
  // Without power the rules are not asked, and all but the face is hidden.
  for (std::size_t i = 0; i < rules.size(); ++i) gauge.elements[i + 1].hidden = !powered || !rules[i]();
}

}  // namespace

Gauge McpGauge() {
  Gauge gauge = PanelGauge("AP_MCP", kMcpSize, DrawMcpFace);
  gauge.mouse_rects = McpMouseRects();
  std::vector<bool (*)()> rules;
  for (const auto& layer : {McpTexts(), McpLights()}) {
    for (const auto& [element, shown] : layer) {
      gauge.elements.push_back(element);
      rules.push_back(shown);
    }
  }
  gauge.on_service = [rules](Gauge& placed, Service service) {
    if (service != Service::PreDraw) return;
    ReadMcpLightTest();
    if (AtStep(kDrawMcpSteps)) UpdateMcpGauge(placed, rules);
  };
  return gauge;
}

}  // namespace k40::fbw
