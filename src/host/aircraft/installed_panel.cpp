/*
 * Looks up a title in the Aircraft.cfg files under one root and gives back the panel named beside
 * it. InstalledPanel reads a folder's file, EntriesOf cuts it into sections, and the search stops
 * at the first matching title, so later folders are not read.
 */
#include "host/aircraft/installed_panel.h"

#include <optional>
#include <vector>

#include "support/files.h"
#include "support/text.h"

namespace k40::sim {
namespace {

constexpr std::uint64_t kLargestAircraftCfg = 4 * kMegabyte;

struct Entry {
  std::string title;
  std::string panel;
};

// The value of a "key=value" line, blanks around either part aside; nothing for a line with another key.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  // Only the first '=' splits the line, so "title=A=B" has the value "A=B".
  const std::size_t equals = line.find('=');
  if (equals == line.npos || !EqualsIgnoringCase(Trim(line.substr(0, equals)), key)) return std::nullopt;
  return Trim(line.substr(equals + 1));
}

std::vector<Entry> EntriesOf(const std::vector<std::string>& lines) {
  std::vector<Entry> entries;
  for (const std::string& raw : lines) {
    const std::string_view line = Trim(raw);
    if (line.starts_with('[')) entries.emplace_back();
    // Lines before the first section header belong to no entry, and back() on an empty vector
    // would be undefined.
    if (entries.empty()) continue;
    if (const auto title = ValueOf(line, "title")) entries.back().title = *title;
    if (const auto panel = ValueOf(line, "panel")) entries.back().panel = *panel;
  }
  return entries;
}

}  // namespace

std::string InstalledPanel(const std::string& root, std::string_view title) {
  const std::string airplanes = root + "/SimObjects/Airplanes";
  for (const std::string& folder : ListFolder(airplanes)) {
    const auto lines = ReadLines(airplanes + "/" + folder + "/Aircraft.cfg", kLargestAircraftCfg);
    // A folder whose file gives no lines is passed over, and the search goes on.
    if (!lines) continue;
    for (const Entry& entry : EntriesOf(*lines)) {
      if (EqualsIgnoringCase(entry.title, title)) return entry.panel;
    }
  }
  return "";
}

}  // namespace k40::sim
