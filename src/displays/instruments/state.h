#pragma once

#include <string>
#include <vector>

namespace k40::deck {

struct EicasMessage {
  std::string text;
  bool cancelled = false;  // hidden by CANC until recalled; cautions and advisories only
};

// Each list runs from the newest message, at index 0, to the oldest.
struct CrewAlerts {
  std::vector<EicasMessage> eicas_warnings;
  std::vector<EicasMessage> eicas_cautions;
  std::vector<EicasMessage> eicas_advisories;
  std::vector<EicasMessage> eicas_memos;

  // The messages that are not cancelled, as CountUnrecalledEicasMessages last found them.
  int shown_caution_count = 0;
  int shown_advisory_count = 0;

  int open_door_count = 0;  // of the eight entry and three cargo doors

  int eicas_warning_count() const { return static_cast<int>(eicas_warnings.size()); }
  int eicas_caution_count() const { return static_cast<int>(eicas_cautions.size()); }
  int eicas_advisory_count() const { return static_cast<int>(eicas_advisories.size()); }
  int eicas_memo_count() const { return static_cast<int>(eicas_memos.size()); }
};
inline CrewAlerts crew_alerts;

enum class StandbyBaroUnits { Inches = 1, Hectopascals = 2 };

struct StandbyDisplay {
  double stby_brightness = 1.0;  // 0 to 1
  bool stby_app_mode = false;
  StandbyBaroUnits stby_baro_units = StandbyBaroUnits::Inches;
};
inline StandbyDisplay standby_display;

}  // namespace k40::deck
