// A file of the file system, held by its handle. For support/files.cpp and support/plain_file.cpp, which take the
// product's paths and say why a file could not be had.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/files.h"

namespace k40 {

// Opened without waiting, and kept open only where what the name led to is a plain file, as the handle itself says:
// a pipe or a device put in a file's place at any moment, even between a look at its kind and the open, is neither
// waited on nor read or written. A pipe that has a reader is opened for writing all the same, and let go at once.
class OpenedFile {
 public:
  // A plain file, or one that a link names.
  static OpenedFile ToRead(const std::filesystem::path& path);
  // A plain file, or a new one, each write going to its end. A link is followed, to a log kept elsewhere.
  static OpenedFile ToAppend(const std::filesystem::path& path);
  // A draft of ours: made, or emptied where an earlier save left one. Never through a link, which is not ours.
  static OpenedFile Draft(const std::filesystem::path& path);

  OpenedFile(OpenedFile&& other) noexcept;
  OpenedFile& operator=(OpenedFile&& other) noexcept;
  ~OpenedFile();

  bool IsOpen() const { return handle_ >= 0; }
  // NotAFile where the name led to something else than a plain file, Unreadable where it could not be opened.
  FileFault Fault() const { return fault_; }

  // Up to `bytes` from `offset`: fewer where the file ends, nothing where it could not be read.
  std::optional<std::string> ReadAt(std::uint64_t offset, std::uint64_t bytes);
  bool Write(std::string_view bytes);
  // False where what was written did not all reach the file.
  bool Close();

 private:
  OpenedFile(int handle, FileFault fault) : handle_(handle), fault_(fault) {}
  static OpenedFile Open(const std::filesystem::path& path, int flags);

  int handle_ = -1;
  FileFault fault_ = FileFault::Unreadable;
};

}  // namespace k40
