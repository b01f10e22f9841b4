#include "common/settings_file.h"

#include <algorithm>

#include "common/config_keys.h"
#include "common/setting_line.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestConfigFile = 4 * kMegabyte;  // some hundred keys

std::string ConfigPath() { return RootPath("Veltrane\\zxk40.cfg"); }

std::vector<std::string> ConfigLines() {
  return ReadLines(ConfigPath(), kLargestConfigFile).value_or(std::vector<std::string>{});
}

const ConfigKey* FindKey(std::span<const ConfigKey> keys, std::string_view name) {
  const auto key = std::ranges::find_if(keys, [name](const ConfigKey& k) { return EqualsIgnoringCase(k.name, name); });
  return key == keys.end() ? nullptr : &*key;
}

void ApplyLine(const SettingLine& line) {
  for (const std::span<const ConfigKey> keys : {SavedConfigKeys(), HandSetConfigKeys()}) {
    const ConfigKey* key = FindKey(keys, line.key);
    if (key && key->named) key->named();
    if (key && key->Accepts(line.value)) key->read(line.value);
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
  for (const std::string& line : ConfigLines()) {
    const SettingLine setting = ParseSettingLine(line);
    if (!setting.key.empty() && KeepsLine(setting)) text += line + "\n";
  }
  return text;
}

}  // namespace

void ApplyConfigFile() {
  for (const std::string& line : ConfigLines()) ApplyLine(ParseSettingLine(line));
}

bool SaveConfigFile() { return SaveFile(ConfigPath(), ChangedSettings() + HandSetLines()); }

}  // namespace k40::deck
