/*
 * Uplinks METARs and TAFs from the online networks for the stations that a side has entered. Both
 * requests first fetch the network's status file and take the service's addresses from it. VATSIM
 * is then asked once per station and the answers are joined into one report, while from IVAO whole
 * lists are fetched and the stations' lines picked out here.
 */
#include "datalink/comm/state.h"
#include "datalink/messages.h"
#include "datalink/weather/network_files.h"
#include "datalink/weather/uplinks.h"
#include "datalink/weather/wrapping.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using Stations = std::vector<std::string>;

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // The cast keeps a byte above 7F to two digits: where char is signed, A7 would otherwise be
    // widened and print as FFFFFFA7.
    encoded += IsLetter(c) || IsDigit(c) ? std::string(1, c) : Format("%%%02X", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string ReportLines(std::string text) {
  WrapAtBlanks(text);
  return text;
}

void PostVatsimMetars(Side side, const NetworkTexts& answers) {
  std::string report;
  for (const std::optional<std::string>& answer : answers) {
    if (answer) report += ReportLines(answer->starts_with("No METAR") ? *answer + "\n" : *answer);
  }
  PostWeatherReport(side, report);
}

std::string StationLine(std::string_view list, std::string_view station) {
  for (const std::string_view line : SplitLines(list)) {
    // The plain search comes first to spare splitting every line of a large list. The first word
    // must then equal the station, so a line that only mentions it further on doesn't count.
    if (Contains(line, station) && Field(SplitWords(line), 0) == station) return Slice(line, 0, kShortFileBytes) + "\n";
  }
  return "";
}

void PostIvaoReports(Side side, const Stations& stations, const NetworkTexts& lists) {
  for (const std::optional<std::string>& list : lists) {
    if (!list) continue;
    std::string report;
    for (const std::string& station : stations) report += ReportLines(StationLine(*list, station));
    PostWeatherReport(side, report);
  }
}

}  // namespace

// The service answers for one station at a time.
void UplinkVatsimMetar(Side side) {
  // The stations are taken when the key is pressed, not when the status file arrives, so what is
  // entered meanwhile belongs to the next request.
  FetchNetworkStatusFile(Network::Vatsim, [side, stations = comm.sides[side].TakeStations()](std::string_view status) {
    const std::vector<std::string> addresses = StatusAddresses(status, "metar0");
    if (addresses.empty()) return;
    std::vector<NetworkFile> files;
    for (const std::string& station : stations) {
      files.push_back({addresses.front() + "?id=" + PercentEncoded(station), "vatsim-metar.txt"});
    }
    FetchNetworkFiles(files, [side](const NetworkTexts& answers) { PostVatsimMetars(side, answers); });
  });
}

// The service has one list of all METARs, and one of all TAFs.
void UplinkIvaoMetarTaf(Side side) {
  FetchNetworkStatusFile(Network::Ivao, [side, stations = comm.sides[side].TakeStations()](std::string_view status) {
    if (stations.empty()) return;
    std::vector<NetworkFile> files;
    for (const auto& [key, name] : {std::pair{"metar0", "ivao-metar.txt"}, {"taf0", "ivao-taf.txt"}}) {
      // A list without an address is left out, so the receiver can't tell METARs from TAFs by
      // position and treats both alike. With neither, it gets no lists and posts nothing.
      const std::vector<std::string> addresses = StatusAddresses(status, key);
      if (!addresses.empty()) files.push_back({addresses.back(), name, kWorldListBytes});
    }
    FetchNetworkFiles(files, [side, stations](const NetworkTexts& lists) { PostIvaoReports(side, stations, lists); });
  });
}

}  // namespace k40::deck
