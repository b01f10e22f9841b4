// The captain's master WARNING and CAUTION light, over the datalink keys.
#include "controls/actions/efis.h"
#include "controls/actions/side_panels.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state/glareshield_variables.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

using namespace artwork;

// Draws the captain's master light and three datalink keys, and gives each a click box. DrawPanel
// reads both lamp variables anew on each call, so no lamp state is held here, and the gauge builds
// its boxes from the same rectangles that the drawing uses.
constexpr Size kSize{148, 123};
constexpr Rect kMasterLight{73, 8, 57, 57};
constexpr Color kWarningRed{252, 0, 0};
constexpr Color kCautionYellow{255, 255, 0};

constexpr struct {
  Rect box;
  const char* name;
  void (*press)();
} kDatalinkKeys[] = {
    {{16, 71, 41, 41}, "ACPT", nullptr},
    {{60, 71, 41, 41}, "CANC", OnCommCancelKey},
    {{102, 71, 41, 41}, "RJCT", nullptr},
};

void DrawPanel(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  DrawLabel(canvas, "MASTER\nPUSH TO\nRESET", {40, kMasterLight.Centre().y}, 8);
  DrawLitButton(canvas, kMasterLight, {"WARNING", ReadNamed(kMasterWarningLamp) != 0, kWarningRed},
                {"CAUTION", ReadNamed(kMasterCautionLamp) != 0, kCautionYellow}, false);
  // The keys are drawn a little inside their click boxes because those nearly touch: the second
  // box ends at x 101 and the third starts at 102.
  for (const auto& key : kDatalinkKeys) DrawKey(canvas, key.box.Grown(-2), key.name, 10);
}

}  // namespace

Gauge CaptCancRecallButtonGauge() {
  Gauge gauge = PanelGauge("CAPT_CANC_RECALL_BUTTON", kSize, DrawPanel);
  for (const auto& key : kDatalinkKeys) gauge.mouse_rects.push_back(PushBox(key.box, key.press));
  gauge.mouse_rects.push_back(PushBox(kMasterLight, OnMasterWarningButton));
  return gauge;
}

}  // namespace k40::deck
