/*
 * Reads the weather add-on's snapshot and station list, and joins them by ident into stations with
 * a position and winds at nine levels. ReadStationWinds drives the work: ParseSnapshotLine cuts
 * each snapshot line into fields, and ParseWinds turns the last of them into wind layers. The
 * pieces stay views into the file texts until the results are copied out.
 */
#include "datalink/weather/add_on_files.h"

#include <algorithm>
#include <cmath>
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
  // The smaller of the two keeps the unsigned subtraction from wrapping when a field is shorter
  // than its padding: one character with a padding of two gives an empty field.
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

// As the crew could have entered it on the CDU: from 0 to 360 degrees and below 360 knots.
bool IsEnterable(const WindLayer& wind) {
  constexpr double kWindLimit = 360;
  return wind.wind_dir >= 0 && wind.wind_dir <= kWindLimit && wind.wind_spd >= 0 && wind.wind_spd < kWindLimit;
}

bool IsOnEarth(LatLon pos) { return std::abs(pos.lat) <= 90 && std::abs(pos.lon) <= 180; }

// "270,045,-05/" for each level; a wind that the CDU would refuse is none.
std::array<WindLayer, 9> ParseWinds(std::string_view winds) {
  std::array<WindLayer, 9> levels;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const std::string_view group = TakeGroup(winds);
    const std::size_t comma = group.find(',');
    const std::string_view speed = comma == group.npos ? group : group.substr(comma + 1);
    // For "270,045,-05" the direction comes from the first three characters and the speed from
    // "045,-05", which gives 45.
    const double direction = LeadingNumber(group.substr(0, kDirectionDigits));
    levels[level] = {kLevelsFt[level], direction, LeadingNumber(speed)};
    // The altitude stays, so NearestLevel can still pick this level and finds it calm.
    if (!IsEnterable(levels[level])) levels[level] = {kLevelsFt[level], 0, 0};
  }
  return levels;
}

}  // namespace

std::string SnapshotPath() { return module_state.weather_addon_dir + "\\current_wx_snapshot.txt"; }

SnapshotLine ParseSnapshotLine(std::string_view line) {
  // Each TakeField shortens `line`, and a braced list is evaluated from left to right, so the
  // fields must stay in the order of the text; winds gets what is left.
  return {.ident = TakeField(line), .metar = TakeField(line), .taf = TakeField(line, kTafPadding), .winds = line};
}

const WindLayer& StationWinds::NearestLevel(int altitude_ft) const {
  const auto gap = [altitude_ft](const WindLayer& level) { return std::abs(altitude_ft - level.wind_alt); };
  // On a tie the first, lower level wins: 7500 ft is 1500 from both 6000 and 9000, and gives 6000.
  return *std::ranges::min_element(levels, {}, gap);
}

std::optional<std::vector<StationWinds>> ReadStationWinds() {
  std::optional<std::string> list =
      ReadFile(module_state.weather_addon_dir + "\\wx_station_list.txt", kLargestWeatherFile);
  const std::optional<std::string> snapshot = ReadFile(SnapshotPath(), kLargestWeatherFile);
  // No value means that either file gave no text; an empty vector means that no station matched.
  if (!list || !snapshot) return std::nullopt;

  std::unordered_map<std::string_view, std::string_view> winds_by_ident;
  for (const std::string_view line : SplitLines(*snapshot)) {
    const SnapshotLine fields = ParseSnapshotLine(line);
    // The first line of an ident wins. Keys and values point into `snapshot`, which must stay
    // unchanged while the map is in use.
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
    if (!IsOnEarth(pos)) continue;
    // The ident is copied because `list`, which the words point into, is gone once this returns.
    stations.push_back({std::string(words[0]), pos, ParseWinds(winds->second)});
  }
  return stations;
}

}  // namespace k40::deck
