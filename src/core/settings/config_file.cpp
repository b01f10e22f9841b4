/*
 * Loads the settings, derives further start values from them, and saves them again. ConfigRead
 * applies the file first, since later steps read config; the title and registration in airframe
 * are used too and have to be filled in beforehand for the freighter test and the SELCAL search to
 * find a match.
 */
#include "core/settings/config_file.h"

#include "common/config.h"

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/settings_file.h"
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

constexpr std::uint64_t kLargestSelcalFile = 4 * kMegabyte;

constexpr double kTasEstimateAltitudeFt = 15000;

bool IsFreighter() {
  return Contains(airframe.aircraft_title, "k20-200f") || Contains(airframe.aircraft_title, "k20-200sf");
}

void PresetDescentForecast() {
  for (int row = 0; row < Count(config.DescForecastAlt); ++row) {
    const int altitude = config.DescForecastAlt[row];
    // A setting below the lowest forecast altitude leaves its row as it was.
    if (altitude >= kLowestForecastAltitudeFt) descent_forecast.desc_forecast_winds[row].altitude = altitude;
  }
}

void LookUpSelcalCode() {
  const std::vector<std::string> lines =
      ReadLines(ProductPath("Navdata\\selcal.txt"), kLargestSelcalFile).value_or(std::vector<std::string>{});
  for (const std::string& line : lines) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0] != airframe.aircraft_atc_id) continue;
    const std::string code = ToUpper(Field(words, 1));
    // A listed "abcd" becomes "AB-CD"; the first line whose first word equals the registration
    // exactly ends the search.
    airframe.selcal_code = Slice(code, 0, 2) + "-" + Slice(code, 2, 2);
    return;
  }
}

}  // namespace

void ConfigRead() {
  ApplyConfigFile();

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
  const bool saved = SaveConfigFile().done;
  // The sync stands before `saved` in the condition, so it runs even when saving the settings
  // failed.
  return SyncFuelConfigFile(FuelFileSync::RewriteUnit).done && saved;
}

}  // namespace k40::deck
