/*
 * Turns the text of a flight plan into waypoints, one line at a time. ParsePlnFile picks the
 * reader by looking for an XML tag: ReadKeyLines gets a whole waypoint from a single line, while
 * ReadXmlLines gathers one over several lines until its closing tag. Both hand their coordinates
 * to ReadPosition, which refuses those out of range. The fields are views into the caller's text,
 * but the waypoints own their strings and may outlive it.
 */
#include "support/pln_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "support/text.h"

namespace k40 {
namespace {

using Fields = std::vector<std::string_view>;

struct KindName {
  std::string_view letter;  // in key lines
  std::string_view word;    // in XML
  const char* kind;
};
constexpr KindName kKinds[] = {{"A", "Airport", "APT"}, {"V", "VOR", "VOR"}, {"N", "NDB", "NDB"}};

std::string WithoutBlanks(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, IsBlank);
  return kept;
}

// From behind `opening` up to `closing` or the end of the line.
std::optional<std::string_view> TextBetween(std::string_view line, std::string_view opening, char closing) {
  const size_t at = line.find(opening);
  if (at == line.npos) return std::nullopt;
  line.remove_prefix(at + opening.size());
  return line.substr(0, line.find(closing));
}

// Degrees with decimal minutes, or with minutes and seconds, whatever marks part them. Only whole seconds count.
double ParseAngle(std::string_view text, char negative_hemisphere) {
  std::string digits(text);
  std::ranges::replace_if(
      digits, [](char c) { return !IsDigit(c) && c != '.'; }, ' ');
  // Both "N47* 25.89'" and "N47* 25' 53.40"" split into numbers here: 47 + 25.89 / 60 = 47.4315,
  // and 47 + (25 + 53 / 60) / 60 = 47.4314.
  const Fields parts = SplitWords(digits);
  const double minutes = LeadingNumber(Field(parts, 1)) + LeadingInt(Field(parts, 2)) / 60.0;
  const double degrees = LeadingNumber(Field(parts, 0)) + minutes / 60;
  // The sign goes on last, so that minutes add to the magnitude: S33 with 30 minutes is -33.5, not
  // -32.5.
  return Trim(text).starts_with(negative_hemisphere) ? -degrees : degrees;
}

LatLon ParseDegMinSecCoordinates(std::string_view latitude, std::string_view longitude) {
  return {ParseAngle(latitude, 'S'), ParseAngle(longitude, 'W')};
}

// Latitude, longitude and altitude follow one another from field `first` on.
bool ReadPosition(const Fields& fields, size_t first, PlnWaypoint& waypoint) {
  // Latitude and longitude must both be there; the altitude may be missing.
  if (first + 1 >= fields.size()) return false;
  waypoint.pos = ParseDegMinSecCoordinates(fields[first], fields[first + 1]);
  waypoint.altitude_ft = LeadingNumber(Field(fields, first + 2));
  return std::abs(waypoint.pos.lat) <= 90 && std::abs(waypoint.pos.lon) <= 180;
}

std::optional<PlnWaypoint> ReadWaypointLine(const Fields& fields, size_t ident_field) {
  PlnWaypoint waypoint;
  waypoint.ident = WithoutBlanks(Field(fields, ident_field));
  for (size_t i = ident_field + 1; i < fields.size(); ++i) {
    const std::string_view word = Field(SplitWords(fields[i]), 0);
    // The first word ending in '*', such as "N47*", marks the latitude and ends the search. Fields
    // before it can only set the kind, which stays "INT" if no letter matches.
    if (word.ends_with('*')) return ReadPosition(fields, i, waypoint) ? std::optional(waypoint) : std::nullopt;
    for (const KindName& name : kKinds) {
      if (EqualsIgnoringCase(word, name.letter)) waypoint.kind = name.kind;
    }
  }
  return std::nullopt;
}

std::vector<PlnWaypoint> ReadKeyLines(const Fields& lines) {
  std::vector<PlnWaypoint> waypoints;
  std::string departure;
  size_t ident_field = 0;
  for (const std::string_view line : lines) {
    if (const auto ident = TextBetween(line, "departure_id=", ',')) departure = WithoutBlanks(Slice(*ident, 0, 4));
    if (!Contains(line, "waypoint.")) continue;
    const Fields fields = Split(line.substr(line.find('=') + 1), ',');
    // Some plans put a region code before every identifier.
    if (Contains(line, "waypoint.0")) ident_field = WithoutBlanks(Field(fields, 0)).starts_with(departure) ? 0 : 1;
    if (const auto waypoint = ReadWaypointLine(fields, ident_field)) waypoints.push_back(*waypoint);
  }
  return waypoints;
}

std::vector<PlnWaypoint> ReadXmlLines(const Fields& lines) {
  std::vector<PlnWaypoint> waypoints;
  PlnWaypoint open;
  bool placed = false;
  for (const std::string_view line : lines) {
    if (const auto ident = TextBetween(line, "<ATCWaypoint id=", '>')) {
      // Starting afresh keeps the kind, position and altitude of an unfinished waypoint from
      // leaking into this one.
      open = {};
      open.ident = WithoutBlanks(ReplaceAll(*ident, "\"", ""));
      placed = false;
    }
    for (const KindName& name : kKinds) {
      // A line without the tag yields an empty optional, which equals no word, so the kind found
      // earlier stays.
      if (TextBetween(line, "<ATCWaypointType>", '<') == name.word) open.kind = name.kind;
    }
    if (const auto place = TextBetween(line, "<WorldPosition>", '<'))
      placed = ReadPosition(Split(*place, ','), 0, open);
    // Clearing `placed` as it is read keeps a second closing tag from adding the same waypoint
    // again. This test comes last, so a waypoint written on a single line is complete by now.
    if (Contains(line, "</ATCWaypoint>") && std::exchange(placed, false)) waypoints.push_back(open);
  }
  return waypoints;
}

}  // namespace

std::vector<PlnWaypoint> ParsePlnFile(std::string_view text) {
  const Fields lines = SplitLines(text);
  std::vector<PlnWaypoint> waypoints = Contains(text, "<DepartureID>") ? ReadXmlLines(lines) : ReadKeyLines(lines);
  std::erase_if(waypoints, [](const PlnWaypoint& waypoint) { return waypoint.ident.empty(); });
  return waypoints;
}

}  // namespace k40
