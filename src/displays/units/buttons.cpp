/*
 * Draws the buttons, label boxes, diamond buttons and cursor frames of the display units. Buttons
 * and label boxes share one bevelled face and then look up where their text goes, since the
 * position depends on the wording and not on the size of the box. Each call draws from its
 * arguments alone and keeps no state between calls.
 */
#include "displays/units/buttons.h"

#include "support/text.h"

namespace k40::deck {
namespace {

// An entry that gives only a label takes the default offset and size, which is also how a label
// missing from the tables is drawn.
struct LabelPlace {
  std::string_view label;
  Point offset{1, 1};  // from the corner of the key
  double size = 9;
};

// Line breaks and leading, trailing or doubled spaces are part of the key. A caller that changes
// the spacing of a label no longer matches its entry, and the text moves to the default place.
constexpr LabelPlace kButtonLabels[] = {
    {"NORMAL MENU", {11, 6}},
    {"RESETS", {29, 6}},
    {"NON-NORMAL MENU", {2, 6}},
    {"PREFLIGHT", {6, 6}},
    {"BEFORE START", {6, 6}},
    {"BEFORE TAXI", {6, 6}},
    {"BEFORE TAKEOFF", {6, 6}},
    {"AFTER TAKEOFF", {6, 6}},
    {"DESCENT", {6, 6}},
    {"APPROACH", {6, 6}},
    {"LANDING", {6, 6}},
    {"SHUTDOWN", {6, 6}},
    {"SECURE", {6, 6}},
    {"RESET", {6, 6}},
    {"CURSOR", {6, 6}},
    {"MED", {6, 6}},
    {"SEND", {6, 6}},
    {"RESET NORMAL", {11, 6}},
    {"RESET NON-NORMAL", {11, 6}},
    {"RESET ALL", {11, 6}},
    {"RESET BEFORE TAKEOFF", {11, 6}},
    {"200", {11, 6}},
    {"RST", {11, 6}},
    {"CTR", {11, 6}},
    {"STD", {11, 6}},
    {"WXR", {11, 6}},
    {"TFC", {11, 6}},
    {"TERR", {11, 6}},
    {"SYS", {11, 6}},
    {"CDU", {11, 6}},
    {"ENG", {11, 6}},
    {"CHKL", {11, 6}},
    {"COMM", {11, 6}},
    {"DEST", {11, 6}},
    {"MAP", {41, 6}},
    {"PLAN", {41, 6}},
    {"EXIT", {5, 5}},
    {"RETURN", {3, 7}},
    {"APP CONFIG", {3, 7}},
    {"CAPT", {9, 7}},
    {"STAT", {9, 7}},
    {"FUEL", {9, 7}},
    {"DOOR", {9, 7}},
    {"FO", {13, 7}},
    {"GEAR", {13, 7}},
    {"FCTL", {13, 7}},
    {"MAINT", {13, 7}},
    {"EFIS CTRL BACKUP", {2, 7}},
    {"29.29 UL", {0, 6}},
    {"ND", {16, 6}},
    {"EICAS", {6, 14}},
    {"NORMAL", {6, 9}},
    {"ITEM\nOVRD", {9, 4}},
    {"CHKL\nOVRD", {9, 4}},
    {"CHKL\nRESET", {9, 4}},
    {"MENU", {9, 4}},
    {"REMINDERS", {16, 9}},
    {"ELEC", {7, 7}},
    {"HYD", {11, 7}},
    {"AIR", {11, 7}},
    {"NEW MESSAGES", {11, 7}},
    {"INFO", {11, 7}},
    {"EFIS/DSP", {4, 7}},
    {"CB", {19, 7}},
    {"ATC", {31, 7}},
    {"      FLIGHT\n   INFORMATION", {1, 2}},  // two lines: higher, so that both fit in the key
    {"COMPANY", {21, 7}},
    {"REVIEW", {21, 7}},
    {"MANAGER", {21, 7}},
    {"ZX CONFIG", {6, 7}},
    {"JUMP AHEAD", {1, 7}},
    {"AIRPLANE", {2, 6}},
    {"SYS MENU", {3, 10}},
    {" FLIGHT\nDECK CB ", {101, 1}},
    {"AIRPLANE CONFIG DATA (AC0)", {1, 6}},
    {"ELEC SYS IND & CTRL  (ESIC)", {1, 6}},
    {"FLIGHT DECK ACCESS    (FDAS)", {1, 6}},
    {"MISC SYSTEM CTRLS     (MSC)", {1, 6}},
    {"STARTUP", {1, 6}},
    {"MISC", {1, 6}},
    {"SOUNDS", {1, 6}},
    {"DISPLAY UNITS", {1, 6}},
    {"SAVE CONFIG", {1, 3}},
    {"LITE", {4, 6}},
    {"STANDARD", {4, 6}},
};

// These never turn amber.
constexpr LabelPlace kWhiteButtonLabels[] = {
    {"PICK\nWPT", {6, 2}},
    {"PICK\n WPT", {4, 2}},
    {"CTR ON", {11, 2}},
    {"CANC/RCL", {0, 6}},
    {"FLIGHT\nDECK CB", {7, 1}},
    {"OPEN\n/TRIP CB", {7, 1}},
    {"CB BY\nSTATE", {7, 1}},
    {"CB\nSEARCH", {7, 1}},
    {"CB BY\nATA", {7, 1}},
    {"CB BY\nLOCATION", {7, 1}},
    {"RECENT\nUSED CB", {7, 1}},
    {"CB CUSTOM\nLIST", {7, 1}},
    {"        FLIGHT\n   INFORMATION", {1, 1}},
    {"    MAINT\nDATA PGS", {1, 1}},
    {"  LATCHED\nMSG ERASE", {1, 1}},
    {"    MAINT\nCTRL PGS", {1, 1}},
    {"  CENTRAL\n    MAINT", {1, 1}},
    {"ATIS REQUEST", {8, 9}, 10},
    {"EXIT\nMENU", {9, 3}, 10},
    {"+", {16, 6}, 12},
    {"-", {16, 6}, 12},
};

// These three apply to compact buttons only and replace the places that the tables give for the
// normal size.
constexpr LabelPlace kCompactSend{"SEND", {4, 3}};
constexpr LabelPlace kCompactCancel{"CANCEL", {1, 6}, 8};
constexpr LabelPlace kCompactExitMenu{"EXIT\nMENU", {10, 1}, 8};

// Places for label boxes. Only the offsets count here, because DrawMfdLabelBox sets its own text
// size.
constexpr LabelPlace kHeadingLabels[] = {
    {"NORMAL MENU", {11, 6}},
    {"RESETS", {26, 6}},
    {"NON-NORMAL MENU", {6, 6}},
    {"MAP", {41, 6}},
    {"PLAN", {41, 6}},
    {"EXIT", {5, 3}},
    {"MENU", {7, 4}},
    {"STAT", {9, 5}},
    {"FUEL", {9, 5}},
    {"DOOR", {9, 5}},
    {"ELEC", {7, 5}},
    {"HYD", {11, 5}},
    {"AIR", {11, 5}},
    {"GEAR", {13, 5}},
    {"FCTL", {13, 5}},
    {"MAINT", {13, 5}},
    {"EFIS/DSP", {4, 5}},
    {"CB", {19, 5}},
    {"ATC", {31, 9}},
    {"        FLIGHT\n   INFORMATION", {1, 3}},
    {"COMPANY", {21, 9}},
    {"REVIEW", {21, 9}},
    {"MANAGER", {21, 9}},
    {"NEW MESSAGES", {11, 9}},
};

constexpr Color kDiamondLitEdge{101, 101, 101};

// Returns the first entry of equal length and equal text, ignoring case, or null. The pointer
// refers to the table itself, so it stays valid for as long as the table does.
const LabelPlace* Find(std::span<const LabelPlace> places, std::string_view label) {
  for (const LabelPlace& place : places) {
    if (place.label.size() == label.size() && EqualsIgnoringCase(place.label, label)) return &place;
  }
  return nullptr;
}

// The fallback keeps a view of the caller's label, so the result must not outlive that text.
LabelPlace PlaceIn(std::span<const LabelPlace> places, std::string_view label) {
  const LabelPlace* place = Find(places, label);
  return place ? *place : LabelPlace{label};
}

void DrawButtonLabel(Canvas& canvas, Point corner, std::string_view label, MfdButtonLook look) {
  const auto draw = [&](const LabelPlace& place, Color color) {
    // Draws the caller's text and not the table's, so its own upper and lower case is kept.
    canvas.Text(label, corner + place.offset, Bold(place.size, color));
  };
  const Color ink = look.amber ? Amber() : White();
  // The order of the tests matters. "EXIT\nMENU" is also in the white table and "SEND" in the
  // general one, so the compact places must be tried before those tables, or they would not be
  // reached. Of the compact labels, only "SEND" can turn amber.
  if (look.compact && EqualsIgnoringCase(label, kCompactExitMenu.label)) return draw(kCompactExitMenu, White());
  if (const LabelPlace* place = Find(kWhiteButtonLabels, label)) return draw(*place, White());
  if (look.compact && EqualsIgnoringCase(label, kCompactCancel.label)) return draw(kCompactCancel, White());
  if (look.compact && EqualsIgnoringCase(label, kCompactSend.label)) return draw(kCompactSend, ink);
  draw(PlaceIn(kButtonLabels, label), ink);
}

// The face, one unit in from the box's corner, with a bevel of two units around it.
void DrawBevelledFace(Canvas& canvas, Rect box, Color face_color, bool sunken) {
  // For a box at (10, 10) the face starts at (11, 11) and the rim at (9, 9); the face keeps the
  // size of the box.
  const Rect face = box.Moved({1, 1});
  const Rect rim = face.Grown(2);
  canvas.FillRectangle(rim, sunken ? LightGrey() : DarkGrey());
  // The whole rim is first filled in the shade of its right and lower edges. This polygon then
  // covers the upper and left edges, with slanted ends at the two corners where the shades meet.
  // Its inner edge cuts across the face, which is painted last and hides it. Swapping the two
  // shades makes the button look pressed in.
  canvas.FillPolygon(
      {rim.Corner(), {rim.Right(), rim.y}, {face.Right(), face.y}, {face.x, face.Bottom()}, {rim.x, rim.Bottom()}},
      sunken ? DarkGrey() : LightGrey());
  canvas.FillRectangle(face, face_color);
}

void DrawMenuArrow(Canvas& canvas, Point corner, std::string_view label) {
  // Only the plain "MENU" label gets the arrow, so "SYS MENU" has none. It points down and has a
  // fixed place from the corner, whatever the size of the box.
  if (!EqualsIgnoringCase(label, "MENU")) return;
  canvas.FillPolygon({corner + Point{21, 20}, corner + Point{25, 16}, corner + Point{17, 16}}, White());
}

}  // namespace

void DrawMfdButton(Canvas& canvas, Rect box, std::string_view label, MfdButtonLook look) {
  // Selection changes both the colour and the bevel; an amber look affects the label alone.
  DrawBevelledFace(canvas, box, look.selected ? ButtonGreen() : Grey(), look.selected);
  if (label.empty()) return;
  DrawMenuArrow(canvas, box.Corner(), label);
  DrawButtonLabel(canvas, box.Corner(), label, look);
}

void DrawMfdLabelBox(Canvas& canvas, Rect box, std::string_view label, LabelBoxText text) {
  // A label box is drawn sunken in every case, which sets it apart from a button that can be
  // pressed.
  DrawBevelledFace(canvas, box, Grey(), true);
  if (label.empty()) return;
  DrawMenuArrow(canvas, box.Corner(), label);
  if (text == LabelBoxText::Entry) {
    // Entry text bypasses the table and starts at the left edge, so its position does not change
    // with what it says.
    canvas.Text(label, {box.x, box.y + 3}, Bold(10));
  } else {
    canvas.Text(label, box.Corner() + PlaceIn(kHeadingLabels, label).offset, Bold(11));
  }
}

// The point given is the upper tip of a diamond 8 units wide and 12 high, not the corner of a box
// around it.
void DrawBevelButton(Canvas& canvas, Point top, BevelState state) {
  const Point right = top + Point{4, 6};
  const Point bottom = top + Point{0, 12};
  const Point left = top + Point{-4, 6};
  // An inactive button is an outline only, without fill or bevel, so whatever lies behind it shows
  // through.
  if (state == BevelState::Inactive) return canvas.Polygon({top, right, bottom, left}, {Cyan(), 2});

  canvas.FillPolygon({top, right, bottom, left}, state == BevelState::Selected ? Green() : Grey());
  // The edges come after the fill, which would otherwise cover the inner half of their two-unit
  // width.
  canvas.Lines({top, right, bottom}, {DarkGrey(), 2});
  canvas.Lines({bottom, left, top}, {Dimmed(kDiamondLitEdge), 2});
}

void DrawCursorFrame(Canvas& canvas, DuWindow window, DuZone zone, Rect frame) {
  // The zone tested and the frame drawn are separate arguments, so the caller must keep them
  // matched.
  if (window.CursorIn(zone)) canvas.Rectangle(frame, {Magenta(), 2});
}

}  // namespace k40::deck
