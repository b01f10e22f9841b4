#pragma once

// The two text files in which the weather add-on keeps its stations and their present weather.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "route/wind_layer.h"
#include "support/files.h"
#include "support/lat_lon.h"

namespace k40::deck {

std::string SnapshotPath();
// The add-on's station list and snapshot, for every station of the world.
inline constexpr std::uint64_t kLargestWeatherFile = 64 * kMegabyte;

// A line of the snapshot: "KSEA::METAR::TAF::WINDS". A field that the line lacks is empty.
struct SnapshotLine {
  std::string_view ident;
  std::string_view metar;
  std::string_view taf;
  std::string_view winds;
};
SnapshotLine ParseSnapshotLine(std::string_view line);

struct StationWinds {
  std::string ident;
  LatLon pos;
  std::array<WindLayer, 9> levels{};  // 3000 to 39000 ft

  const WindLayer& NearestLevel(int altitude_ft) const;
};

// The listed stations that the snapshot has a line for; nothing when either file can't be read.
std::optional<std::vector<StationWinds>> ReadStationWinds();

}  // namespace k40::deck
