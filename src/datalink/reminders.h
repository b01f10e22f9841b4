#pragma once

namespace k40::deck {

// Unsets every reminder.
void ResetCrewReminders();

// Posts a datalink message for each reminder that has come due.
void UpdateCrewReminders();

}  // namespace k40::deck
