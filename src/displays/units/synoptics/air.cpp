/*
 * Paints the air synoptic from the shared `air` state and the configured temperature unit, and
 * changes neither. DrawAirSynoptic works from back to front: airframe, boxes, figures, duct, then
 * the packs, trim valves and outlets of each side, the fans and finally the labels. A button state
 * decides whether a symbol is drawn as flowing or idle, and lines are shortened where a closed
 * symbol should look empty. The parts are drawn separately and meet only because they share
 * coordinates, so moving one means moving its neighbours.
 */
#include "controls/state/cabin.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 7;
constexpr int kCabinOccupants = 231;
// This height and the two below are where lines drawn by different functions join; a change moves
// both ends together.
constexpr int kDuctY = 253;
constexpr int kTrimFeedY = 328;
constexpr int kCompressorManifoldY = 338;

constexpr Point kFin[] = {
    {266, 100}, {265, 99}, {264, 98}, {264, 90}, {265, 88}, {266, 86}, {267, 84}, {268, 82}, {275, 66},
    {276, 65},  {277, 63}, {266, 63}, {235, 85}, {231, 87}, {228, 89}, {224, 91}, {222, 92},
};

constexpr Point kFuselage[] = {
    {38, 92},   {33, 93},   {27, 95},   {22, 97},   {17, 100},  {12, 103},  {8, 106},   {5, 109},   {3, 112},
    {1, 115},   {1, 121},   {3, 123},   {5, 124},   {7, 125},   {10, 126},  {13, 127},  {19, 128},  {24, 129},
    {204, 129}, {209, 128}, {216, 127}, {221, 126}, {225, 125}, {228, 124}, {233, 123}, {237, 122}, {241, 121},
    {244, 120}, {247, 119}, {251, 118}, {257, 116}, {259, 115}, {262, 114}, {264, 113}, {267, 112}, {271, 111},
    {274, 110}, {276, 109}, {278, 108}, {278, 103}, {274, 102}, {272, 101}, {266, 100}, {263, 99},  {259, 98},
    {255, 97},  {250, 96},  {246, 95},  {240, 94},  {233, 93},  {226, 92},
};

constexpr Rect kBoxes[] = {
    {11, 74, 32, 11},    // occupants
    {121, 74, 32, 11},   // master temperature
    {28, 98, 34, 18},    // flight deck zone
    {72, 119, 32, 8},    // forward cargo
    {150, 119, 32, 8},   // aft cargo
    {184, 119, 16, 8},   // bulk cargo
    {48, 153, 200, 11},  // flight deck
    {77, 171, 141, 22},  // passenger cabin
    {75, 267, 72, 22},   // left trim heat
    {151, 267, 70, 23},  // right trim heat
};

// The zones differ only in position: all four show the one cabin target and the one cabin
// temperature.
struct CabinZone {
  int box_x;
  FixedText name;
  int target_x;
  int actual_x;
};
constexpr CabinZone kZones[] = {
    {72, {"A", {82, 100}}, 77, 90},
    {115, {"B", {130, 100}}, 122, 134},
    {150, {"C", {164, 100}}, 155, 169},
    {193, {"D", {206, 100}}, 198, 212},
};

// The x of each digit is also the left edge of its door box in DrawCabin.
constexpr FixedText kDoors[] = {{"1", {64, 107}}, {"2", {107, 107}}, {"3", {185, 107}}, {"4", {228, 107}}};

constexpr FixedText kLabels[] = {
    {"CABIN", {18, 59}},         {"OCCUPANTS", {10, 66}},
    {"MASTER", {127, 59}},       {"TEMP", {131, 66}},
    {"FLT DECK", {27, 100}},     {"FWD", {58, 120}},
    {"AFT", {136, 120}},         {"BULK", {202, 119}},
    {"FLIGHT DECK", {125, 156}}, {"PASSENGER CABIN", {118, 181}},
    {"UPPER", {100, 215}},       {"RECIRC", {99, 222}},
    {"LOWER", {174, 215}},       {"RECIRC", {173, 222}},
    {"TRIM HEAT", {94, 271}},    {"FLTDECK + B + D", {79, 279}},
    {"TRIM HEAT", {168, 271}},   {"FLTDECK + A + C", {154, 279}},
    {"L PACK", {19, 296}},       {"L", {94, 309}},
    {"TRIM AIR", {132, 309}},    {"R", {192, 309}},
    {"R PACK", {246, 296}},      {"CABIN AIR COMPRESSOR", {108, 348}},
    {"L1", {34, 368}},           {"L2", {69, 368}},
    {"R1", {218, 368}},          {"R2", {246, 368}},
};

// The x positions of one side. The riser carries the pack's capsule and its line up to the flight
// deck; duct_end_x is the edge of the distribution box, 80 on the left and 221 on the right.
struct PackPlace {
  int riser_x;
  int duct_end_x;
  int cabin_feed_x;
  Point trim_arrow;
  int compressor_x[2];
};
constexpr PerSide<PackPlace> kPacks{
    {55, 80, 88, {110, 289}, {38, 71}},
    {238, 221, 208, {182, 291}, {222, 254}},
};

// For up triangles and capsules, which must be given nominal colours; other symbols here use
// StateColor.
Color UndimmedStateColor(bool active) { return active ? nominal::kGreen : nominal::kWhite; }
MarkerFill ArrowFill(bool flowing) { return flowing ? MarkerFill::Solid : MarkerFill::Outline; }

// Either pack or the lower fans are enough. The upper fans do not count.
bool IsDuctSupplied() { return air.pack_button.left || air.pack_button.right || air.recirc_fans_lower_button; }

std::string Temperature(int fahrenheit) {
  // Any unit other than "F" is shown in Celsius. Multiplying before dividing keeps the integer
  // arithmetic useful: 75 gives 43 * 5 / 9 = 23, while 5 / 9 on its own would be 0. The fraction
  // is dropped towards zero, so 30 gives -1.
  return Format("%d", config.CabinAirTempUnit == "F" ? fahrenheit : (fahrenheit - 32) * 5 / 9);
}

void DrawUpwardFlow(Canvas& canvas, Point tip, int from_y, bool flowing) {
  DrawUpTriangle(canvas, tip, UndimmedStateColor(flowing), ArrowFill(flowing));
  canvas.Line({tip.x, tip.y + 5}, {tip.x, from_y}, LinePen(flowing));
}

void DrawCompressorSymbol(Canvas& canvas, int x, bool running) {
  canvas.Polygon({{x - 6, 345}, {x - 14, 365}, {x + 14, 365}, {x + 6, 345}}, {UndimmedStateColor(running), 2});
}

void DrawTrimAir(Canvas& canvas, Side side) {
  const PackPlace& place = kPacks[side];
  const double x = place.trim_arrow.x;
  const Rect valve = Rect::Around({x, 312}, 7);
  const bool supplied = air.pack_button[side];
  // The valve opens only with both the pack and its trim air on. The feed line below it follows
  // the pack alone, so it can be live up to a closed valve.
  const bool open = supplied && air.trim_air_button[side];
  canvas.Lines({{place.riser_x, kTrimFeedY}, {x, kTrimFeedY}, {x, valve.Bottom()}}, LinePen(supplied));
  // The valve circle spans y 305 to 319. Open, the line starts at its bottom and runs through it;
  // closed, it starts at the top, and the bar drawn below marks the circle as shut.
  DrawUpwardFlow(canvas, place.trim_arrow, open ? 319 : 305, open);
  canvas.Ellipse(valve, StatePen(open));
  if (!open) canvas.Rectangle({valve.x, 310, 14, 4}, IdlePen());
}

void DrawPack(Canvas& canvas, Side side) {
  const PackPlace& place = kPacks[side];
  const int x = place.riser_x;
  const bool running = air.pack_button[side];
  const Pen line = LinePen(running);
  const auto [first, second] = place.compressor_x;
  canvas.Lines({{first, 345}, {first, kCompressorManifoldY}, {second, kCompressorManifoldY}, {second, 345}}, line);
  for (const int compressor_x : place.compressor_x) DrawCompressorSymbol(canvas, compressor_x, running);

  canvas.Line({x, kCompressorManifoldY}, {x, 320}, line);
  // The same idea as the trim valve: a running pack's line passes through the capsule, which spans
  // 306 to 320, and a stopped pack's line begins above it.
  canvas.Line({x, running ? 320 : 306}, {x, kDuctY}, line);
  DrawCapsuleFrame(canvas, {x - 11, 306, 22, 14}, UndimmedStateColor(running));
}

// The lower fans drive the duct's air out to the flight deck when a pack does not.
void DrawOutlets(Canvas& canvas, Side side) {
  const PackPlace& place = kPacks[side];
  const bool from_pack = air.pack_button[side];
  const bool flowing = from_pack || air.recirc_fans_lower_button;
  // The direction from the riser towards the duct, so that one set of offsets serves both sides.
  const int inward = side == Side::Left ? 1 : -1;
  DrawUpwardFlow(canvas, {place.riser_x, 166}, kDuctY, flowing);
  DrawUpwardFlow(canvas, {place.cabin_feed_x, 195}, 247, IsDuctSupplied());

  // With a pack on, the line stops 5 short so that it ends inside the arrowhead: at 75 on the
  // left, where the arrow's tip is at 79. Without a pack it runs on to the box edge at 80.
  const int end_x = place.duct_end_x - (from_pack ? 5 * inward : 0);
  canvas.Line({place.riser_x - inward, kDuctY}, {end_x, kDuctY}, LinePen(flowing));
  // Both functions take the same arguments, so the side only selects which way the arrow points.
  // It is drawn for pack air alone.
  const auto draw_arrow = side == Side::Left ? FillMarkerQuad : FillMarkerQuadLeft;
  if (from_pack) draw_arrow(canvas, {place.duct_end_x - inward, kDuctY}, Green());
}

void DrawDistributionDuct(Canvas& canvas) {
  DrawChamferedBox(canvas, {80, 247, 141, 10}, StatePen(IsDuctSupplied()), Black());
  canvas.Text("AIR DISTRIBUTION", {120, 249}, Bold(kFontSize, StateColor(IsDuctSupplied())));
}

void DrawRecirculationFans(Canvas& canvas) {
  const bool upper = air.recirc_fans_upper_button;
  canvas.Rectangle({126, 209, 20, 22}, StatePen(upper));
  DrawUpwardFlow(canvas, {135, 194}, 209, upper);

  const bool lower = air.recirc_fans_lower_button;
  canvas.Rectangle({151, 209, 20, 22}, StatePen(lower));
  DrawDownTriangle(canvas, {160, 246}, StateColor(lower), ArrowFill(lower));
  // Starts one unit inside the fan's box, whose bottom is at 231. The arrow's tip at 246 stops
  // just above the duct box, which begins at 247.
  canvas.Line({160, 230}, {160, 241}, LinePen(lower));
}

void DrawCabin(Canvas& canvas) {
  canvas.Text(Format("%d", kCabinOccupants), {18, 76}, Bold(10));
  canvas.Text(Temperature(air.cabin_target_temp), {130, 76}, Bold(9, Magenta()));
  canvas.Text(Temperature(air.fltdk_target_temp), {33, 108}, Bold(kFontSize, Magenta()));
  canvas.Text(Temperature(air.fltdk_temp), {48, 107}, Bold(10));
  for (const CabinZone& zone : kZones) {
    // The black fill hides the fuselage behind the zone, so the name and figures must be drawn
    // after it.
    DrawChamferedBox(canvas, {zone.box_x, 97, 32, 19}, BrightCyan(), Black());
    canvas.Text(zone.name.text, zone.name.at, Bold(kFontSize, BrightCyan()));
    canvas.Text(Temperature(air.cabin_target_temp), {zone.target_x, 108}, Bold(kFontSize, Magenta()));
    canvas.Text(Temperature(air.cabin_temp), {zone.actual_x, 107}, Bold(10));
  }
  for (const FixedText& door : kDoors) DrawChamferedBox(canvas, {door.at.x, 106, 6, 10}, BrightCyan());
  DrawTexts(canvas, kDoors, Bold(8, BrightCyan()));
}

void DrawCargoTemperatures(Canvas& canvas) {
  // The forward target appears only while its selector is not 0; the measured temperature is
  // always drawn. The aft and bulk holds show no target.
  if (air.fwdcargo_ac_button != 0) canvas.Text(Temperature(air.fwdcargo_target_temp), {77, 120}, Bold(6, Magenta()));
  canvas.Text(Temperature(air.fwdcargo_temp), {90, 119}, Bold(9));
  canvas.Text(Temperature(air.aftcargo_temp), {161, 119}, Bold(9));
  canvas.Text(Temperature(air.bulkcargo_temp), {185, 119}, Bold(9));
}

}  // namespace

void DrawAirSynoptic(Canvas& canvas) {
  DrawAirframePart(canvas, kFin);
  DrawAirframePart(canvas, kFuselage);
  // These boxes are filled with black, so they have to come after the airframe and before any text
  // that stands in them.
  for (const Rect box : kBoxes) DrawChamferedBox(canvas, box, BrightCyan(), Black());
  DrawCabin(canvas);
  DrawCargoTemperatures(canvas);

  DrawDistributionDuct(canvas);
  for (const Side side : kSides) {
    DrawPack(canvas, side);
    DrawTrimAir(canvas, side);
    DrawOutlets(canvas, side);
  }
  DrawRecirculationFans(canvas);

  // Drawn after the filled boxes, which would otherwise cover the labels inside them.
  DrawTexts(canvas, kLabels, Bold(kFontSize, BrightCyan()));
  for (const int x : {94, 166}) canvas.Text("LOAD SHED", {x, 234}, Bold(kFontSize));
  if (IsSheddingLoad()) canvas.Text("AIR", {110, 333}, Bold(kFontSize));
}

}  // namespace k40::deck
