#pragma once

#include <optional>
#include <string>

#include "navdata/geodesy.h"

namespace k40::deck {

// The slots of `crew_reminders`. The first four are plain clock times; the waypoint's is in state.h.
inline constexpr int kFirstReminderSlot = 1;
inline constexpr int kTopOfDescentReminderSlot = 5;
inline constexpr int kDestinationReminderSlot = 6;
inline constexpr int kLatitudeReminderSlot = 8;
inline constexpr int kLongitudeReminderSlot = 9;  // also holds the state of the crossing as a whole
inline constexpr int kFuelReminderSlot = 10;
inline constexpr int kAltitudeReminderSlot = 11;

// Arms a slot with the crew's entry. A time of other than four characters is dropped.
void EnterCrewReminder(int slot, const std::string& entry);

struct CrossingProgress {
  DistanceCourse to_point;
  int angle = 0;  // between the courses to the crossing point and back to where it was entered
  bool passed = false;
};

// Nothing unless a crossing reminder is waiting.
std::optional<CrossingProgress> PendingCrossing();

// Unsets every reminder.
void ResetCrewReminders();

// Posts a datalink message for each reminder that has come due.
void UpdateCrewReminders();

}  // namespace k40::deck
