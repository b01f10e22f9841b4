/*
 * Runs downloads in batches without holding up a frame. A request starts its transfers and puts
 * them in the shared list together with a receiver. ReceiveNetworkFiles, called every frame, looks
 * for a batch in which nothing is running any more, takes it out and hands over its texts. Status
 * files use the same path, and their addresses usually lead to the next batch.
 */
#include "datalink/weather/network_files.h"

#include <algorithm>
#include <list>

#include "datalink/state.h"
#include "platform/downloads.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::size_t kMostAddresses = 20;
constexpr double kLongestTimeoutSeconds = 600;

struct Transfer {
  const char* name;
  std::unique_ptr<Download> download;  // null for an address that was refused

  // A refused address counts as failed from the start, so it can't hold up its batch, and TakeText
  // never reaches the null download.
  Download::State State() const { return download ? download->Poll() : Download::State::Failed; }
};

struct Batch {
  std::vector<Transfer> transfers;
  std::function<void(const NetworkTexts&)> receive;
};

std::list<Batch> batches;

// Most addresses come out of a downloaded file, which must not get at this computer's files.
bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

Transfer StartTransfer(const NetworkFile& file) {
  if (!IsWebAddress(file.url)) return {file.name, nullptr};
  const double timeout = std::clamp(network_settings.NetworkTimeoutSecs, 0.0, kLongestTimeoutSeconds);
  return {file.name, host->downloads->Start(file.url, timeout, file.max_bytes)};
}

std::optional<std::string> TakeText(const Transfer& transfer) {
  if (transfer.State() != Download::State::Done) return std::nullopt;
  const std::string body = transfer.download->TakeBody();
  // The copy is only there for the user to look at.
  static_cast<void>(SaveFile(ProductPath("Data\\") + transfer.name, body));
  return ReplaceAll(body, "\r\n", "\n");
}

// Failed and finished transfers both count as ended. So does a batch without files, whose receiver
// then gets an empty list.
bool HasEnded(const Batch& batch) {
  return std::ranges::count(batch.transfers, Download::State::Running, &Transfer::State) == 0;
}

}  // namespace

void FetchNetworkFiles(std::vector<NetworkFile> files, std::function<void(const NetworkTexts&)> receive) {
  Batch& batch = batches.emplace_back(Batch{{}, std::move(receive)});
  for (const NetworkFile& file : files) batch.transfers.push_back(StartTransfer(file));
}

void FetchNetworkStatusFile(Network network, std::function<void(std::string_view status)> receive) {
  const NetworkFile file = network == Network::Vatsim
                               ? NetworkFile{network_settings.VatsimStatusUrl, "vatsim_status.txt"}
                               : NetworkFile{network_settings.IvaoStatusUrl, "ivao_status.txt"};
  FetchNetworkFiles({file}, [receive = std::move(receive)](const NetworkTexts& texts) {
    if (texts.front()) receive(*texts.front());
  });
}

std::vector<std::string> StatusAddresses(std::string_view status, std::string_view key) {
  std::vector<std::string> addresses;
  for (const std::string_view line : SplitLines(status)) {
    if (line.size() <= key.size() || !EqualsIgnoringCase(line.substr(0, key.size()), key)) continue;
    // The key must end here: for "url0" the line "url0=..." counts and "url01=..." doesn't. The
    // size check above keeps this index inside the line.
    if (line[key.size()] != '=' && !IsBlank(line[key.size()])) continue;
    const std::vector<std::string_view> words = SplitWords(line.substr(key.size() + 1));
    if (!words.empty()) addresses.emplace_back(words.front());
    if (addresses.size() == kMostAddresses) break;
  }
  return addresses;
}

void ReceiveNetworkFiles() {
  const auto ended = std::ranges::find_if(batches, HasEnded);
  if (ended == batches.end()) return;
  // The batch leaves the list before its receiver runs, because the receiver may start another
  // download and so change the list. One batch is served per call; others that have ended wait for
  // the next.
  const Batch batch = std::move(*ended);
  batches.erase(ended);

  NetworkTexts texts;
  for (const Transfer& transfer : batch.transfers) texts.push_back(TakeText(transfer));
  batch.receive(texts);
}

// The receivers of the dropped batches are never called.
void AbandonNetworkFiles() { batches.clear(); }

}  // namespace k40::deck
