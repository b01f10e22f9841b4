/*
 * Shows the crew reminders as rows of boxes and takes CDU entries into them. The tables kRows and
 * kHemispheres serve drawing and clicking alike, and RowY gives both the same heights, so boxes
 * and click zones stay together. The reminders themselves live in the shared reminders object,
 * which both sides read and change.
 */
#include "cdu/state.h"
#include "datalink/comm/pages.h"
#include "datalink/reminders.h"
#include "datalink/state.h"
#include "displays/units/shapes.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CommSoftKey;

// A box in one row of the page.
struct RowBox {
  int x;
  int width;
  int zone_left;
  int zone_right;

  // Reaches from one unit above the row to 14 below. Rows with successive slots are 20 apart, so
  // their zones don't touch.
  constexpr DuZone Zone(int y) const { return {zone_left, zone_right, y - 1, y + 14}; }
};

constexpr RowBox kValueBox{91, 30, 91, 123};
constexpr RowBox kRemarkBox{128, 148, 128, 278};

std::string TimeText(const CrewReminder& reminder) { return Format("%02.0f:%02.0f", reminder.hour, reminder.minute); }
std::string WaypointText(const CrewReminder& reminder) { return reminder.waypoint; }
// The dashes stand where minutes would be: 7 degrees shows as "07--".
std::string LatitudeText(const CrewReminder& reminder) { return Format("%02.0f--", reminder.latitude); }
std::string LongitudeText(const CrewReminder& reminder) { return Format("%03.0f", reminder.longitude); }
std::string FuelText(const CrewReminder& reminder) { return Format("%.0f", reminder.fuel); }
std::string AltitudeText(const CrewReminder& reminder) { return Format("%.0f", reminder.target_altitude); }

// Ties a reminder slot to its label, its value box, the dashes shown while it is not armed and the
// function that formats its value once it is.
struct ReminderRow {
  int slot;
  const char* label;
  RowBox box;
  const char* dashes;
  std::string (*text)(const CrewReminder&);
};

constexpr ReminderRow kRows[] = {
    {1, "TIMES:", kValueBox, "--:--", TimeText},
    {2, "", kValueBox, "--:--", TimeText},
    {3, "", kValueBox, "--:--", TimeText},
    {4, "", kValueBox, "--:--", TimeText},
    {kTopOfDescentReminderSlot, "TIME TO T/D:", kValueBox, "--:--", TimeText},
    {kDestinationReminderSlot, "TIME TO DEST:", kValueBox, "--:--", TimeText},
    {kWaypointReminderSlot, "WAYPOINT:", {81, 40, 81, 123}, "-------", WaypointText},
    {kLatitudeReminderSlot, "LATITUDE:", {101, 20, 102, 123}, "--", LatitudeText},
    {kLongitudeReminderSlot, "LONGITUDE:", {96, 25, 97, 123}, "---", LongitudeText},
    {kFuelReminderSlot, "FUEL:", kValueBox, "-----", FuelText},
    {kAltitudeReminderSlot, "ALTITUDE:", kValueBox, "-----", AltitudeText},
};

// A toggle for the hemisphere letter, drawn in the row of the given slot, to the left of the
// degrees.
struct HemisphereBox {
  int slot;
  RowBox box;
  // Refers to the letter in the shared reminders, so the constant table can still be used to
  // change it.
  std::string& letter;
  const char* positive;
  const char* negative;
};

// These zones end at 98 and 94, while the degree boxes in kRows start at 102 and 97; widening
// either would make one click do both.
constexpr HemisphereBox kHemispheres[] = {
    {kLatitudeReminderSlot, {81, 15, 81, 98}, reminders.reminder_lat_hemisphere, "N", "S"},
    {kLongitudeReminderSlot, {76, 15, 76, 94}, reminders.reminder_lon_hemisphere, "E", "W"},
};

constexpr DuZone kResetZone{144, 187, 374, 397};

// The slot number sets the height: slot 1 lies at 95 and slot 4 at 155.
constexpr int RowY(int slot) { return 75 + 20 * slot; }

void DrawBox(CommScreen& screen, int y, RowBox box, std::string_view text, LabelBoxText kind = LabelBoxText::Entry) {
  screen.EntryBox({box.x, y, box.width, 12}, text, kind);
  screen.Highlight({box.x, y, box.width + 2, 14}, box.Zone(y));
}

void DrawRow(CommScreen& screen, const ReminderRow& row) {
  const CrewReminder& reminder = reminders.crew_reminders[row.slot];
  const int y = RowY(row.slot);
  // The label of the first slot sits level with its box, the others 5 lower.
  screen.Text({1, row.slot == kFirstReminderSlot ? y : y + 5}, row.label);
  // The armed flag decides for value and remark together, so a remark on an unarmed reminder is
  // kept but not shown.
  DrawBox(screen, y, row.box, reminder.armed ? row.text(reminder) : row.dashes);
  DrawBox(screen, y, kRemarkBox, reminder.armed ? reminder.remark : "------------------------");
}

// Below 90 degrees the line gains stars and the heading: distance 12.3, course 270 and angle 45
// give "** dist= 12.3 - Hdg= 270.0 - angle = 45". From 90 on, just distance and angle remain.
std::string CrossingReadout(const CrossingProgress& crossing) {
  const auto [distance, course] = crossing.to_point;
  if (crossing.angle < 90) return Format("** dist= %.1f - Hdg= %.1f - angle = %d", distance, course, crossing.angle);
  return Format("dist= %.1f - angle = %d", distance, crossing.angle);
}

}  // namespace

void DrawCommReminders(CommScreen& screen) {
  screen.TimeAndTitle({99, 63}, "REMINDERS");
  // Drawn while a crossing is pending; otherwise the line stays empty.
  if (const auto crossing = PendingCrossing()) screen.Text({1, 76}, CrossingReadout(*crossing));
  for (const HemisphereBox& hemisphere : kHemispheres) {
    const int y = RowY(hemisphere.slot);
    DrawBox(screen, y, hemisphere.box, hemisphere.letter, LabelBoxText::Heading);
    FillMarkerQuad(screen.canvas, {hemisphere.box.x + 16, y + 7}, White());
  }
  for (const ReminderRow& row : kRows) DrawRow(screen, row);
  screen.SoftKeys({Reset, Return, Exit});
  screen.HighlightSoftKeys({Reset, Return, Exit});
}

void ClickCommReminders(DuPoint point, Side side) {
  for (const ReminderRow& row : kRows) {
    const int y = RowY(row.slot);
    // The entry is taken from the CDU of the side that clicked, and only on a hit, so a click
    // elsewhere leaves the scratchpad alone.
    if (row.box.Zone(y).Contains(point)) EnterCrewReminder(row.slot, cdus[side].TakeEntry());
    if (kRemarkBox.Zone(y).Contains(point)) reminders.crew_reminders[row.slot].remark = cdus[side].TakeEntry();
  }
  for (const auto& [slot, box, letter, positive, negative] : kHemispheres) {
    // Any letter other than the positive one turns into the positive one, so even an empty letter
    // becomes N or E.
    if (box.Zone(RowY(slot)).Contains(point)) letter = letter == positive ? negative : positive;
  }
  if (kResetZone.Contains(point)) ResetCrewReminders();
}

}  // namespace k40::deck
