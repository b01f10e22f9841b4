#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/text_pool.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {

// The path of a file in the navigation database's folder.
std::string NavdataPath(std::string_view name);
// The world's largest file of navigation data is some megabytes.
inline constexpr std::uint64_t kLargestNavdataFile = 256 * kMegabyte;

// Calls `read` with each line of a text, without its line feed, and without a byte-order mark before the first.
// The lines point into `text`, so that their places are those of the file.
void ForEachLine(std::string_view text, auto read) {
  text = WithoutByteOrderMark(text);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    read(text.substr(0, end));
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
}

// Removes the first word from a text and returns it.
std::string_view TakeWord(std::string_view& text);

// A database file too large to search each time. It remembers where each keyed section lies, and indexes itself
// afresh when the file has changed. It keeps no text of the file but the keys, and numbers its bytes in 32 bits: a
// file of 4 GB or more is indexed as far as that.
class IndexedFile {
 public:
  // The key of the section that a line opens, given that of the open one; nothing for a line that opens none.
  using KeyOfLine = std::optional<std::string> (*)(std::string_view line, const std::string& open_key);

  IndexedFile(const char* name, KeyOfLine key_of_line) : name_(name), key_of_line_(key_of_line) {}

  // Indexes the file and returns its text, empty when it is missing.
  std::string Load();

  // The lines of the first section with that key, and after them the line that opens the next section, if any.
  std::vector<std::string> FirstSection(const std::string& key);

  // The same for every section with that key, in file order.
  std::vector<std::vector<std::string>> Sections(const std::string& key, size_t at_most = SIZE_MAX);

 private:
  struct Section {
    uint32_t key;  // offset into keys_
    uint32_t begin;
    uint32_t end;
    uint32_t next_in_bucket;
  };
  struct Version {
    std::string path;
    uintmax_t size = 0;
    int64_t modified = 0;
    bool operator==(const Version&) const = default;
  };

  Version CurrentVersion() const;
  void IndexKeys();
  uint32_t FirstInBucket(std::string_view key) const;

  const char* name_;
  KeyOfLine key_of_line_;
  Version indexed_;
  std::vector<Section> sections_;       // in file order
  std::vector<uint32_t> bucket_heads_;  // a chained hash table of the keys
  TextPool keys_;
};

// Airports and blocks are keyed in upper case, airways as they are written.
struct IndexedFiles {
  IndexedFiles();

  IndexedFile airports;
  IndexedFile airways;
  IndexedFile sids;
  IndexedFile stars;
  IndexedFile approaches;
  IndexedFile additional_info;
  IndexedFile gates;
};
inline IndexedFiles navdata_files;

}  // namespace k40::deck
