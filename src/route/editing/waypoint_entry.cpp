// The forms in which the crew may type a waypoint.

#include <cmath>
#include <optional>
#include <string_view>

#include "cdu/navigation_state.h"
#include "navdata/geodesy.h"
#include "route/editing/candidates.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// A three-letter place, its bearing, the slash and one distance digit, as in SEA090/1.
constexpr size_t kShortestCompoundEntry = 8;
constexpr size_t kLongestEntry = 29;
constexpr size_t kShortestTwoPlaceEntry = 13;
constexpr size_t kBearingDigits = 3;

// AsTyped keeps the entry as the name, ByDegrees shortens it to whole degrees, and Numbered takes
// the next WPT name.
enum class Naming { AsTyped, ByDegrees, Numbered };

// In a pattern, N and E are the hemisphere letters; D and M the latitude's degrees and minutes, d and m the
// longitude's. A decimal point belongs to the minutes.
struct PositionLayout {
  std::string_view pattern;
  Naming naming;
};

constexpr PositionLayout kPositionLayouts[] = {
    {"NDDEddd", Naming::AsTyped},       {"DDNdddE", Naming::AsTyped},       {"NDDMM.MEdddmm.m", Naming::Numbered},
    {"NDDMMEdddmm", Naming::ByDegrees}, {"DDMMNdddmmE", Naming::ByDegrees}, {"NDDDMMEdddmm", Naming::ByDegrees},
};

bool Fits(std::string_view entry, std::string_view pattern) {
  // The last tenth of a minute may be left out, and more digits may follow it.
  const bool length_fits = Contains(pattern, ".") ? entry.size() + 1 >= pattern.size() && entry.size() <= kLongestEntry
                                                  : entry.size() == pattern.size();
  if (!length_fits) return false;
  // An entry one character shorter than its pattern is not read past its end, because the last
  // place of a pattern with a point is a digit, which is not compared.
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == 'N' && entry[i] != 'N' && entry[i] != 'S') return false;
    if (pattern[i] == 'E' && entry[i] != 'E' && entry[i] != 'W') return false;
    if (pattern[i] == '.' && entry[i] != '.') return false;
  }
  return true;
}

NavFix CreatedFix(std::string ident, LatLon pos, const char* kind) {
  NavFix fix;
  fix.ident = std::move(ident);
  fix.pos = pos;
  fix.kind = kind;
  return fix;
}

// Cuts each field out of the entry at the place where its letters stand in the pattern. In
// N4712.3W12215.6 the M field is 12.3, so the latitude is 47 + 12.3 / 60 = 47.205. Digits typed
// beyond the pattern's end fall outside the fields and do not count.
NavFix ReadPosition(const std::string& entry, const PositionLayout& layout) {
  const auto field = [&](char letter) {
    const size_t first = layout.pattern.find(letter);
    return Slice(entry, first, layout.pattern.rfind(letter) - first + 1);
  };
  const double lat = LeadingNumber(field('D')) + LeadingNumber(field('M')) / 60;
  const double lon = LeadingNumber(field('d')) + LeadingNumber(field('m')) / 60;

  std::string name = entry;
  if (layout.naming == Naming::Numbered) name = NextCreatedWaypointName();
  if (layout.naming == Naming::ByDegrees) {
    // The last two latitude digits serve both widths: N04712W12215 and N4712W12215 are both named
    // N47W122.
    name = field('N') + field('D').substr(field('D').size() - 2) + field('E') + field('d');
  }
  return CreatedFix(name, {field('N') == "S" ? -lat : lat, field('E') == "W" ? -lon : lon}, "I");
}

// "5050N" is 50N 050W and "50N40" is 50N 140W. The letter names a quarter of the globe.
std::optional<NavFix> ReadOceanicName(const std::string& name) {
  if (name.size() != 5 || !IsDigit(name[0]) || !IsDigit(name[1]) || !IsDigit(name[3])) return std::nullopt;
  const auto is_quarter = [](char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; };
  const bool below_100 = is_quarter(name[4]);
  const char quarter = below_100 ? name[4] : name[2];
  if (!is_quarter(quarter)) return std::nullopt;

  const double lat = LeadingInt(name.substr(0, 2));
  const double lon = LeadingInt(below_100 ? name.substr(2, 2) : "1" + name.substr(3));
  // N is north and west, E north and east, S south and east, W south and west: 20S60 is 20S 160E.
  const bool south = quarter == 'S' || quarter == 'W';
  const bool west = quarter == 'N' || quarter == 'W';
  return CreatedFix(name, {south ? -lat : lat, west ? -lon : lon}, "O");
}

WaypointParse Offer(const NavFix& fix) {
  // Checked before storing, so a position such as N91W100 does not get into the list.
  if (std::abs(fix.pos.lat) > 90 || std::abs(fix.pos.lon) > 180) return WaypointParse::Invalid;
  waypoint_entry.waypoint_candidates = {fix};
  return WaypointParse::Found;
}

WaypointParse OfferIdentifier(const std::string& ident) {
  // The database goes first, so a stored fix whose name also reads as an oceanic one is taken from
  // there.
  waypoint_entry.waypoint_candidates = FindWaypoints(ident);
  if (WaypointCandidateCount() > 0) return WaypointParse::Found;
  const std::optional<NavFix> oceanic = ReadOceanicName(ident);
  return oceanic ? Offer(*oceanic) : WaypointParse::NotInDatabase;
}

WaypointParse OfferCrossing(const std::string& place, double bearing, const std::string& second_place,
                            double second_bearing) {
  const std::vector<NavFix> seconds = FindWaypoints(second_place);
  if (seconds.empty()) return WaypointParse::NotInDatabase;
  const NavFix& second = seconds.front();
  ref_nav = {second.ident, second.pos, second.kind, second.freq, second.elevation_text};

  const std::vector<NavFix> firsts = FindWaypoints(place);
  if (firsts.empty()) return WaypointParse::NotInDatabase;
  // Keeps the first place's identifier, kind and frequency; just the position moves to the
  // crossing.
  NavFix fix = firsts.front();
  const std::optional<LatLon> crossing = CourseIntersection(fix.pos, bearing, second.pos, second_bearing);
  if (!crossing) return WaypointParse::NotInDatabase;
  fix.pos = *crossing;
  waypoint_entry.place_bearing = bearing;
  waypoint_entry.second_place_bearing = second_bearing;
  return Offer(fix);
}

// "SEA090/12" or "SEA330/PAE270".
WaypointParse OfferPlaceAndBearing(const std::string& entry, size_t slash) {
  const std::string place = entry.substr(0, slash - kBearingDigits);
  const double bearing = LeadingNumber(entry.substr(slash - kBearingDigits, kBearingDigits));
  const std::string rest = entry.substr(slash + 1);
  if (bearing < 0) return WaypointParse::NotInDatabase;

  // A positive number after the slash is a distance; PAE270 gives none and goes on to the second
  // form.
  if (const double distance = LeadingNumber(rest); distance > 0) {
    const WaypointParse result = OfferIdentifier(place);
    if (result != WaypointParse::Found) return result;
    // The candidates stay at the place itself; bearing and distance are handed on beside them.
    waypoint_entry.place_bearing = bearing;
    waypoint_entry.place_distance = Truncate(distance);
    return result;
  }

  if (entry.size() < kShortestTwoPlaceEntry || rest.size() < kBearingDigits) return WaypointParse::NotInDatabase;
  // The last three characters are the bearing and what comes before them is the place, whatever
  // its length: PAE270 splits into PAE and 270.
  const int second_bearing = LeadingInt(rest.substr(rest.size() - kBearingDigits));
  if (second_bearing < 0) return WaypointParse::NotInDatabase;
  return OfferCrossing(place, bearing, rest.substr(0, rest.size() - kBearingDigits), second_bearing);
}

}  // namespace

WaypointParse ParseWaypointEntry(const std::string& entry) {
  // Cleared first, so that an entry that fails leaves no candidate, bearing or distance of the one
  // before it. The airway indexes are not touched.
  waypoint_entry.waypoint_candidates.clear();
  waypoint_entry.place_bearing = -1;
  waypoint_entry.place_distance = 0;
  waypoint_entry.second_place_bearing = -1;

  for (const PositionLayout& layout : kPositionLayouts) {
    if (Fits(entry, layout.pattern)) return Offer(ReadPosition(entry, layout));
  }
  const size_t slash = entry.find('/');
  const bool compound = entry.size() >= kShortestCompoundEntry && entry.size() <= kLongestEntry;
  // The slash needs three characters before it, or the start of the bearing would lie before the
  // entry. Other entries with a slash are looked up whole as an identifier.
  if (compound && slash != std::string::npos && slash >= kBearingDigits) return OfferPlaceAndBearing(entry, slash);
  return OfferIdentifier(entry);
}

}  // namespace k40::deck
