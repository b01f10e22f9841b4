/*
 * Reads the navigation database's text files into lists in memory. LoadNavdata sends most of them
 * through ReadPoints, with a reader for each format that takes a line apart word by word, in the
 * file's column order, and may reject it. The airport, airway and procedure files are also indexed
 * in navdata_files, and ReadAirway goes back through that index for the fixes of one airway. The
 * lists in nearby and nearest point into the database, so they are emptied with it.
 */
#include "navdata/database.h"

#include <algorithm>

#include "common/config.h"
#include "navdata/indexed_file.h"
#include "navdata/nearby.h"
#include "navdata/nearest.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

std::string ReadNavdataFile(std::string_view name) {
  // A file that cannot be read counts as empty, so its list is empty too and loading goes on.
  return ReadFile(NavdataPath(name), kLargestNavdataFile).value_or("");
}

bool HoldsRecord(std::string_view line) { return !line.starts_with(';') && !Trim(line).empty(); }

// Braces evaluate their items from left to right, so the latitude is taken first. The arguments of
// a function call would have no such order.
LatLon TakePosition(std::string_view& line) { return {LeadingNumber(TakeWord(line)), LeadingNumber(TakeWord(line))}; }

// Each of these fills a point from its line, and says whether the list keeps it. The point's texts are the line's.

bool ReadIntersection(std::string_view line, NavFixView& point) {
  point.ident = TakeWord(line);
  point.name = TakeWord(line);
  point.pos = TakePosition(line);
  point.kind = "I";
  return true;
}

// Shorter identifiers are navaids, which have their own list.
bool ReadAirwayFix(std::string_view line, NavFixView& point) {
  constexpr size_t kShortestFixIdent = 4;
  TakeWord(line);  // the airway
  TakeWord(line);  // the fix's number on it
  point.name = point.ident = TakeWord(line);
  point.pos = TakePosition(line);
  point.kind = "I";
  // The point is complete even when this is false: ReadAirway ignores the result, and so keeps the
  // navaids.
  return point.ident.size() >= kShortestFixIdent;
}

double RunwayLength(std::string_view runway_field) {
  // For "16L_11901" the designator ends at 3 and the length begins at 4, which gives 11901. A
  // field without a length gives 0.
  const size_t designator_end = runway_field.find('_', runway_field.find_first_not_of('_'));
  const size_t length_begin = runway_field.find_first_not_of('_', designator_end);
  return length_begin == runway_field.npos ? 0 : LeadingNumber(runway_field.substr(length_begin));
}

bool ReadListedAirport(std::string_view line, NavFixView& point) {
  constexpr int kRunwaysMeasured = 10;
  point.ident = TakeWord(line);
  point.name = TakeWord(line);
  point.elevation_text = TakeWord(line);
  point.pos = TakePosition(line);
  point.kind = "APT";
  for (int runway = 0; runway < kRunwaysMeasured && !line.empty(); ++runway) {
    point.longest_runway_ft = std::max(point.longest_runway_ft, RunwayLength(TakeWord(line)));
  }
  // The setting counts at loading time only; a new value needs another LoadNavdata.
  return point.longest_runway_ft >= config.MinAptRwyLen;
}

bool ReadNavaid(std::string_view line, NavFixView& point) {
  point.ident = TakeWord(line);
  point.name = TakeWord(line);
  point.pos = TakePosition(line);
  point.kind = EqualsIgnoringCase(TakeWord(line), "VOR") ? "V" : "N";
  point.freq = TakeWord(line);
  return true;
}

PointList ReadPoints(std::string_view text, bool (*read_point)(std::string_view, NavFixView&)) {
  // An upper bound for the builder: comments and rejected lines are counted too.
  size_t line_count = 0;
  ForEachLine(text, [&](std::string_view line) { line_count += !line.empty(); });
  PointList::Builder points(line_count);
  ForEachLine(text, [&](std::string_view line) {
    // Each line needs a fresh point, because ReadListedAirport raises the longest runway from the
    // value it finds.
    if (NavFixView point; HoldsRecord(line) && read_point(line, point)) points.Add(point);
  });
  return std::move(points).Finish();
}

std::vector<Landmark> ReadLandmarks(std::string_view text) {
  std::vector<Landmark> landmarks;
  ForEachLine(text, [&](std::string_view line) {
    if (!HoldsRecord(line)) return;
    const LatLon pos = TakePosition(line);
    landmarks.push_back({ReplaceAll(TakeWord(line), "_", " "), pos});
  });
  return landmarks;
}

}  // namespace

void LoadNavdata() {
  FreeNavdata();
  // The temporary text lives until the statement ends, so the views that the reader puts into a
  // point hold throughout ReadPoints.
  navdata.intersection_list = ReadPoints(ReadNavdataFile("ints.txt"), ReadIntersection);
  // Load indexes the file and hands over its text, so one read serves both.
  navdata.airway_fix_list = ReadPoints(navdata_files.airways.Load(), ReadAirwayFix);
  navdata.airport_list = ReadPoints(navdata_files.airports.Load(), ReadListedAirport);
  navdata.navaid_list = ReadPoints(ReadNavdataFile("navs.txt"), ReadNavaid);
  navdata.landmark_list = ReadLandmarks(ReadNavdataFile("landmarks.txt"));

  // Indexed now, so that choosing the first airport is as quick as choosing any other.
  navdata_files.sids.Load();
  navdata_files.stars.Load();
  navdata_files.approaches.Load();
  navdata_files.additional_info.Load();
}

void FreeNavdata() {
  nearby = {};
  nearest.airport_matches.clear();
  nearest.nearest_airport_pos = kNeverScanned;
  navdata = {};
  // The new indexes are blank, and a later lookup builds its own again.
  navdata_files = {};
}

std::vector<NavFix> ReadAirway(std::string_view name, std::string_view join_fix) {
  std::vector<NavFix> fixes;
  for (const std::vector<std::string>& run : navdata_files.airways.Sections(std::string(name))) {
    for (const std::string& line : run) {
      // A run ends with the line that opens the next section, which belongs to another airway.
      if (std::string_view rest = line; TakeWord(rest) != name) continue;
      NavFixView point;
      ReadAirwayFix(line, point);
      NavFix& fix = fixes.emplace_back(point);
      fix.airway = name;
    }
    if (std::ranges::find(fixes, join_fix, &NavFix::ident) != fixes.end()) break;
  }
  return fixes;
}

}  // namespace k40::deck
