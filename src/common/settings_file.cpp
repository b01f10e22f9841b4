#include "common/settings_file.h"

#include <algorithm>

#include "common/config_keys.h"
#include "common/setting_line.h"
#include "support/files.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestConfigFile = 4 * kMegabyte;  // some hundred keys

// Set when the file was there but could not be read; saves then leave it as it is, since they would lose its lines.
ConfigFileRefusal config_file_refusal = ConfigFileRefusal::None;
[[maybe_unused]] const bool kept = start_values.Keep(config_file_refusal);

std::string ConfigPath() { return RootPath("Veltrane\\zxk40.cfg"); }

// Nothing when the file is there and cannot be read; no lines when it is not there.
std::optional<std::vector<std::string>> ConfigLines() {
  if (!FileExists(ConfigPath())) return std::vector<std::string>{};
  return ReadLines(ConfigPath(), kLargestConfigFile);
}

ConfigFileRefusal WhyUnread() {
  return IsLargerThan(ConfigPath(), kLargestConfigFile) ? ConfigFileRefusal::TooLarge : ConfigFileRefusal::Unreadable;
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

// Comments and empty lines are not kept.
bool IsComment(std::string_view line) { return line.starts_with(';') || Trim(line).empty(); }

// Whether a save keeps the line: the user has put it into the file by hand, or its value was not taken and nothing has
// been set in its place since.
bool KeepsLine(const SettingLine& line) {
  const ConfigKey* saved = FindKey(SavedConfigKeys(), line.key);
  return !saved || (!saved->Accepts(line.value) && !saved->changed_value());
}

// What a save would otherwise lose.
std::string HandSetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!IsComment(line) && KeepsLine(ParseSettingLine(line))) text += line + "\n";
  }
  return text;
}

}  // namespace

void ApplyConfigFile() {
  const std::optional<std::vector<std::string>> lines = ConfigLines();
  config_file_refusal = lines ? ConfigFileRefusal::None : WhyUnread();
  for (const std::string& line : lines.value_or(std::vector<std::string>{})) ApplyLine(ParseSettingLine(line));
}

ConfigFileRefusal ConfigFileRefused() { return config_file_refusal; }

const char* RefusalText(ConfigFileRefusal refusal) {
  switch (refusal) {
    case ConfigFileRefusal::None: break;
    case ConfigFileRefusal::TooLarge: return "TOO LARGE";
    case ConfigFileRefusal::Unreadable: return "NOT READABLE";
  }
  return "";
}

bool SaveConfigFile() {
  if (config_file_refusal != ConfigFileRefusal::None) return false;
  const std::optional<std::vector<std::string>> lines = ConfigLines();
  return lines && SaveFile(ConfigPath(), ChangedSettings() + HandSetLines(*lines));
}

}  // namespace k40::deck
