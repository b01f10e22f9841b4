/*
 * Draws the doors and ground services panel and answers clicks on it. Named variables hold most of
 * the state: a click writes them and painting reads them again, so a change made elsewhere shows
 * too. Connecting to the window registers variables and disconnecting unregisters them, and before
 * a drawing the chocks and doors are brought up to date.
 */
#include "panels/ground_service/gauge.h"

#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "interface/aircraft.h"
#include "interface/power.h"
#include "panels/ground_service/doors.h"
#include "platform/key_events.h"
#include "support/artwork/artwork.h"
#include "support/panel_gauge.h"

namespace k40::fbw {
namespace {

using namespace artwork;

constexpr Size kFace{300, 450};
constexpr int kPanelWindow = 5013;
constexpr double kChocksSlipFps = 1;
constexpr double kPowerCableLimitFps = 2;

constexpr Color kLabelBlue{38, 84, 150};
constexpr Color kLabelRed{200, 40, 34};
constexpr Color kLabelGreen{30, 140, 62};
constexpr Color kAirframe{206, 211, 218};
constexpr Color kDarkLamp{70, 74, 80};

constexpr NamedVariable kChocks = "ZX_WheelChocks";
constexpr NamedVariable kCabinLightsOn = "ZX_Cabin_Light_OnOff";
constexpr NamedVariable kCabinBrightness = "ZX_Cabin_Brightness";  // 10, 20 or 30
constexpr NamedVariable kCabinScene = "ZX_Cabin_Light";            // the brightness plus a colour from 0 to 6
// Given to the brightness and the scene while they are still 0; as a scene it means the highest
// brightness with colour 0.
constexpr double kBrightestStep = 30;

// A ground-service add-on expects to find these.
constexpr const char* kAddOnVariables[] = {
    "FSDT_GSX_AIRCRAFT_EXIT_1_TOGGLE",
    "FSDT_GSX_AIRCRAFT_EXIT_2_TOGGLE",
    "FSDT_GSX_AIRCRAFT_EXIT_3_TOGGLE",
    "FSDT_GSX_AIRCRAFT_EXIT_4_TOGGLE",
    "FSDT_GSX_AIRCRAFT_SERVICE_1_TOGGLE",
    "FSDT_GSX_AIRCRAFT_SERVICE_2_TOGGLE",
    "FSDT_GSX_AIRCRAFT_CARGO_1_TOGGLE",
    "FSDT_GSX_AIRCRAFT_CARGO_2_TOGGLE",
    "FSDT_GSX_JETWAY_POWER",
    "FSDT_GSX_DEBOARDING_STATE",
    "FSDT_GSX_BOARDING_STATE",
    "FSDT_GSX_CATERING_STATE",
    "FSDT_GSX_DISABLE_DOORS_MSG",
};

// The lamp's box is also where the click lands.
struct CargoLight {
  NamedVariable variable;
  Rect lamp;
};
constexpr CargoLight kCargoLights[] = {{"ZX_CargoLight_Fwd", {265, 117, 20, 20}},
                                       {"ZX_CargoLight_Aft", {265, 319, 20, 20}},
                                       {"ZX_CargoLight_Bulk", {12, 339, 20, 20}}};

// The value is a brightness step in one table and a colour number in the other; the scene variable
// is the sum of the two.
struct Swatch {
  int value;
  Rect box;
  Color color;
};
constexpr Swatch kBrightnessSwatches[] = {{10, {133, 416, 19, 30}, {80, 80, 80}},
                                          {20, {153, 416, 19, 30}, {165, 165, 165}},
                                          {30, {173, 416, 19, 30}, {250, 250, 250}}};
constexpr Swatch kColourSwatches[] = {
    {0, {214, 415, 17, 32}, {250, 250, 250}}, {1, {232, 415, 17, 17}, {40, 220, 230}},
    {2, {250, 415, 17, 17}, {50, 90, 235}},   {3, {268, 415, 17, 17}, {225, 60, 215}},
    {4, {232, 432, 17, 15}, {255, 176, 32}},  {5, {250, 432, 17, 15}, {230, 46, 40}},
    {6, {268, 432, 17, 15}, {60, 200, 84}},
};

constexpr Rect kExternalPowerKey{30, 51, 115, 20};
constexpr Rect kChocksKey{177, 51, 111, 20};
constexpr Rect kGearDoorsKey{173, 229, 100, 20};
constexpr Rect kCabinLamp{7, 412, 32, 32};
constexpr Rect kCloseBox{280, 0, 20, 20};

// Only exactly 1 counts as on, so flipping any other value gives 1.
bool IsOn(const NamedVariable& variable) { return ReadNamed(variable) == 1; }
void Flip(const NamedVariable& variable) { WriteNamed(variable, !IsOn(variable)); }

void OnExtPowerClick() {
  // At 2 ft/s or more the click is ignored.
  if (ReadLongitudinalSpeed() < kPowerCableLimitFps) Flip(kExternalPower);
}

// Here any value but 0 counts as chocks in place and goes back to 0.
void OnWheelChocksClick() { WriteNamed(kChocks, ReadNamed(kChocks) == 0); }

void OnCabinLightSwitchClick() {
  WriteNamed(kCabinLightsOn, ReadNamed(kCabinLightsOn) == 0);
  for (const NamedVariable* variable : {&kCabinBrightness, &kCabinScene}) {
    // Values chosen earlier are kept; only a 0 is replaced, whether the switch goes on or off.
    if (ReadNamed(*variable) == 0) WriteNamed(*variable, kBrightestStep);
  }
}

void OnCabinBrightnessClick(int step) {
  // The remainder by 10 is the colour, which outlives a change of brightness: scene 24 with step
  // 30 becomes 30 + 4 = 34.
  WriteNamed(kCabinScene, step + Truncate(ReadNamed(kCabinScene)) % 10);
  WriteNamed(kCabinBrightness, step);
}

// Brightness 20 and colour 4 give scene 24. The brightness must be a multiple of ten, or the
// colour could not be read back out of the sum.
void OnCabinColourClick(int colour) { WriteNamed(kCabinScene, ReadNamed(kCabinBrightness) + colour); }

// The external power key has two boxes, one that only carries the tooltip and one that takes the
// push. The lambdas hold references to the doors, lights and swatches, which works because those
// arrays are at namespace scope; a reference to a local copy would dangle by the time of a click.
std::vector<MouseRect> ClickBoxes() {
  std::vector<MouseRect> boxes = {
      {.box = kExternalPowerKey, .cursor = Cursor::None, .tooltip = "Connect / Disconnect External Power"},
      PushBox(kExternalPowerKey, OnExtPowerClick),
      PushBox(kChocksKey, OnWheelChocksClick),
      PushBox(kGearDoorsKey, [] { Flip(kMaintenanceMode); }),
      PushBox(kCabinLamp, OnCabinLightSwitchClick),
      PushBox(kCloseBox, [] { SendKeyEvent(KeyEvent::FlipWindowB, kPanelWindow); }),
  };
  for (Door& door : doors) boxes.push_back(PushBox(door.click_box, [&door] { OnDoorClick(door); }));
  for (const CargoLight& light : kCargoLights) boxes.push_back(PushBox(light.lamp, [&light] { Flip(light.variable); }));
  for (const Swatch& s : kBrightnessSwatches)
    boxes.push_back(PushBox(s.box, [&s] { OnCabinBrightnessClick(s.value); }));
  for (const Swatch& s : kColourSwatches) boxes.push_back(PushBox(s.box, [&s] { OnCabinColourClick(s.value); }));
  return boxes;
}

// The side shapes are given once, as distances from the centre line, and drawn twice with x
// mirrored: the outermost point, at 141, lands at 149 + 141 = 290 on one side and 149 - 141 = 8 on
// the other. The fuselage is filled after them and covers the ends where they meet it.
void PaintAircraft(Canvas& canvas) {
  constexpr double kCentreLine = 149;
  for (const double side : {-1.0, 1.0}) {
    const auto scope = canvas.Save();
    canvas.Translate({kCentreLine, 0});
    canvas.Scale(side, 1);
    canvas.FillRoundedRectangle({46, 172, 19, 36}, 6, kAirframe.Scaled(0.65));
    canvas.FillPolygon({{0, 168}, {128, 254}, {141, 274}, {52, 240}, {0, 236}}, kAirframe.Scaled(0.8));
    canvas.FillPolygon({{0, 362}, {52, 388}, {55, 396}, {0, 387}}, kAirframe.Scaled(0.8));
  }
  canvas.Fill(Path()
                  .MoveTo({132, 84})
                  .CurveTo({132, 8}, {166, 8}, {166, 84})
                  .LineTo({166, 330})
                  .CurveTo({166, 418}, {132, 418}, {132, 330})
                  .Close(),
              kAirframe);
  canvas.Arc({140, 41, 18, 16}, 205, 130, {kFrame, 3});
}

// A unit short of its box at the top and bottom, so that keys stacked close (Bulk Cargo over L4 Door) stand apart.
void PaintKey(Canvas& canvas, Rect box, const char* label, bool lit, Color lit_color) {
  // Bulk Cargo is drawn from 340 to 358 and L4 Door from 362, while each label stays centred on
  // the full box.
  const Rect key{box.x, box.y + 1, box.width, box.height - 2};
  canvas.FillRoundedRectangle(key, 4, Shaded(lit ? lit_color : kLabelBlue));
  canvas.RoundedRectangle(key, 4, kFrame);
  DrawLabel(canvas, label, box.Centre(), 12);
}

void PaintLamp(Canvas& canvas, Rect box, bool lit) {
  canvas.FillEllipse(box.Grown(-2), Shaded(lit ? Color{255, 222, 70} : kDarkLamp));
  canvas.Ellipse(box.Grown(-2), {kLettering, 1.2});
}

void PaintCabinLighting(Canvas& canvas) {
  DrawSeam(canvas, {0, 400}, {kFace.width, 400});
  PaintLamp(canvas, kCabinLamp, IsOn(kCabinLightsOn));
  DrawLabel(canvas, "CABIN\nLIGHTING", {78, 428}, 11);
  DrawLabel(canvas, "BRIGHTNESS", {162, 409}, 8);
  DrawLabel(canvas, "COLOR", {249, 409}, 8);
  for (const Swatch& swatch : kBrightnessSwatches) canvas.FillRectangle(swatch.box.Grown(-0.5), swatch.color);
  for (const Swatch& swatch : kColourSwatches) canvas.FillRectangle(swatch.box.Grown(-0.5), swatch.color);
}

// Painted from back to front: the plate, the title bar, the aircraft, and then the keys and lamps
// that lie over it.
void PaintPanel(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kFace));
  canvas.FillRectangle({0, 0, kFace.width, 20}, kFrame);
  DrawLabel(canvas, "DOORS AND GROUND SERVICES", {140, 10}, 11);
  DrawLabel(canvas, "X", kCloseBox.Centre(), 12);
  PaintAircraft(canvas);
  for (const Door& door : doors) PaintKey(canvas, door.picture, door.label, IsDoorLabelLit(door), kLabelRed);
  for (const CargoLight& light : kCargoLights) PaintLamp(canvas, light.lamp, IsOn(light.variable));
  PaintKey(canvas, kExternalPowerKey, "Ext. Power", IsOn(kExternalPower), kLabelGreen);
  PaintKey(canvas, kChocksKey, "Wheel Chocks", IsOn(kChocks), kLabelGreen);
  PaintKey(canvas, kGearDoorsKey, "Gear Doors", IsOn(kMaintenanceMode), kLabelRed);
  PaintCabinLighting(canvas);
}

// Registering and unregistering walk the same list through a pointer to the member function, so a
// variable added here gets both.
void ForEachVariable(void (NamedVariables::*operation)(std::string_view)) {
  const auto apply = [operation](const char* name) { (host->variables->*operation)(name); };
  for (const Door& door : doors) apply(door.variable);
  for (const CargoLight& light : kCargoLights) apply(light.variable);
  for (const NamedVariable* variable : {&kMaintenanceMode, &kChocks, &kCabinLightsOn, &kCabinBrightness, &kCabinScene})
    apply(*variable);
  for (const char* name : kAddOnVariables) apply(name);
}

// Everything after the registration runs only before a drawing. The speed is taken without its
// sign for the chocks, so rolling backwards pulls them away too: at -1.5 ft/s they go to 0.
void UpdateControlPanelGauge(Gauge&, Service service) {
  if (service == Service::ConnectToWindow) ForEachVariable(&NamedVariables::Register);
  if (service == Service::Disconnect) ForEachVariable(&NamedVariables::Unregister);
  if (service != Service::PreDraw) return;
  // The chocks are the aircraft's: they come away at real time's moment in the flight as it rolls, and not once a real
  // second, at 16x up to 16 s of the roll later.
  if (AtRealTimesMoment(kChocksSlipStep) && IsOn(kChocks) && std::abs(ReadLongitudinalSpeed()) > kChocksSlipFps)
    WriteNamed(kChocks, 0);
  // Called once a drawing pass, which sets the pace of the timed doors.
  UpdateDoors();
}

}  // namespace

Gauge ControlPanelGauge() {
  Gauge gauge = PanelGauge("ZX_CONTROLPANEL", kFace, PaintPanel);
  gauge.on_service = UpdateControlPanelGauge;
  gauge.mouse_rects = ClickBoxes();
  return gauge;
}

}  // namespace k40::fbw
