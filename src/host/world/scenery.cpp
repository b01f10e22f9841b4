/*
 * Reads airports and beacons from the navigation files once, then answers what lies near the
 * aircraft, how high the ground is and what the magnetic variation is. CentreOn has to come first:
 * it fills the nearby lists, and GroundAt and Variation blend the nearest of those airports. The
 * lists hold pointers into the two vectors that the constructor fills, so those must not change
 * afterwards.
 */
#include "host/world/scenery.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/world/earth.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

constexpr std::uint64_t kLargestSceneryFile = 256 * kMegabyte;  // the navigation data it is made from

using Fields = std::vector<std::string_view>;

constexpr double kRadioRangeNm = 250;
constexpr double kRecentreAfterNm = 3;
constexpr double kLevelAroundAirportNm = 3;
constexpr std::size_t kAirportsBlended = 8;
constexpr double kLowestGroundFt = -1500;   // the shore of the Dead Sea lies some 1400 ft below the sea
constexpr double kHighestGroundFt = 29100;  // the summit of the highest mountain

void ForEachRecord(const std::string& path, const auto& use) {
  // A file that gives no contents yields no records. The fields are views into this string, so
  // `use` must copy what it keeps.
  const std::string contents = ReadFile(path, kLargestSceneryFile).value_or("");
  for (const std::string_view line : SplitLines(contents)) {
    const Fields fields = SplitWords(line);
    if (fields.size() >= 5 && !line.starts_with(';')) use(fields);
  }
}

LatLon PositionAt(const Fields& fields, std::size_t first) {
  return {LeadingNumber(Field(fields, first)), LeadingNumber(Field(fields, first + 1))};
}

Runway ReadRunway(std::string_view word) {
  const Fields fields = Split(word, '_');
  return {.name = std::string(fields[0]),
          .threshold = PositionAt(fields, 2),
          .length_ft = LeadingNumber(Field(fields, 1)),
          .magnetic_course = LeadingNumber(Field(fields, 4)),
          .localizer_khz = Round(LeadingNumber(Field(fields, 5)) * 1000),
          .localizer_ident = std::string(Field(fields, 6))};
}

std::string OppositeEnd(std::string_view name) {
  const char* side = name.ends_with('L') ? "R" : name.ends_with('R') ? "L" : name.ends_with('C') ? "C" : "";
  // 16L gives 34R, 36 gives 18 and 19 gives 01. The number is padded to two digits because
  // FindRunway compares names as text.
  return Format("%02d%s", (LeadingInt(name) % 36 + 17) % 36 + 1, side);
}

// The files give magnetic courses only; a true one follows from the two thresholds.
void SurveyRunways(Airport& airport) {
  double longest_ft = 0;
  std::vector<Runway*> unpaired;
  for (Runway& runway : airport.runways) {
    const Runway* opposite = airport.FindRunway(OppositeEnd(runway.name));
    // Two ends on the same spot have no bearing between them.
    if (!opposite || opposite->threshold == runway.threshold) {
      unpaired.push_back(&runway);
      continue;
    }
    runway.true_course = TrueBearing(runway.threshold, opposite->threshold);
    if (runway.length_ft > longest_ft) {
      longest_ft = runway.length_ft;
      // East is positive: 180 true and 164 magnetic make 16. It is wrapped because 5 less 355
      // should be 10, not -350.
      airport.variation = Wrap180(runway.true_course - runway.magnetic_course);
    }
  }
  // These wait until the loop has settled the variation. Without a pair to give one, the magnetic
  // course stands as the true one and the variation stays empty.
  for (Runway* runway : unpaired)
    runway->true_course = Wrap360(runway->magnetic_course + airport.variation.value_or(0));
}

// The ground is made from the airports' elevations, so one that no place on earth has is no airport at all.
std::optional<Airport> ReadAirport(const Fields& fields) {
  const std::optional<double> elevation_ft = ParseNumber(fields[2]);
  if (!elevation_ft || *elevation_ft < kLowestGroundFt || *elevation_ft > kHighestGroundFt) return std::nullopt;
  Airport airport{std::string(fields[0]), PositionAt(fields, 3), *elevation_ft};
  // From the sixth field on, each word is a runway.
  for (std::size_t i = 5; i < fields.size(); ++i) airport.runways.push_back(ReadRunway(fields[i]));
  SurveyRunways(airport);
  return airport;
}

Beacon ReadBeacon(const Fields& fields) {
  const double frequency = LeadingNumber(Field(fields, 5));
  // VHF frequencies are given in MHz, others in kHz: 113.7 becomes 113700, and 362 stays as it is.
  const bool in_megahertz = frequency >= 108 && frequency < 118;
  return {std::string(fields[0]), PositionAt(fields, 2), in_megahertz ? frequency * 1000 : frequency};
}

template <typename Place>
std::vector<const Place*> InRadioRange(const std::vector<Place>& places, LatLon centre) {
  std::vector<std::pair<double, const Place*>> found;
  for (const Place& place : places) {
    // A degree of latitude is 60 NM, so this test and the next drop far places before the costlier
    // distance is taken. The longitude limit is doubled because meridians draw together towards
    // the poles.
    if (std::abs(place.position.lat - centre.lat) * 60 > kRadioRangeNm) continue;
    if (std::abs(Wrap180(place.position.lon - centre.lon)) * 60 * CosDeg(centre.lat) > 2 * kRadioRangeNm) continue;
    const double distance = DistanceNm(centre, place.position);
    if (distance <= kRadioRangeNm) found.emplace_back(distance, &place);
  }
  std::ranges::sort(found);
  std::vector<const Place*> nearest_first;
  for (const auto& [distance, place] : found) nearest_first.push_back(place);
  return nearest_first;
}

using BlendedDistances = std::array<double, kAirportsBlended>;  // NM to each of the nearest airports

// The mean of a value over the nearest airports, in which the one at hand outweighs all others.
double Blend(const std::vector<const Airport*>& airports, const BlendedDistances& distances, const auto& value_of) {
  double sum = 0;
  double weights = 0;
  const std::size_t blended = std::min(airports.size(), kAirportsBlended);
  for (std::size_t i = 0; i < blended; ++i) {
    const std::optional<double> value = value_of(*airports[i]);
    // Left out, not counted as zero, which would pull the mean down.
    if (!value) continue;
    const double distance = distances[i];
    // Airports 4 and 5 NM away lie 1 and 2 beyond the level ground and weigh 1 and 1/16, so
    // elevations of 100 and 270 ft blend to 110. Within 3 NM the thousandth takes over, which
    // makes the weight huge yet still favours the closer of two airports; the last term prevents a
    // division by zero at the airport itself.
    const double beyond = std::max(distance - kLevelAroundAirportNm, distance * 1e-3) + 1e-6;
    const double weight = 1 / (beyond * beyond * beyond * beyond);
    sum += *value * weight;
    weights += weight;
  }
  return DivideOr(sum, weights, 0);
}

}  // namespace

const Runway* Airport::FindRunway(std::string_view name) const {
  const auto found = std::ranges::find_if(runways, [&](const Runway& r) { return EqualsIgnoringCase(r.name, name); });
  return found == runways.end() ? nullptr : &*found;
}

Scenery::Scenery(const std::string& root) {
  const std::string folder = root + "/Veltrane/ZXK40/Navdata/";
  ForEachRecord(folder + "apts.txt", [&](const Fields& fields) {
    if (std::optional<Airport> airport = ReadAirport(fields)) airports_.push_back(std::move(*airport));
  });
  ForEachRecord(folder + "navs.txt", [&](const Fields& fields) { beacons_.push_back(ReadBeacon(fields)); });
}

const Airport* Scenery::FindAirport(std::string_view ident) const {
  // The file's idents are taken to be in capitals already.
  const auto found = std::ranges::find(airports_, ToUpper(ident), &Airport::ident);
  return found == airports_.end() ? nullptr : &*found;
}

void Scenery::CentreOn(LatLon position) {
  // Measured from the last centre, not the last position, so that slow movement adds up.
  if (centre_ && DistanceNm(*centre_, position) < kRecentreAfterNm) return;
  centre_ = position;
  nearby_airports_ = InRadioRange(airports_, position);
  // Rebuilt in the order of nearby_airports_, since Blend matches airports and distances by index.
  nearby_points_.clear();
  for (std::size_t i = 0; i < std::min(nearby_airports_.size(), kAirportsBlended); ++i) {
    nearby_points_.emplace_back(nearby_airports_[i]->position);
  }
  nearby_beacons_ = InRadioRange(beacons_, position);
}

Scenery::Ground Scenery::GroundAt(const SpherePoint& place) const {
  BlendedDistances distances{};
  for (std::size_t i = 0; i < nearby_points_.size(); ++i) distances[i] = DistanceNm(place, nearby_points_[i]);
  const double feet = Blend(nearby_airports_, distances, [](const Airport& airport) { return airport.elevation_ft; });
  // The unfilled first distance is 0, which would read as an airport right here.
  if (nearby_points_.empty()) return {feet, std::nullopt};
  return {feet, distances.front()};
}

double Scenery::Variation(LatLon position) const {
  const double cos_latitude = CosDeg(position.lat);
  BlendedDistances distances{};
  for (std::size_t i = 0; i < nearby_points_.size(); ++i) {
    distances[i] = DistanceNm(position, cos_latitude, nearby_points_[i].position, nearby_points_[i].cos_lat);
  }
  return Blend(nearby_airports_, distances, [](const Airport& airport) { return airport.variation; });
}

}  // namespace k40::sim
