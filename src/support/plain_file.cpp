#include "support/plain_file.h"

#include <filesystem>
#include <optional>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/files.h"
#include "support/native_path.h"

namespace k40 {

#ifdef _WIN32
// Windows keeps no pipes or devices among the files of a folder, so a file that was plain when looked at is one.
struct PlainFile::Opened {
  std::ifstream file;

  static std::unique_ptr<Opened> Open(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    auto opened = std::make_unique<Opened>();
    opened->file.open(path, std::ios::binary);
    return opened->file.is_open() ? std::move(opened) : nullptr;
  }

  std::string Read(std::uint64_t offset, std::uint64_t bytes) {
    std::string part(bytes, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(part.data(), static_cast<std::streamsize>(bytes));
    part.resize(file.bad() ? 0 : static_cast<std::size_t>(file.gcount()));
    return part;
  }
};
#else
struct PlainFile::Opened {
  int file = -1;

  ~Opened() {
    if (file >= 0) close(file);
  }

  static std::unique_ptr<Opened> Open(const std::filesystem::path& path) {
    auto opened = std::make_unique<Opened>();
    opened->file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat kind {};
    if (opened->file < 0 || fstat(opened->file, &kind) != 0 || !S_ISREG(kind.st_mode)) return nullptr;
    return opened;
  }

  std::string Read(std::uint64_t offset, std::uint64_t bytes) {
    std::string part(bytes, '\0');
    std::size_t got = 0;
    while (got < part.size()) {
      const ssize_t read = pread(file, part.data() + got, part.size() - got, static_cast<off_t>(offset + got));
      if (read < 0) return {};
      if (read == 0) break;
      got += static_cast<std::size_t>(read);
    }
    part.resize(got);
    return part;
  }
};
#endif

PlainFile::PlainFile(std::string_view path) : opened_(Opened::Open(NativePath(RealPath(path)))) {}
PlainFile::PlainFile(PlainFile&&) noexcept = default;
PlainFile& PlainFile::operator=(PlainFile&&) noexcept = default;
PlainFile::~PlainFile() = default;

std::string PlainFile::Read(std::uint64_t offset, std::uint64_t bytes) {
  return opened_ ? opened_->Read(offset, bytes) : std::string();
}

std::optional<std::string> PlainFile::LineAt(std::uint64_t offset) {
  constexpr std::uint64_t kBlock = 4096;
  std::string line;
  for (std::string block = Read(offset, kBlock); !block.empty(); block = Read(offset += kBlock, kBlock)) {
    const std::size_t end = block.find('\n');
    line.append(block, 0, end);
    if (end != block.npos) return line;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace k40
