#include "common/settings_file.h"

#include <algorithm>
#include <span>

#include "common/config_keys.h"
#include "common/setting_line.h"
#include "support/files.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The user's own lines, some hundred keys and their comments, may fill 4 MB; the lines that a save writes from the
// settings have room beyond that, so that a file that is read can always be saved with a change and read again.
constexpr std::uint64_t kLargestUsersLines = 4 * kMegabyte;
constexpr std::uint64_t kLargestSettingLines = 64 * 1024;  // 87 settings, the longest of them a path
constexpr std::uint64_t kLargestConfigFile = kLargestUsersLines + kLargestSettingLines;

// Set when the file was there but could not be read; saves then leave it as it is, since they would lose its lines.
FileFault config_file_refusal = FileFault::None;
[[maybe_unused]] const bool kept = start_values.Keep(config_file_refusal);

std::string ConfigPath() { return RootPath("Veltrane\\zxk40.cfg"); }

// The file is the user's as much as the save's, and an editor may leave its last line without an end: only a line cut
// before its value tells that the file was cut off. An empty file is what a save writes while every setting has its
// start value.
constexpr StoredKind kConfigFile = {.cut_off = EndsInCutKeyLine};

struct ConfigLines {
  std::vector<std::string> lines;
  FileFault fault = FileFault::None;
};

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

// A line that a save writes afresh from the setting it names, rather than keeping it: its key is one of the saved
// ones, and its value was taken.
bool IsSettingsLine(const SettingLine& line) {
  const ConfigKey* saved = FindKey(SavedConfigKeys(), line.key);
  return saved && saved->Accepts(line.value);
}

// Whether a save keeps the line: a comment, a line that the user has put into the file by hand, or one whose value
// was not taken while nothing has been set in its place since.
bool KeepsLine(const SettingLine& line) {
  const ConfigKey* saved = FindKey(SavedConfigKeys(), line.key);
  return !saved || (!saved->Accepts(line.value) && !saved->changed_value());
}

// What a save would otherwise lose, in the order of the file.
std::string UsersLines(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (KeepsLine(ParseSettingLine(line))) text += line + "\n";
  }
  return text;
}

// Whether either share of the file is larger than it may be.
bool IsTooLarge(const std::vector<std::string>& lines) {
  std::uint64_t users = 0;
  std::uint64_t settings = 0;
  for (const std::string& line : lines) (IsSettingsLine(ParseSettingLine(line)) ? settings : users) += line.size() + 1;
  return users > kLargestUsersLines || settings > kLargestSettingLines;
}

// The file's lines, none when it is not there, or why it cannot be read whole.
ConfigLines ReadConfigLines() {
  const StoredText file = ReadStoredText(ConfigPath(), kLargestConfigFile, kConfigFile);
  if (file.fault == FileFault::Missing) return {};
  if (file.fault != FileFault::None) return {.fault = file.fault};
  const std::vector<std::string_view> split = SplitLines(file.text);
  ConfigLines read{.lines = {split.begin(), split.end()}};
  if (IsTooLarge(read.lines)) return {.fault = FileFault::TooLarge};
  return read;
}

}  // namespace

void ApplyConfigFile() {
  const ConfigLines read = ReadConfigLines();
  config_file_refusal = read.fault;
  for (const std::string& line : read.lines) ApplyLine(ParseSettingLine(line));
}

FileFault ConfigFileRefused() { return config_file_refusal; }

FileOutcome SaveConfigFile() {
  if (config_file_refusal != FileFault::None) return {.done = false, .why = config_file_refusal};
  // Read again: the user may have edited the file since the start.
  const ConfigLines read = ReadConfigLines();
  if (read.fault != FileFault::None) return {.done = false, .why = read.fault};
  // The comments that head the file stay at its head, before the settings; the user's other lines follow them.
  const auto heading_end = std::ranges::find_if(
      read.lines, [](const std::string& line) { return !line.starts_with(';') && !Trim(line).empty(); });
  const std::string text = UsersLines(std::span(read.lines.begin(), heading_end)) + ChangedSettings() +
                           UsersLines(std::span(heading_end, read.lines.end()));
  const std::vector<std::string_view> written = SplitLines(text);
  if (IsTooLarge({written.begin(), written.end()})) return {.done = false, .why = FileFault::TooLarge};
  return SaveStoredText(ConfigPath(), text, kLargestConfigFile);
}

}  // namespace k40::deck
