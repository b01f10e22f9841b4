#include "efb/dispatch/fuel_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/config.h"
#include "common/messages.h"
#include "common/setting_line.h"
#include "core/state.h"
#include "efb/dispatch/load_handoff.h"
#include "platform/system.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestFuelFile = kMegabyte;  // a few lines

// Pounds are written as 0, which leaves the setting alone when it is read back.
constexpr int kUnitsUnstated = 0;
constexpr int kUnitsKilograms = 1;
constexpr int kUnitsPounds = 2;

constexpr std::array kSections = {"[Config]", "[fuel.0]"};
constexpr std::array kKeys = {"Units", "LeftMain", "RightMain", "Center"};

// The quantities are pounds, whatever the unit says.
struct FuelFile {
  int units = kUnitsUnstated;
  int left_main = 0;
  int right_main = 0;
  int center = 0;
  bool has_key = false;
  std::string others;  // the outside tool's other lines, which a rewrite keeps as they are
};

bool IsOneOf(std::span<const char* const> names, std::string_view text) {
  return std::ranges::any_of(names, [text](std::string_view name) { return EqualsIgnoringCase(name, text); });
}

FuelFile ParseFuelFile(std::string_view text) {
  FuelFile file;
  for (const std::string_view line : SplitLines(text)) {
    const SettingLine setting = ParseSettingLine(line);
    const auto key_is = [&](std::string_view key) { return EqualsIgnoringCase(setting.key, key); };
    if (key_is("Units")) file.units = LeadingInt(setting.value);
    if (key_is("LeftMain")) file.left_main = LeadingInt(setting.value);
    if (key_is("RightMain")) file.right_main = LeadingInt(setting.value);
    if (key_is("Center")) file.center = LeadingInt(setting.value);
    const bool is_key = IsOneOf(kKeys, setting.key);
    file.has_key = file.has_key || is_key;
    if (!is_key && !IsOneOf(kSections, Trim(line))) file.others += std::string(line) + "\n";
  }
  return file;
}

// The file as its six lines give it, followed by what else the tool put there.
FileOutcome RewriteFuelFile(const std::string& path, const FuelFile& file) {
  const std::string text =
      Format("[Config]\nUnits=%d\n[fuel.0]\nLeftMain=%d\nRightMain=%d\nCenter=%d\n",
             UsesKilograms() ? kUnitsKilograms : kUnitsUnstated, file.left_main, file.right_main, file.center) +
      file.others;
  const FileOutcome saved = SaveStoredText(path, text, kLargestFuelFile);
  if (!saved.done) host->system->Log("Could not rewrite " + path);
  return saved;
}

void AdoptWeightUnit(int units) {
  if (units != kUnitsKilograms && units != kUnitsPounds) return;
  const std::string unit = units == kUnitsKilograms ? "KGS" : "LBS";
  if (config.WeightUnit == unit) return;
  config.WeightUnit = unit;
  module_state.config_save_request = true;
}

// The outside tool's file, which may end its last line without a line end: only a line cut before its value tells that
// the file was cut off.
constexpr StoredKind kFuelFile = {.cut_off = EndsInCutKeyLine,
                                  .empty = [](std::string_view text) { return !ParseFuelFile(text).has_key; }};

}  // namespace

FileOutcome SyncFuelConfigFile(FuelFileSync mode) {
  const std::string path = host->system->UserDataFolder() + "\\Veltrane\\" + kFuelFileName;
  const StoredText read = ReadStoredText(path, kLargestFuelFile, kFuelFile);
  if (read.fault == FileFault::Missing) return {};
  if (read.fault != FileFault::None) {
    if (mode == FuelFileSync::LoadIntoTanks) {
      PostFmcMessage(kBothCdus, Message::FuelFileNotLoaded, std::string(kFuelFileName) + "\n" + FaultText(read.fault));
    }
    return {.done = false, .why = read.fault};
  }

  const FuelFile file = ParseFuelFile(read.text);
  if (mode == FuelFileSync::RewriteUnit) return RewriteFuelFile(path, file);

  AdoptWeightUnit(file.units);
  if (file.left_main > 0 || file.right_main > 0 || file.center > 0) {
    RequestFuelByWeight(file.left_main, file.center, file.right_main);
  }
  return {};
}

}  // namespace k40::deck
