#include "core/settings/config_file.h"

#include "common/config.h"

#include <algorithm>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/setting_line.h"
#include "core/settings/config_keys.h"
#include "core/settings/navdata_cycle.h"
#include "core/state.h"
#include "efb/dispatch/fuel_file.h"
#include "fmc/logs/flight_log.h"
#include "fmc/performance_state.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestConfigFile = 4 * kMegabyte;  // some hundred keys

constexpr double kTasEstimateAltitudeFt = 15000;

std::string ConfigPath() { return RootPath("Veltrane\\zxk40.cfg"); }

std::vector<std::string> LinesOf(const std::string& path) {
  return ReadLines(path, kLargestConfigFile).value_or(std::vector<std::string>{});
}

const ConfigKey* FindKey(std::span<const ConfigKey> keys, std::string_view name) {
  const auto key = std::ranges::find_if(keys, [name](const ConfigKey& k) { return EqualsIgnoringCase(k.name, name); });
  return key == keys.end() ? nullptr : &*key;
}

void ApplyLine(const SettingLine& line) {
  for (const std::span<const ConfigKey> keys : {SavedConfigKeys(), HandSetConfigKeys()}) {
    const ConfigKey* key = FindKey(keys, line.key);
    if (key && key->Accepts(line.value)) key->read(line.value);
  }
}

bool IsFreighter() {
  return Contains(airframe.aircraft_title, "k20-200f") || Contains(airframe.aircraft_title, "k20-200sf");
}

void PresetDescentForecast() {
  for (int row = 0; row < Count(config.DescForecastAlt); ++row) {
    const int altitude = config.DescForecastAlt[row];
    if (altitude >= kLowestForecastAltitudeFt) descent_forecast.desc_forecast_winds[row].altitude = altitude;
  }
}

void LookUpSelcalCode() {
  for (const std::string& line : LinesOf(ProductPath("Navdata\\selcal.txt"))) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0] != airframe.aircraft_atc_id) continue;
    const std::string code = ToUpper(Field(words, 1));
    airframe.selcal_code = Slice(code, 0, 2) + "-" + Slice(code, 2, 2);
    return;
  }
}

std::string ChangedSettings() {
  std::string text;
  for (const ConfigKey& key : SavedConfigKeys()) {
    if (const auto value = key.changed_value()) text += std::string(key.name) + "=" + *value + "\n";
  }
  return text;
}

// Whether a save keeps the line: the user has put it into the file by hand, or its value was not taken and nothing has
// been set in its place since.
bool KeepsLine(const SettingLine& line) {
  const ConfigKey* saved = FindKey(SavedConfigKeys(), line.key);
  return !saved || (!saved->Accepts(line.value) && !saved->changed_value());
}

// What a save would otherwise lose.
std::string HandSetLines() {
  std::string text;
  for (const std::string& line : LinesOf(ConfigPath())) {
    const SettingLine setting = ParseSettingLine(line);
    if (!setting.key.empty() && KeepsLine(setting)) text += line + "\n";
  }
  return text;
}

}  // namespace

void ConfigRead() {
  for (const std::string& line : LinesOf(ConfigPath())) ApplyLine(ParseSettingLine(line));

  predictions.climb_tas_estimate = EstimateTas(speeds.climb_ias, kTasEstimateAltitudeFt);
  predictions.descent_tas_estimate = EstimateTas(speeds.descent_ias, kTasEstimateAltitudeFt);
  ReadNavdataCycle();
  config.display_font_name = config.DuFont;
  module_state.config_loaded = true;
  WriteFlightLog();
  if (IsFreighter()) config.PlayAnnouncements = false;
  PresetDescentForecast();
  LookUpSelcalCode();
}

bool ConfigWrite() {
  const bool saved = SaveFile(ConfigPath(), ChangedSettings() + HandSetLines());
  return SyncFuelConfigFile(FuelFileSync::RewriteUnit) && saved;
}

}  // namespace k40::deck
