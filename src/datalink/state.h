#pragma once

#include <array>
#include <string>
#include <vector>

namespace k40::deck {

struct DatalinkMessage {
  std::string time_stamp;  // zulu, "HHMM"
  std::string title;
  std::string text;    // lines separated by '\n'
  std::string status;  // "RECEIVED", "NOT FOUND" or empty; ATIS uplinks only
  bool acknowledged = false;
  bool is_uplink_page = false;  // one page of a large ATIS uplink
  int line_count = 0;           // of an ATIS uplink before it was split
};

// The lists hold their messages from element 0, oldest first.
struct Datalink {
  std::vector<DatalinkMessage> datalink_messages;  // announced to the crew
  std::vector<DatalinkMessage> atis_uplinks;
  std::vector<DatalinkMessage> crew_reminder_log;
};
inline Datalink datalink;

// Where the online networks' status files are, and how long a download may take. Keys of the configuration file.
struct NetworkSettings {
  std::string VatsimStatusUrl = "https://status.vatsim.net/status.txt";
  std::string IvaoStatusUrl = "https://www.ivao.aero/whazzup/status.txt";
  double NetworkTimeoutSecs = 20;
};
inline NetworkSettings network_settings;

// The uplink that the auxiliary display shows and the CANC key cancels (the one at atis_uplink_index), if any.
inline DatalinkMessage* CurrentAtisUplink() {
  return datalink.atis_uplinks.empty() ? nullptr : &datalink.atis_uplinks.back();
}

struct CrewReminder {
  double hour = 0;  // zulu
  double minute = 0;
  double latitude = 0;  // whole degrees, without sign
  double longitude = 0;
  double ref_latitude = 0;  // where the aircraft was when the crossing was entered
  double ref_longitude = 0;
  double target_altitude = 0;  // ft
  double ref_altitude = 0;
  double fuel = 0;  // lb
  std::string remark;
  std::string waypoint;
  bool waypoint_reached = false;
  bool armed = false;
  bool fired = false;
};

inline constexpr int kWaypointReminderSlot = 7;

struct Reminders {
  std::array<CrewReminder, 14> crew_reminders;  // slots 1 to 11 are used, each for a fixed kind
  std::string reminder_lat_hemisphere;          // "N" or "S"
  std::string reminder_lon_hemisphere;          // "E" or "W"
};
inline Reminders reminders;

}  // namespace k40::deck
