/*
 * Fetches an airport's ATIS from an online network and files it as an uplink. The work runs
 * through callbacks over several frames: the status file gives the address of the client list, and
 * the list is searched for the airport's record. The text is then filed as one short message, or
 * as a notice with numbered pages. The request travels by value through each step, because the
 * side's own entry is cleared at the start.
 */
#include <algorithm>

#include "datalink/comm/state.h"
#include "datalink/messages.h"
#include "datalink/weather/network_files.h"
#include "datalink/weather/uplinks.h"
#include "datalink/weather/wrapping.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestClientList = 64 * kMegabyte;  // every client and station on the network

constexpr std::size_t kAtisField = 35;
// An IVAO header for a four-letter airport is this long: 8 for "(IVAO - ", 9 for the blank and
// "KSEA_TWR", 3 for the bracket and two line ends. Wrapping starts here, so the header's blanks
// stay blanks.
constexpr std::size_t kHeaderLength = 20;
constexpr int kMostShortLines = 12;  // what the auxiliary display has room for
constexpr WrapRule kShortWrap{.column_limit = 20, .word_limit = 25, .blank_line_marks = true};
// Lines are counted from 1, so a page ends at the 23rd line end that wrapping puts in.
constexpr WrapRule kPageWrap{.blank_line_marks = true, .most_lines = 24};

struct AtisRequest {
  Side side;
  Network network;
  std::string airport;

  bool IsVatsim() const { return network == Network::Vatsim; }
};

// What marks the airport's record among the network's clients, in the order of preference within one line.
std::vector<std::string> StationTexts(const AtisRequest& request) {
  if (request.IsVatsim()) return {request.airport + "_ATIS"};
  return {kAtisLineMark + request.airport + "_TWR", kAtisLineMark + request.airport + "_APP"};
}

std::string Header(const AtisRequest& request, std::string station) {
  std::ranges::replace(station, kAtisLineMark, ' ');
  return (request.IsVatsim() ? "(VATSIM - " : "(IVAO - ") + station + ")\n\n";
}

// Cuts through the first line end, if that lies behind the voice mark: "$host/KSEA^INFO B" has '$'
// at 0 and '^' at 10, which leaves "INFO B". With neither mark `voice` is npos, no end lies beyond
// it, and the text stays whole.
std::string_view WithoutVoiceLine(std::string_view atis) {
  const std::size_t voice = Contains(atis, "voice") ? atis.find("voice") : atis.find('$');
  for (const char line_end : {kAtisLineMark, '^'}) {
    const std::size_t end = atis.find(line_end);
    if (end != atis.npos && end > voice) return atis.substr(end + 1);
  }
  return atis;
}

std::string_view WithoutFirstLine(std::string_view atis) {
  const std::size_t end = atis.find(kAtisLineMark);
  return end != atis.npos && end > 0 ? atis.substr(end + 1) : atis;
}

std::string AtisOfRecord(const AtisRequest& request, std::string_view record) {
  const std::vector<std::string_view> fields = Split(record, ':');
  // A record with fewer than 36 fields gives its last one: of 12 fields, index 11 is taken.
  const std::string_view atis = Field(fields, std::min(kAtisField, fields.size() - 1)).substr(0, kShortFileBytes);
  return std::string(request.IsVatsim() ? WithoutVoiceLine(atis) : WithoutFirstLine(atis));
}

// With its header. Of several records the last one counts.
std::optional<std::string> FindAtis(const AtisRequest& request, std::string_view clients) {
  const std::vector<std::string> stations = StationTexts(request);
  const std::vector<std::string_view> lines = SplitLines(clients);
  // The lines are the outer loop, so for IVAO a later record with "_APP" wins over an earlier one
  // with "_TWR".
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->starts_with(';')) continue;
    for (const std::string& station : stations) {
      if (Contains(*line, station)) return Header(request, station) + AtisOfRecord(request, *line);
    }
  }
  return std::nullopt;
}

void PageLargeAtisUplink(std::string atis) {
  for (std::size_t first = 0, number = 1; first < atis.size(); ++number) {
    // Wrapping may lengthen `atis`, so its size is compared only afterwards. A page after the
    // first begins with the line end that closed the one before; wrapping doesn't count that one
    // again, so each round moves on.
    const std::size_t end = WrapAtBlanks(atis, number == 1 ? kHeaderLength : first, kPageWrap).end;
    const bool is_last = end == atis.size();
    const std::string title = "ATIS UPLINK " + (is_last && number == 1 ? "" : Format("PG %zu", number));
    const std::string text = atis.substr(first, end - first) + (is_last ? "" : "...");
    datalink.atis_uplinks.push_back(AppendDatalinkMessage(datalink.datalink_messages, title, text));
    datalink.atis_uplinks.back().is_uplink_page = true;
    first = end;
  }
}

void FileAtis(Side side, const std::string& atis) {
  std::string wrapped = atis;
  const int line_count = WrapAtBlanks(wrapped, kHeaderLength, kShortWrap).line_count;
  if (line_count <= kMostShortLines) {
    AppendDatalinkMessage(datalink.atis_uplinks, kAtisUplinkTitle, wrapped);
  } else {
    AppendDatalinkMessage(datalink.atis_uplinks, kAtisUplinkTitle, "         LARGE UPLINK\n         SELECT COMM");
    // The pages are cut from the unwrapped text, since the line ends for 20 columns would stay in
    // `wrapped`.
    PageLargeAtisUplink(atis);
    OpenMessageViewer(side);
  }
  datalink.atis_uplinks.back().status = "RECEIVED";
  datalink.atis_uplinks.back().line_count = line_count;
}

void PostAtis(const AtisRequest& request, std::string_view clients) {
  if (const std::optional<std::string> atis = FindAtis(request, clients)) {
    FileAtis(request.side, *atis);
  } else {
    const std::string text = Header(request, StationTexts(request).back()) + "ATIS NOT FOUND !";
    AppendDatalinkMessage(datalink.atis_uplinks, kAtisUplinkTitle, text).status = "NOT FOUND";
  }
  SoundMessageChime();
}

// Names both the copy that a download leaves in the Data folder and the file that UplinkAtis falls
// back on, so the two must agree. The transfer keeps only the pointer over later frames, which a
// literal outlives.
const char* ClientListName(const AtisRequest& request) {
  return request.IsVatsim() ? "vatsim-data.txt" : "ivao-data.txt";
}

// Asks the same address again after a failure, each time as a new batch that ends in a later
// frame. With `attempts` at 3 it is asked three times at most, and after the last failure nothing
// is posted.
void FetchClients(const AtisRequest& request, const std::string& address, int attempts) {
  const NetworkFile file{address, ClientListName(request), kWorldListBytes};
  FetchNetworkFiles({file}, [=](const NetworkTexts& texts) {
    if (texts.front()) return PostAtis(request, *texts.front());
    if (attempts > 1) FetchClients(request, address, attempts - 1);
  });
}

void UplinkAtis(Side side, Network network) {
  // Taking the airport out at once makes a second key press return below. An empty one must not go
  // on: its search text "_ATIS" would fit the station of another airport.
  const AtisRequest request{side, network, std::exchange(comm.sides[side].atis_airport, {})};
  if (request.airport.empty()) return;
  FetchNetworkStatusFile(network, [request](std::string_view status) {
    const std::vector<std::string> addresses = StatusAddresses(status, "url0");
    if (!addresses.empty()) return FetchClients(request, addresses.back(), Count(addresses));
    // A status file that names no client list leaves the one kept from an earlier request.
    const std::optional<std::string> kept =
        ReadFile(ProductPath("Data\\") + ClientListName(request), kLargestClientList);
    // The kept copy was saved as it arrived, so its line ends are changed here as TakeText does
    // for a fresh one.
    if (kept) PostAtis(request, ReplaceAll(*kept, "\r\n", "\n"));
  });
}

}  // namespace

void UplinkVatsimAtis(Side side) { UplinkAtis(side, Network::Vatsim); }

void UplinkIvaoAtis(Side side) { UplinkAtis(side, Network::Ivao); }

}  // namespace k40::deck
