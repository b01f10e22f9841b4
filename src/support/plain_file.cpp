/*
 * Reads parts of a file through an OpenedFile, which exists only if the opening succeeded; without
 * it, reads come back empty.
 */
#include "support/plain_file.h"

#include "support/files.h"
#include "support/native_path.h"
#include "support/opened_file.h"

namespace k40 {

struct PlainFile::Opened {
  OpenedFile file;
};

PlainFile::PlainFile(std::string_view path) {
  OpenedFile file = OpenedFile::ToRead(NativePath(RealPath(path)));
  if (file.IsOpen()) opened_ = std::make_unique<Opened>(Opened{std::move(file)});
}
// Defaulted here rather than in the header, because unique_ptr needs the complete Opened to
// destroy it.
PlainFile::PlainFile(PlainFile&&) noexcept = default;
PlainFile& PlainFile::operator=(PlainFile&&) noexcept = default;
PlainFile::~PlainFile() = default;

std::string PlainFile::Read(std::uint64_t offset, std::uint64_t bytes) {
  if (!opened_) return {};
  return opened_->file.ReadAt(offset, bytes).value_or("");
}

std::optional<std::string> PlainFile::LineAt(std::uint64_t offset) {
  constexpr std::uint64_t kBlock = 4096;
  std::string line;
  for (std::string block = Read(offset, kBlock); !block.empty(); block = Read(offset += kBlock, kBlock)) {
    const std::size_t end = block.find('\n');
    // Without a line feed `end` is npos, which appends the whole block.
    line.append(block, 0, end);
    if (end != block.npos) return line;
  }
  // An empty line has already returned above as "", so only the file's end or a failed read gives
  // nothing.
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace k40
