/*
 * Writes the simulated weather as text files for readers of a weather add-on: a station list, and
 * a snapshot with a report, a forecast and winds aloft for each airport. Tick drives it all, and
 * writes when the weather, the half-hour of simulated time or the hour of the wall clock differs
 * from the edition last written. Files without this code's mark on their first line are left
 * alone.
 */
#include "host/world/weather_add_on.h"

#include <ctime>

#include "host/services/operating_system.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/plain_file.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr int kLevelsFt[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
constexpr int kSecondsPerHour = 3600;
constexpr int kReportIntervalSeconds = 1800;
constexpr int kForecastHours = 24;
constexpr double kDewPointSpread = 7;
constexpr char kOwnMark[] = ";k40sim";  // a first line that readers take for no station

std::string TimeText(const char* format, std::time_t time) {
  const std::tm parts = UtcCalendar(time);
  char text[16];
  return {text, std::strftime(text, sizeof text, format, &parts)};
}

// North is 360; 000 is kept for calm.
int ReportedDirection(const Weather& weather, int step) {
  if (Round(weather.wind_kt) == 0) return 0;
  // With a step of 10, a wind from 4 degrees rounds to 0 and is reported as 360.
  const int degrees = Round(weather.wind_from / step) * step;
  return degrees == 0 ? 360 : degrees;
}

std::string TemperatureText(double celsius) {
  // The sign is taken after rounding, so -0.4 gives 00 and -7.6 gives M08.
  return Format("%s%02d", Round(celsius) < 0 ? "M" : "", std::abs(Round(celsius)));
}

std::string WindsAloft(const Weather& weather) {
  std::string groups;
  for (const int level : kLevelsFt) {
    // Wind from 270 at 15 kt in standard air gives 270,015,+09/ at 3000 ft. The wind is the same
    // at each level; the temperature varies.
    groups += Format("%03d,%03d,%+03d/", ReportedDirection(weather, 1), Round(weather.wind_kt),
                     Round(AirAt(weather, level).celsius));
  }
  return groups;
}

std::string StationList(const Scenery& scenery) {
  std::string list;
  for (const Airport& airport : scenery.airports()) {
    list += Format("%s,%.4f,%.4f\n", airport.ident.c_str(), airport.position.lat, airport.position.lon);
  }
  return list;
}

std::string Snapshot(const Scenery& scenery, const Weather& weather, std::time_t time) {
  const std::string issued = TimeText("%d%H%MZ", time);
  // Day and hour, then the same a day later: 1218/1318.
  const std::string valid = TimeText("%d%H/", time) + TimeText("%d%H", time + kForecastHours * kSecondsPerHour);
  const std::string wind = Format("%03d%02dKT", ReportedDirection(weather, 10), Round(weather.wind_kt));
  // Hundredths of an inch of mercury: 29.92 becomes A2992.
  const std::string altimeter = Format("A%04d", Round(100 * weather.qnh_hpa / kHpaPerInchHg));
  const std::string aloft = WindsAloft(weather);

  std::string snapshot;
  for (const Airport& airport : scenery.airports()) {
    const double celsius = AirAt(weather, airport.elevation_ft).celsius;
    const std::string temperatures = TemperatureText(celsius) + "/" + TemperatureText(celsius - kDewPointSpread);
    const std::string heading = airport.ident + " " + issued + " ";
    const std::string metar = heading + wind + " 10SM CLR " + temperatures + " " + altimeter;
    const std::string taf = heading + valid + " " + wind + " P6SM SKC";
    snapshot += airport.ident + "::" + metar + "::" + taf + "  ::" + aloft + "\n";
  }
  return snapshot;
}

// A file that the user put there, or anything in a file's place that is not one, is theirs: a pipe is not even opened.
bool IsOwnOrNone(const std::string& path) {
  if (!HoldsFileOrStandIn(path)) return true;
  const std::string mark = kOwnMark + std::string("\n");
  const std::string start = PlainFile(path).Read(0, mark.size());
  // The second case is a file that holds the mark alone, without a line end. A longer first word
  // matches neither.
  return start == mark || start == kOwnMark;
}

void WriteOwnFile(const std::string& path, const std::string& lines, std::time_t date) {
  if (!IsOwnOrNone(path) || !SaveFile(path, kOwnMark + ("\n" + lines))) return;
  // The file is dated by the wall clock, though the reports in it carry simulated time.
  SetModificationTime(RealPath(path), date);
}

}  // namespace

WeatherAddOn::WeatherAddOn(const std::string& user_data, const Scenery& scenery)
    : folder_(user_data + "/Hifi/AsnFsx/Weather/"), scenery_(scenery) {}

void WeatherAddOn::Tick(const Weather& weather, double utc_seconds, std::int64_t wall_clock) {
  // The tick that brings the count to 0 goes on, so a change made during the rest is still written
  // after it.
  if (rest_ticks_ > 0 && --rest_ticks_ > 0) return;
  const std::int64_t report_time =
      std::int64_t{Truncate(utc_seconds / kReportIntervalSeconds)} * kReportIntervalSeconds;
  const Edition edition{weather.wind_from, weather.wind_kt, weather.isa_deviation,
                        weather.qnh_hpa,   report_time,     wall_clock / kSecondsPerHour};
  if (edition == written_) return;

  // Still the default edition before the first write, so the station list is written at the start
  // and not with each snapshot. This must come before written_ is set.
  if (written_ == Edition{}) WriteOwnFile(folder_ + "wx_station_list.txt", StationList(scenery_), wall_clock);
  WriteOwnFile(folder_ + "current_wx_snapshot.txt", Snapshot(scenery_, weather, report_time), wall_clock);
  written_ = edition;
  rest_ticks_ = kTicksPerSecond;  // a dragged slider changes the weather on every tick
}

}  // namespace k40::sim
