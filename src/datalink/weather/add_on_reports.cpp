/*
 * Answers a weather request from the snapshot on disk, within a single call. The stations that a
 * side has entered are looked up one by one in the snapshot's lines. Each METAR and TAF is broken
 * into display lines by its own rule, and the pieces are gathered into one report of each kind, of
 * which the TAFs are posted first.
 */
#include <algorithm>

#include "datalink/comm/state.h"
#include "datalink/messages.h"
#include "datalink/weather/add_on_files.h"
#include "datalink/weather/uplinks.h"
#include "datalink/weather/wrapping.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::size_t kStationIdentLength = 4;
// Without a word limit only the column counts: a line ends at the first blank in column 29 or
// later, and no word is cut.
constexpr WrapRule kMetarWrap{.column_limit = 28, .word_limit = std::string::npos};
constexpr int kTafColumnLimit = 30;

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> beginnings) {
  return std::ranges::any_of(beginnings, [text](std::string_view beginning) { return text.starts_with(beginning); });
}

std::string MetarLines(std::string_view metar) {
  std::string lines(metar);
  WrapAtBlanks(lines, 0, kMetarWrap);
  return lines;
}

// Each change group starts an indented line.
std::string TafLines(std::string_view taf) {
  std::string lines;
  for (int column = 0; !taf.empty(); taf.remove_prefix(1), ++column) {
    if (StartsWithAny(taf, {"FM", "TEMPO", "BECMG"})) {
      lines += "\n        ";
      column = 0;
    } else if (taf.front() == ' ' && column > kTafColumnLimit && !StartsWithAny(taf, {" FM", " TE", " BE"})) {
      // The blank itself is still added below, so a continued line is indented by two.
      lines += "\n ";
      column = 0;
    }
    lines += taf.front();
  }
  return lines;
}

}  // namespace

void UplinkActiveSkyWeather(Side side) {
  const std::optional<std::vector<std::string>> snapshot = ReadLines(SnapshotPath(), kLargestWeatherFile);
  if (!snapshot) return;

  std::string metars;
  std::string tafs;
  for (const std::string& station : comm.sides[side].TakeStations()) {
    // The search below compares only the beginning of a line, so a shorter ident such as "KSE"
    // would find KSEA.
    if (station.size() != kStationIdentLength) continue;
    const auto line = std::ranges::find_if(*snapshot, [&](const auto& line) { return line.starts_with(station); });
    if (line == snapshot->end()) continue;
    const SnapshotLine fields = ParseSnapshotLine(*line);
    if (!fields.metar.empty()) metars += "METAR " + MetarLines(fields.metar) + "\n";
    if (!fields.taf.empty()) tafs += "TAF " + TafLines(fields.taf) + "\n";
  }
  PostWeatherReport(side, tafs);
  PostWeatherReport(side, metars);
}

}  // namespace k40::deck
