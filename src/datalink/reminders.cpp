/*
 * Keeps crew reminders for times, a waypoint, a position, fuel and altitude. EnterCrewReminder
 * stores an entry and arms its slot; UpdateCrewReminders, which has to be called again and again,
 * tests the slots and posts a message when one comes due. The latitude and longitude slots make up
 * a single crossing, which is judged from the longitude slot. Posting sets `fired`, which keeps a
 * slot quiet until it is entered again.
 */
#include "datalink/reminders.h"

#include "common/flight_data.h"
#include "datalink/comm/state.h"
#include "datalink/messages.h"
#include "fmc/fuel.h"
#include "fmc/headings.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::size_t kTimeEntryLength = 4;
constexpr int kAbeamDegrees = 90;

CrewReminder& Reminder(int slot) { return reminders.crew_reminders[slot]; }

bool IsWaiting(const CrewReminder& reminder) { return reminder.armed && !reminder.fired; }

void MarkCrossingStart() {
  // Entering either half moves the start to the present position, so the last entry counts.
  Reminder(kLongitudeReminderSlot).ref_latitude = flight.plane_pos.lat;
  Reminder(kLongitudeReminderSlot).ref_longitude = flight.plane_pos.lon;
}

bool HasPassedAltitude(const CrewReminder& reminder) {
  const double target = reminder.target_altitude;
  // The reference altitude tells from which side the target is approached: set for 10000 at 35000,
  // the reminder comes due below 10000. Set exactly at the target, neither half can hold.
  return (reminder.ref_altitude > target && flight.plane_alt < target) ||
         (reminder.ref_altitude < target && flight.plane_alt > target);
}

bool IsDue(int slot) {
  const CrewReminder& reminder = Reminder(slot);
  if (!IsWaiting(reminder)) return false;
  switch (slot) {
    case kWaypointReminderSlot: return reminder.waypoint_reached;
    // The longitude slot answers for both halves; a true here would announce the crossing twice.
    case kLatitudeReminderSlot: return false;
    case kLongitudeReminderSlot: return PendingCrossing().value_or(CrossingProgress{}).passed;
    case kFuelReminderSlot: return TotalFuelWeight() < reminder.fuel;
    case kAltitudeReminderSlot: return HasPassedAltitude(reminder);
    // An exact match: it must be tested during that minute, or it waits for the same time next
    // day. `fired` stops a second message within the minute.
    default: return reminder.hour == sim_clock.zulu_hour && reminder.minute == sim_clock.zulu_minute;
  }
}

// The remark may stand beside either half of the position.
std::string CrossingText() {
  const CrewReminder& lat = Reminder(kLatitudeReminderSlot);
  const CrewReminder& lon = Reminder(kLongitudeReminderSlot);
  return Format("CROSSING LAT/LON\n\n%s%.0f / %s%.0f\n\n", reminders.reminder_lat_hemisphere.c_str(), lat.latitude,
                reminders.reminder_lon_hemisphere.c_str(), lon.longitude) +
         (lon.remark.empty() ? lat.remark : lon.remark);
}

std::string MessageText(int slot) {
  const CrewReminder& reminder = Reminder(slot);
  switch (slot) {
    case kTopOfDescentReminderSlot: return "TIME REACHED\n\nTIME TO T/D\n\n" + reminder.remark;
    case kDestinationReminderSlot: return "TIME REACHED\n\nTIME TO DEST\n\n" + reminder.remark;
    case kWaypointReminderSlot: return "WAYPOINT REACHED\n\n" + reminder.remark;
    case kLongitudeReminderSlot: return CrossingText();
    case kFuelReminderSlot: return Format("FUEL REACHED\n\n%.0f - ", reminder.fuel) + reminder.remark;
    case kAltitudeReminderSlot:
      return Format("ALTITUDE REACHED\n\n%.0f - ", reminder.target_altitude) + reminder.remark;
    default: return "TIME REACHED\n\n" + reminder.remark;
  }
}

void PostReminder(int slot) {
  const char* title = slot == kFirstReminderSlot ? kFirstReminderTitle : kReminderTitle;
  // The log gets its own copy, which outlives the purge of the announced list.
  datalink.crew_reminder_log.push_back(AppendDatalinkMessage(datalink.datalink_messages, title, MessageText(slot)));
  Reminder(slot).fired = true;
  if (slot == kLongitudeReminderSlot) Reminder(kLatitudeReminderSlot).fired = true;
  for (const Side side : kSides) comm.sides[side].comm_msg = {};
  SoundMessageChime();
}

}  // namespace

void EnterCrewReminder(int slot, const std::string& entry) {
  CrewReminder& reminder = Reminder(slot);
  switch (slot) {
    case kWaypointReminderSlot:
      reminder.waypoint = entry;
      reminder.waypoint_reached = false;
      break;
    case kLatitudeReminderSlot:
      reminder.latitude = LeadingNumber(entry);
      MarkCrossingStart();
      break;
    case kLongitudeReminderSlot:
      reminder.longitude = LeadingNumber(entry);
      MarkCrossingStart();
      break;
    case kFuelReminderSlot: reminder.fuel = LeadingNumber(entry); break;
    case kAltitudeReminderSlot:
      reminder.target_altitude = LeadingNumber(entry);
      reminder.ref_altitude = flight.plane_alt;
      break;
    default:
      // Returning here leaves an earlier reminder in the slot as it was, armed or not.
      if (entry.size() != kTimeEntryLength) return;
      reminder.hour = LeadingNumber(entry.substr(0, 2));
      reminder.minute = LeadingNumber(entry.substr(2));
  }
  reminder.armed = true;
  reminder.fired = false;
}

std::optional<CrossingProgress> PendingCrossing() {
  const CrewReminder& lat = Reminder(kLatitudeReminderSlot);
  const CrewReminder& lon = Reminder(kLongitudeReminderSlot);
  // Only the longitude's `fired` is tested, so after a crossing a new longitude alone starts
  // another with the old latitude.
  if (!lat.armed || !IsWaiting(lon)) return std::nullopt;

  const LatLon point{reminders.reminder_lat_hemisphere == "S" ? -lat.latitude : lat.latitude,
                     reminders.reminder_lon_hemisphere == "W" ? -lon.longitude : lon.longitude};
  const DistanceCourse to_point = GreatCircleDistanceCourse(flight.plane_pos, point);
  const DistanceCourse to_start = GreatCircleDistanceCourse(flight.plane_pos, {lon.ref_latitude, lon.ref_longitude});
  // On the way, the start lies behind and the point ahead, so the courses are about 180 degrees
  // apart; once past, both lie behind and the angle drops towards 0. With the point 100 from the
  // start and the aircraft 105 along the same line, the distances are 5 and 105, and the crossing
  // counts as passed.
  const int angle = Truncate(TurnDirectionAndAngle(to_start.course, to_point.course).angle);
  // The angle alone is also small before the aircraft has set out towards the point.
  return CrossingProgress{to_point, angle, angle < kAbeamDegrees && to_point.distance < to_start.distance};
}

// The hemisphere letters are kept.
void ResetCrewReminders() { reminders.crew_reminders = {}; }

void UpdateCrewReminders() {
  for (int slot = kFirstReminderSlot; slot <= kAltitudeReminderSlot; ++slot) {
    if (IsDue(slot)) PostReminder(slot);
  }
}

}  // namespace k40::deck
