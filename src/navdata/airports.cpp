/*
 * Turns the navigation data's text sections into airport records with runways and procedures, and
 * fills the records held in the shared airports object. ReadAirport parses one airport without
 * touching shared state, and LoadAirport puts the result into a caller's record. The procedure
 * loaders look up their sections by the record's icao and are handed the record itself, so the
 * airport has to be loaded before them. The EFB and reposition loaders keep that order and stop at
 * an airport that is not found.
 */
#include "navdata/airports.h"

#include <algorithm>

#include "common/config.h"
#include "common/conversions.h"
#include "fmc/performance_state.h"
#include "navdata/indexed_file.h"
#include "navdata/magnetic_model.h"
#include "navdata/nearby.h"
#include "navdata/procedures/readers.h"
#include "navdata/surface/airport_surface.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Counts runway ends, not strips: 20 ends are ten strips listed from both directions.
constexpr size_t kMostRunways = 20;

// 04L gives 22R, 9 gives 27 and 36C gives 18C.
std::string OppositeDesignator(const std::string& designator) {
  const int number = LeadingInt(designator);
  const std::string letters = Slice(designator, 1, 2);
  const char* side = Contains(letters, "L") ? "R" : Contains(letters, "R") ? "L" : Contains(letters, "C") ? "C" : "";
  // Number 18 gives 36 and 19 gives 01, so 1 to 36 stays in that range. The zero padding matters
  // because PairRunwayEnds compares designators as text.
  return Format("%02d%s", number <= 18 ? number + 18 : number - 18, side);
}

// A runway is one word of the airport's line, with its own fields joined by underscores; turning
// these into spaces lets SplitWords take it apart. A course of 270 gives a reciprocal of 450,
// wrapped to 90.
RunwayRecord ReadRunway(std::string_view runway_field) {
  const std::string text = ReplaceAll(runway_field, "_", " ");
  const std::vector<std::string_view> words = SplitWords(text);
  RunwayRecord runway;
  runway.designator = Field(words, 0);
  runway.length_ft = LeadingInt(Field(words, 1));
  runway.pos = {LeadingNumber(Field(words, 2)), LeadingNumber(Field(words, 3))};
  runway.course = LeadingNumber(Field(words, 4));
  runway.loc_frequency = Field(words, 5);
  runway.extra_text = Field(words, 6);
  runway.loc_course = LeadingNumber(Field(words, 7));
  runway.reciprocal_course = Wrap360(runway.course + 180);
  runway.opposite_designator = OppositeDesignator(runway.designator);
  return runway;
}

// Runs once the whole list is read, since an end may be listed before its opposite. An end without
// a listed opposite keeps its opposite_pos as it was.
void PairRunwayEnds(std::vector<RunwayRecord>& runways) {
  for (RunwayRecord& runway : runways) {
    const auto opposite = std::ranges::find(runways, runway.opposite_designator, &RunwayRecord::designator);
    if (opposite != runways.end()) runway.opposite_pos = opposite->pos;
  }
}

}  // namespace

bool LoadAirport(Airport& record, const std::string& icao) {
  std::optional<Airport> airport = ReadAirport(icao);
  // Cleared even when the airport is not found, so a failed load leaves no runways but keeps the
  // record's other fields, its old icao among them.
  record.runways.clear();
  if (airport) record = std::move(*airport);
  return airport.has_value();
}

void LoadSids(DepartureAirport& airport, ProcedureUse use) {
  airport.transition_rows.clear();
  airport.sids = ReadSids(navdata_files.sids.FirstSection(airport.icao), airport, use, speeds.climb_ias);
}

void LoadStars(ArrivalAirport& airport, ProcedureUse use) {
  Arrivals arrivals = ReadStars(navdata_files.stars.FirstSection(airport.icao), airport, use);
  airport.stars = std::move(arrivals.stars);
  airport.star_transition_rows = std::move(arrivals.transitions);
}

void LoadApproaches(ApproachAirport& airport, ProcedureUse use) {
  airport.approaches = ReadApproaches(navdata_files.approaches.FirstSection(airport.icao), airport, use);
}

// Words 1 to 4 of the section's first line are name, elevation, latitude and longitude; each word
// from 5 on is a runway. The words are views into the upper-cased line, which must outlive them.
std::optional<Airport> ReadAirport(const std::string& icao) {
  const std::vector<std::string> lines = navdata_files.airports.FirstSection(icao);
  if (lines.empty()) return std::nullopt;
  const std::string line = ToUpper(lines.front());
  const std::vector<std::string_view> words = SplitWords(line);

  Airport airport;
  airport.icao = icao;
  airport.name = Field(words, 1);
  airport.elevation_text = Field(words, 2);
  airport.elevation_ft = LeadingInt(airport.elevation_text);
  airport.pos = {LeadingNumber(Field(words, 3)), LeadingNumber(Field(words, 4))};
  airport.magvar = MagneticVariationAt(airport.pos);
  const LatLonText position = FormatLatLonDms(airport.pos);
  airport.lat_text = position.lat;
  airport.lon_text = position.lon;
  for (size_t word = 5; word < words.size() && airport.runways.size() < kMostRunways; ++word) {
    airport.runways.push_back(ReadRunway(words[word]));
  }
  PairRunwayEnds(airport.runways);
  return airport;
}

// Needs the runways loaded, and only sets flags: it never clears one.
void MarkRightPatterns(Airport& airport) {
  constexpr size_t kLongestBlockIdent = 4;
  if (airport.icao.size() > kLongestBlockIdent) return;
  for (std::string_view line : navdata_files.additional_info.FirstSection(airport.icao)) {
    const std::string entry = ToUpper(TakeWord(line));
    if (entry.starts_with(']')) return;
    for (RunwayRecord& runway : airport.runways) {
      const auto is_named = [&](const std::string& name) { return entry == "RWY" + name + "=RIGHTPATTERN"; };
      // Runway 04L matches both RWY04L=RIGHTPATTERN and RWY4L=RIGHTPATTERN.
      if (is_named(runway.designator) ||
          (runway.designator.starts_with('0') && is_named(runway.designator.substr(1)))) {
        runway.right_pattern = true;
      }
    }
  }
}

bool LoadDepartureAirportEfb(const std::string& icao) {
  if (!LoadAirport(airports.efb_departure_airport, icao)) return false;
  LoadSids(airports.efb_departure_airport, ProcedureUse::Efb);
  return true;
}

bool LoadArrivalAirportEfb(const std::string& icao) {
  if (!LoadAirport(airports.efb_arrival_airport, icao)) return false;
  LoadStars(airports.efb_arrival_airport, ProcedureUse::Efb);
  LoadApproaches(airports.efb_arrival_airport, ProcedureUse::Efb);
  return true;
}

bool LoadApproachAirportReposition(const std::string& icao) {
  if (!LoadAirport(airports.reposition_airport, icao)) return false;
  LoadApproaches(airports.reposition_airport, ProcedureUse::Reposition);
  return true;
}

// Reads into a local airport, so only the chosen list is replaced; an unknown airport empties it.
bool LoadPerformanceRunways(PerformanceRunways list, const std::string& icao) {
  const bool takeoff = list == PerformanceRunways::Takeoff;
  Airport airport;
  const bool found = LoadAirport(airport, icao);
  // Has to come before the runways are moved out, as it tests them. Without runways the previous
  // take-off elevation stays.
  if (takeoff && !airport.runways.empty()) airports.perf_takeoff_elevation = LeadingNumber(airport.elevation_text);
  (takeoff ? airports.perf_takeoff_runways : airports.perf_landing_runways) = std::move(airport.runways);
  return found;
}

void LoadAirportAdditionalInfo(const std::string& icao) {
  if (!config.DisplayEFBLandmarks) return;
  if (const std::optional<Airport> airport = ReadAirport(icao)) CollectNearbyLandmarks(airport->pos);
}

}  // namespace k40::deck
