#pragma once

namespace k40::deck {

enum class LogEvent { Routine, WaypointPassed };

// Follows the phase of the flight and, when the option is set, writes fpl.log.
void WriteFlightLog(LogEvent event = LogEvent::Routine);

}  // namespace k40::deck
