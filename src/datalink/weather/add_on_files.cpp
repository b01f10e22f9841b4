#include "datalink/weather/add_on_files.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/state.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLevelsFt[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
constexpr std::string_view kSeparator = "::";
constexpr std::size_t kTafPadding = 2;  // characters before the separator that are no part of the forecast
constexpr std::size_t kDirectionDigits = 3;

std::string_view TakeField(std::string_view& rest, std::size_t padding = 0) {
  const std::size_t end = rest.find(kSeparator);
  if (end == rest.npos) return std::exchange(rest, {});
  const std::string_view field = rest.substr(0, end - std::min(end, padding));
  rest.remove_prefix(end + kSeparator.size());
  return field;
}

// A text without a closing slash stays, and so serves all higher levels too.
std::string_view TakeGroup(std::string_view& rest) {
  const std::size_t slash = rest.find('/');
  if (slash == rest.npos || slash == 0) return rest;
  const std::string_view group = rest.substr(0, slash);
  rest.remove_prefix(slash + 1);
  return group;
}

// "270,045,-05/" for each level.
std::array<WindLayer, 9> ParseWinds(std::string_view winds) {
  std::array<WindLayer, 9> levels;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const std::string_view group = TakeGroup(winds);
    const std::size_t comma = group.find(',');
    const std::string_view speed = comma == group.npos ? group : group.substr(comma + 1);
    levels[level] = {kLevelsFt[level], LeadingNumber(group.substr(0, kDirectionDigits)), LeadingNumber(speed)};
  }
  return levels;
}

}  // namespace

std::string SnapshotPath() { return module_state.weather_addon_dir + "\\current_wx_snapshot.txt"; }

SnapshotLine ParseSnapshotLine(std::string_view line) {
  return {.ident = TakeField(line), .metar = TakeField(line), .taf = TakeField(line, kTafPadding), .winds = line};
}

const WindLayer& StationWinds::NearestLevel(int altitude_ft) const {
  const auto gap = [altitude_ft](const WindLayer& level) { return std::abs(altitude_ft - level.wind_alt); };
  return *std::ranges::min_element(levels, {}, gap);
}

std::optional<std::vector<StationWinds>> ReadStationWinds() {
  std::optional<std::string> list =
      ReadFile(module_state.weather_addon_dir + "\\wx_station_list.txt", kLargestWeatherFile);
  const std::optional<std::string> snapshot = ReadFile(SnapshotPath(), kLargestWeatherFile);
  if (!list || !snapshot) return std::nullopt;

  std::unordered_map<std::string_view, std::string_view> winds_by_ident;
  for (const std::string_view line : SplitLines(*snapshot)) {
    const SnapshotLine fields = ParseSnapshotLine(line);
    if (Contains(line, kSeparator)) winds_by_ident.try_emplace(fields.ident, fields.winds);
  }

  std::ranges::replace(*list, ',', ' ');
  std::vector<StationWinds> stations;
  for (const std::string_view line : SplitLines(*list)) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.size() < 3) continue;
    const auto winds = winds_by_ident.find(words[0]);
    if (winds == winds_by_ident.end()) continue;
    const LatLon pos{LeadingNumber(words[1]), LeadingNumber(words[2])};
    stations.push_back({std::string(words[0]), pos, ParseWinds(winds->second)});
  }
  return stations;
}

}  // namespace k40::deck
