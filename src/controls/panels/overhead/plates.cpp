// The plates of the overhead panel, and what is printed on them beside the controls' own names.
#include "controls/panels/overhead/layers.h"

namespace k40::deck::overhead {
namespace {

using namespace artwork;

constexpr Color kCeiling{50, 54, 60};
constexpr double kTitleSize = 21;
constexpr double kScrewRadius = 7;
constexpr double kFlowLineWidth = 5;

// The plates of a column share its edges. Neighbouring columns lie 6 apart: kFirst ends at 564 and
// kSecond begins at 570.
struct Column {
  double left;
  double right;
};
constexpr Column kFirst{84, 564};
constexpr Column kSecond{570, 1044};
constexpr Column kThird{1050, 1516};
constexpr Column kFourth{1522, 1992};

struct Plate {
  Column column;
  double top;
  double bottom;
  // Must not be null, because DrawPrinting passes it on as a std::string_view, which has to
  // measure the string.
  const char* title = "";

  constexpr Rect Box() const { return Rect::Between({column.left, top}, {column.right, bottom}); }
};

// Within a column each plate starts 6 below the one before it, as 320 is followed by 326. Moving
// an edge means moving its neighbour's too, and the labels, lines and controls on the plate, whose
// coordinates are absolute.
constexpr Plate kPlates[] = {
    {kFirst, 70, 320, "FLIGHT CONTROL SURFACES"},
    {kFirst, 326, 594},
    {kFirst, 600, 794, "IRS"},
    {kFirst, 800, 984, "PRIMARY FLIGHT COMPUTERS"},
    {kFirst, 990, 1634, "ELECTRICAL"},
    {kFirst, 1640, 1796},

    {kSecond, 70, 320},
    {kSecond, 326, 456},
    {kSecond, 462, 628},
    {kSecond, 634, 984, "WINDOW HEAT"},
    {kSecond, 990, 1570},
    {kSecond, 1576, 1764, "PASS SIGNS"},
    {kSecond, 1770, 1916},
    {kSecond, 1922, 2118},

    {kThird, 70, 320},
    {kThird, 326, 684},
    {kThird, 690, 984, "ENGINE"},
    {kThird, 990, 1166, "FUEL JETTISON"},
    {kThird, 1172, 1584, "FUEL"},
    {kThird, 1590, 1780, "ANTI-ICE"},
    {kThird, 1786, 1916},
    {kThird, 1922, 2118},

    {kFourth, 70, 320},
    {kFourth, 326, 466},
    {kFourth, 472, 730},
    {kFourth, 736, 1356, "AIR CONDITIONING"},
    {kFourth, 1362, 1634, "PRESSURIZATION"},
    {kFourth, 1640, 1796},
};

struct Label {
  const char* text;
  Point centre;
  double size = kLabelSize;
};

constexpr Label kLabels[] = {
    {"LEFT CLICK\npush, or turn left", {324, 415}, kTitleSize},
    {"RIGHT CLICK\nlift a guard, or turn right", {324, 505}, kTitleSize},
    {"K40", {1283, 195}, 84},
    {"BATTERY", {700, 118}, kTitleSize},
    {"TOWING POWER", {890, 118}, kTitleSize},
    {"GEN\nCTRL", {323, 1470}},
    {"DRIVE\nDISC", {323, 1549}},
    {"L1", {154, 1608}},
    {"L2", {257, 1608}},
    {"R1", {390, 1608}},
    {"R2", {495, 1608}},
    {"RAM AIR TURBINE", {797, 1016}},
    {"HYDRAULIC", {807, 1160}, kTitleSize},
    {"CARGO FIRE", {1385, 362}, kTitleSize},
    {"DISCH", {1396, 661}},
    {"L", {1098, 786}},
    {"R", {1464, 786}},
    {"L", {1098, 930}},
    {"R", {1474, 930}},
    {"EEC MODE", {1281, 786}},
    {"START", {1281, 930}},
    {"AFT", {1121, 1393}},
    {"AFT", {1430, 1393}},
    {"L  CENTER PUMPS  R", {1274, 1450}},
    {"BALANCE", {1275, 1566}},
    {"RUNWAY\nTURNOFF", {1167, 1956}},
    {"OUTFLOW\nVALVE", {1686, 1473}},
    {"VENTILATION", {1754, 1341}},
};

struct Bracket {
  const char* text;
  Point centre;
  double width;
};

constexpr Bracket kBrackets[] = {
    {"CCR RESET", {912, 354}, 150},      {"BACKUP", {799, 688}, 160},       {"PRIMARY", {803, 836}, 300},
    {"DEMAND", {807, 1545}, 400},        {"LANDING", {837, 1944}, 300},     {"ARM", {1385, 414}, 170},
    {"EQUIP COOLING", {1631, 802}, 180}, {"RECIRC FANS", {1883, 802}, 160},

};

void DrawSpeaker(Canvas& canvas, Point centre) {
  canvas.FillEllipse(Rect::Around(centre, 96), Shaded(kPlate.Scaled(0.8), -0.15));
  // The rings grow by 14 at a time up to 84, which keeps the outermost inside the backing ellipse
  // of 96.
  for (int ring = 1; ring <= 6; ++ring) canvas.Ellipse(Rect::Around(centre, 14 * ring), {kFrame, 5, kDotted});
}

void DrawPlates(Canvas& canvas) {
  canvas.FillRectangle({0, 0, kPanelSize.width, kPanelSize.height}, Shaded(kCeiling, 0.2));
  // All the frames are filled before the first plate is drawn. The plates lie only 6 apart, so
  // boxes grown by 10 run into each other, and a frame filled after a neighbouring plate could
  // cover its edge.
  for (const Plate& plate : kPlates) canvas.FillRoundedRectangle(plate.Box().Grown(10), 14, kFrame);
  for (const Plate& plate : kPlates) DrawPlate(canvas, plate.Box(), kScrewRadius);
  // The recess spans x 130 to 518 and y 366 to 554, inside the untitled plate of the first column,
  // and holds the two click hints centred on x 324.
  DrawRecess(canvas, {130, 366, 388, 188});
  DrawSpeaker(canvas, {1757, 195});
}

// The lines run from centre to centre; the controls are drawn over them.
void DrawFlowLines(Canvas& canvas) {
  // The pen is made anew at each painting, so the lines change colour together with the lettering.
  const Pen pen{LetteringColor(), kFlowLineWidth};

  // The line at y 1394 joins four drops to y 1470. They stand at x 154, 257, 390 and 495, the same
  // columns as the labels L1, L2, R1 and R2, so the two tables have to move together.
  canvas.Lines({{154, 1470}, {154, 1394}, {495, 1394}, {495, 1470}}, pen);
  for (const double x : {257, 390}) canvas.Line({x, 1394}, {x, 1470}, pen);
  for (const double x : {164, 238, 468}) canvas.Line({x, 1318}, {x, 1394}, pen);
  for (const double x : {300, 374}) canvas.Line({x, 1228}, {x, 1394}, pen);

  canvas.Line({1121, 1278}, {1430, 1278}, pen);
  canvas.Lines({{1121, 1347}, {1174, 1347}, {1174, 1278}}, pen);
  canvas.Lines({{1430, 1347}, {1377, 1347}, {1377, 1278}}, pen);
  canvas.Lines({{1231, 1404}, {1231, 1340}, {1208, 1340}, {1208, 1278}}, pen);
  canvas.Lines({{1317, 1404}, {1317, 1340}, {1343, 1340}, {1343, 1278}}, pen);

  canvas.Lines({{1598, 1142}, {1598, 1224}, {1913, 1224}, {1913, 1142}}, pen);
  for (const double x : {1720, 1798}) canvas.Line({x, 1172}, {x, 1224}, pen);
}

void DrawPrinting(Canvas& canvas) {
  for (const Plate& plate : kPlates) {
    // The title is centred across the plate, 23 below its top edge: the first plate, from 84 to
    // 564 with its top at 70, has its title at (324, 93).
    DrawLettering(canvas, plate.title, {plate.Box().Centre().x, plate.top + 23}, kTitleSize);
  }
  for (const Label& label : kLabels) DrawLettering(canvas, label.text, label.centre, label.size);
  for (const Bracket& bracket : kBrackets) {
    DrawBracket(canvas, bracket.text, bracket.centre, bracket.width, kLabelSize, LetteringColor());
  }
  DrawFlowLines(canvas);
}

}  // namespace

void AddPlates(Gauge& gauge) {
  AddPicture(gauge, DrawPlates);
  // Marks the picture just appended, so this line has to stay between the two calls. DrawPlates
  // paints from constants alone, while DrawPrinting takes its colour from the panel lights and is
  // left unmarked.
  gauge.elements.back().kind = Element::Kind::StaticImage;
  AddPicture(gauge, DrawPrinting);
}

}  // namespace k40::deck::overhead
