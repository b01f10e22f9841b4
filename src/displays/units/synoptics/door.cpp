/*
 * Draws the aircraft from above and marks its doors, taking the global doors state and the posted
 * crew alerts afresh on each call. DrawDoorSynoptic moves the origin to the nose, paints the
 * airframe and the callouts, and leaves the door marks to last, since these black out what lies
 * under them. The tables tie a door to its place through a pointer to a member of Doors, so the
 * drawing loops name no door.
 */
#include <algorithm>

#include "controls/state/cabin.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 8;
constexpr Point kNose{141, 74};  // all other places are measured from it

// Right halves.
constexpr Point kWing[] = {{25, 126}, {140, 193}, {140, 217}, {82, 203}};
constexpr Point kTailplane[] = {{22, 323}, {54, 349}, {58, 354}};
constexpr Point kFuselage[] = {
    {0, 0},   {5, 1},   {8, 3},   {10, 5},   {13, 9},   {16, 14},  {19, 21},
    {22, 31}, {24, 41}, {26, 53}, {26, 307}, {25, 313}, {18, 348}, {11, 383},
};

struct Callout {
  FixedText label;
  Point leader_from;
  Point leader_to;
};
constexpr Callout kCallouts[] = {
    {{"FWD ACCESS", {81, 19}}, {22, 24}, {72, 24}},      {{"FD OVHD", {96, 35}}, {30, 41}, {87, 41}},
    {{"ENTRY 1L", {-125, 71}}, {-84, 77}, {-31, 77}},    {{"ENTRY 1R", {91, 71}}, {35, 77}, {86, 77}},
    {{"FWD CARGO", {86, 90}}, {34, 96}, {86, 96}},       {{"ENTRY 2L", {-125, 110}}, {-84, 116}, {-32, 116}},
    {{"ENTRY 2R", {92, 110}}, {35, 116}, {81, 116}},     {{"REFUEL", {-126, 147}}, {-110, 156}, {-110, 174}},
    {{"ENTRY 3L", {-125, 230}}, {-84, 236}, {-32, 236}}, {{"ENTRY 3R", {92, 230}}, {34, 236}, {86, 236}},
    {{"AFT CARGO", {86, 246}}, {35, 252}, {81, 252}},    {{"BULK CARGO", {-128, 262}}, {-77, 268}, {-33, 268}},
    {{"ENTRY 4L", {-125, 279}}, {-84, 285}, {-32, 285}}, {{"ENTRY 4R", {92, 279}}, {34, 285}, {86, 285}},
};

struct EntryDoor {
  bool Doors::*open;
  Point at;
};
constexpr EntryDoor kEntryDoors[] = {
    {&Doors::door_1l_open, {-19, 72}},  {&Doors::door_1r_open, {6, 72}},    {&Doors::door_2l_open, {-19, 111}},
    {&Doors::door_2r_open, {6, 111}},   {&Doors::door_3l_open, {-19, 230}}, {&Doors::door_3r_open, {6, 230}},
    {&Doors::door_4l_open, {-19, 280}}, {&Doors::door_4r_open, {6, 280}},
};

struct CargoDoor {
  bool Doors::*open;
  Rect box;
};
// x counts from the centreline: the forward and aft boxes lie to its right, the bulk box to its
// left.
constexpr CargoDoor kCargoDoors[] = {
    {&Doors::fwd_cargo_door_open, {2, 87, 20, 14}},
    {&Doors::aft_cargo_door_open, {2, 245, 20, 14}},
    {&Doors::bulk_cargo_door_open, {-20, 263, 20, 8}},
};

bool IsOpen(const EntryDoor& door) { return doors.*door.open; }

// The place given is that of the closed door's letter, and the box starts 3 units left of it.
// Places -19 and 6 thus give boxes from -22 to -3 and from 3 to 22, mirrored about the centreline.
void DrawOpenDoorSymbol(Canvas& canvas, Point at) {
  const Rect box{at.x - 3, at.y, 19, 10};
  canvas.FillRoundedRectangle(box, 3, Black());
  canvas.RoundedRectangle(box, 3, Amber());
}

void DrawEntryDoors(Canvas& canvas) {
  // One mode serves all the entry doors: a single open door, or the posted alert, turns the letter
  // on each closed one from A to M.
  const bool automatic = std::ranges::none_of(kEntryDoors, IsOpen) && !IsEicasPosted("DOORS MANUAL");
  for (const EntryDoor& door : kEntryDoors) {
    if (IsOpen(door)) {
      DrawOpenDoorSymbol(canvas, door.at);
    } else {
      canvas.FillRectangle({door.at.x, door.at.y, 8, 8}, Black());
      canvas.Text(automatic ? "A" : "M", door.at + Point{1, 0}, Bold(kFontSize, StateColor(automatic)));
    }
  }
}

void DrawCargoDoors(Canvas& canvas) {
  for (const CargoDoor& door : kCargoDoors) {
    if (!(doors.*door.open)) continue;
    canvas.FillRectangle(door.box, Black());
    canvas.Rectangle(door.box, Amber());
  }
}

}  // namespace

void DrawDoorSynoptic(Canvas& canvas) {
  // The scope must last to the end of the function, as everything below is placed under this
  // translation. The fuselage point (11, 383), for one, lands at (152, 457).
  const auto scope = canvas.Save();
  canvas.Translate(kNose);
  for (const int x : {-81, 82}) DrawEngineFromAbove(canvas, {x, 127});
  DrawSymmetricAirframePart(canvas, 0, kWing);
  DrawSymmetricAirframePart(canvas, 0, kTailplane);
  DrawSymmetricAirframePart(canvas, 0, kFuselage);

  canvas.Text("LAV VACANT", {-121, 19}, Bold(kFontSize, Green()));
  for (const Callout& callout : kCallouts) {
    canvas.Line(callout.leader_from, callout.leader_to, BrightCyan());
    canvas.Text(callout.label.text, callout.label.at, Bold(kFontSize, BrightCyan()));
  }
  DrawEntryDoors(canvas);
  DrawCargoDoors(canvas);
}

}  // namespace k40::deck
