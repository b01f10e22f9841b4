/*
 * Finds keyed sections of large text files without holding the text in memory. Load reads a file
 * once, asks key_of_line_ which lines open a section, and notes each section's key and byte range;
 * IndexKeys then chains the sections into a hash table. Sections first compares the file's version
 * with the indexed one and loads again if they differ, since old offsets would cut a changed file
 * in the wrong places. It then follows the key's chain and reads just those ranges from disk.
 */
#include "navdata/indexed_file.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <functional>

#include "support/files.h"
#include "support/native_path.h"
#include "support/plain_file.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Cannot be a real index: each section takes at least one of the UINT32_MAX bytes that are indexed
// at most.
constexpr uint32_t kNoSection = UINT32_MAX;

// Each line is a section by itself. A comment, or a line that begins with a blank, names no airport.
std::optional<std::string> AirportOfLine(std::string_view line, const std::string& /*open_key*/) {
  // The empty key still closes the open section, so a comment never becomes part of the airport
  // above it.
  return line.empty() || IsBlank(line.front()) || line.starts_with(';') ? "" : ToUpper(TakeWord(line));
}

std::optional<std::string> AirwayOfLine(std::string_view line, const std::string& open_key) {
  const std::string_view airway = TakeWord(line);
  // A line of the same airway extends the open section. If the name comes back after another
  // airway, it opens a second section with the same key.
  if (airway == open_key) return std::nullopt;
  return std::string(airway);
}

// "[KSEA]" opens a block.
std::optional<std::string> BlockOfLine(std::string_view line, const std::string& /*open_key*/) {
  const std::string_view word = TakeWord(line);
  if (!word.starts_with('[')) return std::nullopt;
  // A word of brackets alone gives an empty key, which closes the open block without starting
  // another.
  const std::string_view inside = word.substr(std::min(word.find_first_not_of("[]"), word.size()));
  return ToUpper(inside.substr(0, inside.find_first_of("[]")));
}

}  // namespace

std::string NavdataPath(std::string_view name) { return ProductPath("Navdata\\").append(name); }

std::string_view TakeWord(std::string_view& text) {
  const auto begin = std::find_if(text.begin(), text.end(), [](char c) { return !IsBlank(c); });
  const auto end = std::find_if(begin, text.end(), [](char c) { return IsBlank(c); });
  // Blanks alone leave the text empty and return an empty word, so loops that run until the text
  // is empty do end.
  text = {end, text.end()};
  return {begin, end};
}

IndexedFiles::IndexedFiles()
    : airports("apts.txt", AirportOfLine),
      airways("awys.txt", AirwayOfLine),
      sids("sids.txt", BlockOfLine),
      stars("stars.txt", BlockOfLine),
      approaches("apps.txt", BlockOfLine),
      additional_info("apt_additional_info.txt", BlockOfLine),
      gates("Parking.txt", BlockOfLine) {}

IndexedFile::Version IndexedFile::CurrentVersion() const {
  const std::string path = RealPath(NavdataPath(name_));
  const std::filesystem::path file = NativePath(path);
  std::error_code missing;
  // The error code keeps a missing file from throwing. Its size and time are then fixed error
  // values, so the version changes once the file appears.
  return {path, std::filesystem::file_size(file, missing),
          std::filesystem::last_write_time(file, missing).time_since_epoch().count()};
}

std::string IndexedFile::Load() {
  // Taken before the read, so that a change made during or after it shows as a new version at the
  // next lookup.
  indexed_ = CurrentVersion();
  sections_ = {};
  keys_ = {};
  std::string text = ReadFile(indexed_.path, kLargestNavdataFile).value_or("");
  const std::string_view indexed = std::string_view(text).substr(0, UINT32_MAX);

  std::string open_key;
  uint32_t open_begin = 0;
  // Files the section under the old key, so it must run before open_key changes. In "[KSEA]", "A",
  // "[KPDX]", with one-byte line ends, KSEA gets bytes 0 to 9, and KPDX begins at 9.
  const auto close_section = [&](uint32_t end) {
    if (!open_key.empty()) sections_.push_back({keys_.Add(open_key), open_begin, end, kNoSection});
    open_begin = end;
  };
  ForEachLine(indexed, [&](std::string_view line) {
    std::optional<std::string> key = key_of_line_(line, open_key);
    if (!key) return;
    close_section(static_cast<uint32_t>(line.data() - indexed.data()));
    open_key = std::move(*key);
  });
  close_section(static_cast<uint32_t>(indexed.size()));
  sections_.shrink_to_fit();
  keys_.Seal();
  IndexKeys();
  return text;
}

void IndexedFile::IndexKeys() {
  // A power of two, so that the mask can pick the bucket: 5 sections get 8 buckets and mask 7. An
  // empty file still gets one.
  bucket_heads_.assign(std::bit_ceil(sections_.size() + 1), kNoSection);
  // From the back, so that each chain runs in file order.
  for (auto index = static_cast<uint32_t>(sections_.size()); index-- > 0;) {
    uint32_t& head =
        bucket_heads_[std::hash<std::string_view>{}(keys_[sections_[index].key]) & (bucket_heads_.size() - 1)];
    sections_[index].next_in_bucket = head;
    head = index;
  }
}

uint32_t IndexedFile::FirstInBucket(std::string_view key) const {
  return bucket_heads_.empty() ? kNoSection
                               : bucket_heads_[std::hash<std::string_view>{}(key) & (bucket_heads_.size() - 1)];
}

std::vector<std::vector<std::string>> IndexedFile::Sections(const std::string& key, size_t at_most) {
  if (CurrentVersion() != indexed_) Load();
  std::vector<std::vector<std::string>> sections;
  std::optional<PlainFile> file;
  for (uint32_t index = FirstInBucket(key); index != kNoSection; index = sections_[index].next_in_bucket) {
    const Section& section = sections_[index];
    // Different keys can share a bucket. The comparison is exact, so the caller must give the key
    // in the case in which it is stored.
    if (keys_[section.key] != key) continue;
    if (sections.size() == at_most) break;
    // The file is opened at the first match, so an unknown key costs no read of its text.
    if (!file) file.emplace(indexed_.path);
    std::vector<std::string>& lines = sections.emplace_back();
    const std::string text = file->Read(section.begin, section.end - section.begin);
    for (std::string_view rest = text; !rest.empty();) {
      const size_t end = rest.find('\n');
      lines.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    }
    // Text without a final line feed ran to the end of the file, so no line follows it.
    if (text.empty() || text.ends_with('\n')) {
      if (std::optional<std::string> next = file->LineAt(section.end)) lines.push_back(std::move(*next));
    }
  }
  return sections;
}

std::vector<std::string> IndexedFile::FirstSection(const std::string& key) {
  std::vector<std::vector<std::string>> sections = Sections(key, 1);
  return sections.empty() ? std::vector<std::string>{} : std::move(sections.front());
}

}  // namespace k40::deck
