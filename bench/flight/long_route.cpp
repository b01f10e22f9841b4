/*
 * Builds a route of a chosen number of legs from Seattle to Miami and writes it as flight plan
 * text. The airway file becomes a network of fixes linked to their neighbours, which the route
 * then walks greedily, one unflown fix at a time, toward a cycle of turning points. Where the walk
 * ends early, direct fixes make up the count. With no airway points read, the whole route between
 * the airports is direct fixes.
 */
#include "bench/flight/long_route.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "support/text.h"

namespace k40::bench {
namespace {

constexpr LatLon kSeattle{47.449, -122.309};
constexpr LatLon kMiami{25.793, -80.290};
// Where the airways lead on from Miami: round the country, so that the route stays long and over land.
constexpr LatLon kTurningPoints[] = {
    kMiami, {42.363, -71.006}, {41.979, -87.904}, {39.856, -104.674}, {33.943, -118.408}};
constexpr double kTurningPointReachedNm = 60;
// Airways of one name in two countries follow each other in the file.
constexpr double kLongestAirwayLegNm = 300;
constexpr double kEarthRadiusNm = 3440.065;
constexpr double kDirectStepDegrees = 1.0;

struct AirwayPoint {
  std::string airway;
  int sequence = 0;
  std::string ident;
  LatLon pos;
};

using FixKey = std::pair<std::string, std::pair<long, long>>;  // ident and position to a thousandth of a degree

FixKey KeyOf(const std::string& ident, LatLon pos) {
  return {ident, {std::lround(pos.lat * 1000), std::lround(pos.lon * 1000)}};
}

struct Neighbour {
  std::string airway;
  FixKey key;
};

struct AirwayFix {
  std::string ident;
  LatLon pos;
  std::vector<Neighbour> neighbours;  // on every airway through it
};

std::map<FixKey, AirwayFix> ReadAirwayNetwork(const std::string& file) {
  std::vector<AirwayPoint> points;
  std::ifstream text(file);
  for (std::string line; std::getline(text, line);) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.size() < 5 || line.starts_with(';')) continue;
    points.push_back({std::string(words[0]),
                      static_cast<int>(LeadingNumber(words[1])),
                      std::string(words[2]),
                      {LeadingNumber(words[3]), LeadingNumber(words[4])}});
  }
  std::map<FixKey, AirwayFix> network;
  for (const AirwayPoint& point : points) network.try_emplace(KeyOf(point.ident, point.pos), point.ident, point.pos);
  // Only consecutive lines are linked, so the file's order matters. The sequence must rise: after
  // 1, 2, 3 a new 1 under the same name starts another stretch, with no link from 3. Links go both
  // ways, and at() finds its key because every point was entered above.
  for (size_t i = 1; i < points.size(); ++i) {
    const AirwayPoint& a = points[i - 1];
    const AirwayPoint& b = points[i];
    if (a.airway != b.airway || b.sequence <= a.sequence) continue;
    if (DistanceBetweenNm(a.pos, b.pos) > kLongestAirwayLegNm) continue;
    network.at(KeyOf(a.ident, a.pos)).neighbours.push_back({a.airway, KeyOf(b.ident, b.pos)});
    network.at(KeyOf(b.ident, b.pos)).neighbours.push_back({a.airway, KeyOf(a.ident, a.pos)});
  }
  return network;
}

LatLon StepToward(LatLon from, LatLon to, double degrees) {
  const double dlat = to.lat - from.lat;
  const double dlon = to.lon - from.lon;
  const double length = std::hypot(dlat, dlon);
  // This branch also keeps a length of zero out of the divisions below.
  if (length < degrees) return {from.lat - degrees, from.lon};  // past the target: on south
  return {from.lat + dlat / length * degrees, from.lon + dlon / length * degrees};
}

std::string DirectFixName(int number) { return Format("BNCH%d", number); }

}  // namespace

double DistanceBetweenNm(LatLon from, LatLon to) {
  const double rad = std::numbers::pi / 180;
  // Haversine formula: one degree of latitude comes to about 60.04 NM.
  const double a =
      std::pow(std::sin((to.lat - from.lat) * rad / 2), 2) +
      std::cos(from.lat * rad) * std::cos(to.lat * rad) * std::pow(std::sin((to.lon - from.lon) * rad / 2), 2);
  return 2 * kEarthRadiusNm * std::asin(std::sqrt(a));
}

std::vector<RouteFix> MakeLongRoute(const std::string& navdata_folder, int legs) {
  const auto network = ReadAirwayNetwork(navdata_folder + "/awys.txt");
  std::vector<RouteFix> route{{"KSEA", kSeattle, ""}};

  // The airway fix nearest the airport, then always the unflown neighbour that is nearest the next turning point.
  const AirwayFix* at = nullptr;
  for (const auto& [key, fix] : network) {
    if (!at || DistanceBetweenNm(kSeattle, fix.pos) < DistanceBetweenNm(kSeattle, at->pos)) at = &fix;
  }
  std::set<FixKey> flown;
  std::string via;
  size_t turning_point = 0;
  while (at && static_cast<int>(route.size()) < legs) {
    route.push_back({at->ident, at->pos, via});
    // Without this record the walk could turn back and circle between the same fixes.
    flown.insert(KeyOf(at->ident, at->pos));
    const LatLon target = kTurningPoints[turning_point];
    // The target was copied above, so a new turning point guides the choice from the next fix on,
    // not this one.
    if (DistanceBetweenNm(at->pos, target) < kTurningPointReachedNm)
      turning_point = (turning_point + 1) % std::size(kTurningPoints);
    const AirwayFix* best = nullptr;
    for (const Neighbour& next : at->neighbours) {
      const AirwayFix& fix = network.at(next.key);
      if (flown.contains(next.key)) continue;
      if (!best || DistanceBetweenNm(fix.pos, target) < DistanceBetweenNm(best->pos, target)) {
        best = &fix;
        via = next.airway;
      }
    }
    // Null at a dead end, where every neighbour is flown, which ends the walk.
    at = best;
  }
  for (int number = 1; static_cast<int>(route.size()) < legs; ++number)
    route.push_back({DirectFixName(number), StepToward(route.back().pos, kMiami, kDirectStepDegrees), ""});
  // Added beyond the count: for 200 legs the loops stop at 200 fixes, and this one, the 201st,
  // closes the last leg.
  route.push_back({"KMIA", kMiami, ""});
  return route;
}

std::string RouteFileText(const std::vector<RouteFix>& route, int cruise_altitude_ft) {
  std::ostringstream text;
  text << "CruiseAlt=" << cruise_altitude_ft << "\nCostIndex=80\n[FlightPlan]\n";
  for (size_t i = 0; i < route.size(); ++i) {
    const bool airport = i == 0 || i + 1 == route.size();
    text << Format("%s %.6f %.6f %s --- %s\n", route[i].ident.c_str(), route[i].pos.lat, route[i].pos.lon,
                   airport ? "APT" : "WPT", route[i].via.empty() ? "---" : route[i].via.c_str());
  }
  return text.str();
}

}  // namespace k40::bench
