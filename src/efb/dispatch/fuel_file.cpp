#include "efb/dispatch/fuel_file.h"

#include "common/config.h"
#include "common/setting_line.h"
#include "core/state.h"
#include "efb/dispatch/load_handoff.h"
#include "platform/system.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestFuelFile = kMegabyte;  // a few lines

// Pounds are written as 0, which leaves the setting alone when it is read back.
constexpr int kUnitsUnstated = 0;
constexpr int kUnitsKilograms = 1;
constexpr int kUnitsPounds = 2;

// The quantities are pounds, whatever the unit says.
struct FuelFile {
  int units = kUnitsUnstated;
  int left_main = 0;
  int right_main = 0;
  int center = 0;
};

FuelFile ParseFuelFile(const std::vector<std::string>& lines) {
  FuelFile file;
  for (const std::string& line : lines) {
    const auto [key, value] = ParseSettingLine(line);
    if (EqualsIgnoringCase(key, "Units")) file.units = LeadingInt(value);
    if (EqualsIgnoringCase(key, "LeftMain")) file.left_main = LeadingInt(value);
    if (EqualsIgnoringCase(key, "RightMain")) file.right_main = LeadingInt(value);
    if (EqualsIgnoringCase(key, "Center")) file.center = LeadingInt(value);
  }
  return file;
}

bool RewriteFuelFile(const std::string& path, const FuelFile& file) {
  const std::string text =
      Format("[Config]\nUnits=%d\n[fuel.0]\nLeftMain=%d\nRightMain=%d\nCenter=%d\n",
             UsesKilograms() ? kUnitsKilograms : kUnitsUnstated, file.left_main, file.right_main, file.center);
  if (SaveFile(path, text)) return true;
  host->system->Log("Could not rewrite " + path);
  return false;
}

void AdoptWeightUnit(int units) {
  if (units != kUnitsKilograms && units != kUnitsPounds) return;
  const std::string unit = units == kUnitsKilograms ? "KGS" : "LBS";
  if (config.WeightUnit == unit) return;
  config.WeightUnit = unit;
  module_state.config_save_request = true;
}

}  // namespace

bool SyncFuelConfigFile(FuelFileSync mode) {
  const std::string path = host->system->UserDataFolder() + "\\Veltrane\\zxk40_fuel.cfg";
  const auto lines = ReadLines(path, kLargestFuelFile);
  if (!lines) return true;

  const FuelFile file = ParseFuelFile(*lines);
  if (mode == FuelFileSync::RewriteUnit) return RewriteFuelFile(path, file);

  AdoptWeightUnit(file.units);
  if (file.left_main > 0 || file.right_main > 0 || file.center > 0) {
    RequestFuelByWeight(file.left_main, file.center, file.right_main);
  }
  return true;
}

}  // namespace k40::deck
