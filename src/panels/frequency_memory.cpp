/*
 * Keeps the stored frequencies in a text file of lines such as Freq1=121.500. Loading gathers the
 * file into slots of its own and then copies the valid ones into the shared list; saving writes
 * out the slots that are not 0.
 */
#include "panels/frequency_memory.h"

#include <algorithm>

#include "platform/system.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

constexpr std::uint64_t kLargestFrequencyFile = kMegabyte;  // a line a radio

std::string FrequencyFile() { return ProductPath("TCP\\zxk40_tcp.cfg"); }
std::string KeyOf(int slot) { return Format("Freq%d", slot + 1); }

using Slots = decltype(tcp_stored_freq);

void ReadFrequencyLine(std::string line, Slots& slots) {
  // With the equals sign turned into a space, the key and its number split as two words.
  if (const auto equals = line.find('='); equals != line.npos) line[equals] = ' ';
  const auto words = SplitWords(line);
  for (int slot = 0; slot < Count(slots); ++slot) {
    if (EqualsIgnoringCase(Field(words, 0), KeyOf(slot))) slots[slot] = LeadingNumber(Field(words, 1));
  }
}

bool IsVhf(double mhz) {
  // Rounding to whole kHz keeps a frequency at either end of the band from failing by a
  // floating-point fraction.
  const int khz = Round(mhz * 1000);
  return khz >= kLowestVhfKhz && khz <= kHighestVhfKhz;
}

}  // namespace

void LoadTcpFrequencies() {
  const auto lines = ReadLines(FrequencyFile(), kLargestFrequencyFile);
  if (!lines) return;
  Slots slots{};
  for (const std::string& line : *lines) ReadFrequencyLine(line, slots);
  // Cleared first, because the copy fills only as many elements as pass: 121.5, 0, 130 becomes
  // 121.5, 130 and then zeros.
  tcp_stored_freq = {};
  std::ranges::copy_if(slots, tcp_stored_freq.begin(), IsVhf);
}

FileOutcome SaveTcpFrequencies() {
  std::string contents;
  for (int slot = 0; slot < Count(tcp_stored_freq); ++slot) {
    if (tcp_stored_freq[slot] != 0) contents += KeyOf(slot) + Format("=%6.3f\n", tcp_stored_freq[slot]);
  }
  const FileOutcome saved = SaveStoredText(FrequencyFile(), contents, kLargestFrequencyFile);
  if (!saved.done) {
    host->system->Log(Format("The stored frequencies could not be saved to %s: %s", FrequencyFile().c_str(),
                             saved.why == FileFault::None ? "the file system refused them" : FaultText(saved.why)));
  }
  return saved;
}

}  // namespace k40::fbw
