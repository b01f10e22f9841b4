#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace k40 {

// A plain file, or one that a link names, opened to read parts of it. A folder, a pipe or a device is never opened
// for reading: the name is opened without waiting, and what it led to then is looked at before anything is read, so
// that a pipe put in the file's place at any moment holds nothing up. Takes the product's paths.
class PlainFile {
 public:
  explicit PlainFile(std::string_view path);
  PlainFile(PlainFile&&) noexcept;
  PlainFile& operator=(PlainFile&&) noexcept;
  ~PlainFile();

  bool IsOpen() const { return opened_ != nullptr; }
  // Up to `bytes` from `offset`: fewer where the file ends, none where it could not be read.
  std::string Read(std::uint64_t offset, std::uint64_t bytes);
  // The line that begins at `offset`, without its line feed; nothing at the end of the file.
  std::optional<std::string> LineAt(std::uint64_t offset);

 private:
  struct Opened;
  std::unique_ptr<Opened> opened_;
};

}  // namespace k40
