#include "support/opened_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace k40 {
namespace {

namespace fs = std::filesystem;

// The C library's own handles on both systems. Windows has no pipes among the files of a folder, but its device
// names (NUL, CON, COM1) lead to a device in any folder, and the handle tells them from a file. Its opens never wait.
#ifdef _WIN32
constexpr int kToRead = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
constexpr int kToAppend = _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT;
constexpr int kDraft = _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT;

int OpenHandle(const fs::path& path, int flags) { return _wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE); }

bool IsPlain(int handle) {
  struct _stat64 kind {};
  return _fstat64(handle, &kind) == 0 && (kind.st_mode & _S_IFMT) == _S_IFREG;
}

std::uint64_t SizeOf(int handle) {
  struct _stat64 kind {};
  return _fstat64(handle, &kind) == 0 ? static_cast<std::uint64_t>(kind.st_size) : 0;
}

// Its C library has no open that leaves a link be, and only those allowed to make links have them: one in the
// draft's place is looked for just before the open.
bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

long long ReadSome(int handle, char* into, std::size_t bytes, std::uint64_t offset) {
  if (_lseeki64(handle, static_cast<long long>(offset), SEEK_SET) < 0) return -1;
  return _read(handle, into, static_cast<unsigned>(std::min<std::size_t>(bytes, 1 << 30)));
}

long long WriteSome(int handle, const char* bytes, std::size_t count) {
  return _write(handle, bytes, static_cast<unsigned>(std::min<std::size_t>(count, 1 << 30)));
}

int ReleaseHandle(int handle) { return _close(handle); }
#else
// Without waiting for a pipe's other end; the draft never through a link.
constexpr int kToRead = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
constexpr int kToAppend = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC;
constexpr int kDraft = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

int OpenHandle(const fs::path& path, int flags) {
  int handle = -1;
  do {
    handle = open(path.c_str(), flags, 0666);
  } while (handle < 0 && errno == EINTR);
  return handle;
}

bool IsPlain(int handle) {
  struct stat kind {};
  return fstat(handle, &kind) == 0 && S_ISREG(kind.st_mode);
}

std::uint64_t SizeOf(int handle) {
  struct stat kind {};
  return fstat(handle, &kind) == 0 ? static_cast<std::uint64_t>(kind.st_size) : 0;
}

bool IsLink(const fs::path&) { return false; }  // the open itself refuses one

long long ReadSome(int handle, char* into, std::size_t bytes, std::uint64_t offset) {
  ssize_t got = -1;
  do {
    got = pread(handle, into, bytes, static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  return got;
}

long long WriteSome(int handle, const char* bytes, std::size_t count) {
  ssize_t written = -1;
  do {
    written = write(handle, bytes, count);
  } while (written < 0 && errno == EINTR);
  return written;
}

int ReleaseHandle(int handle) { return close(handle); }
#endif

// A pipe without a reader, or a link where none may be, is no file either.
FileFault WhyNotOpened() { return errno == ENXIO || errno == ELOOP ? FileFault::NotAFile : FileFault::Unreadable; }

}  // namespace

OpenedFile OpenedFile::Open(const fs::path& path, int flags) {
  const int handle = OpenHandle(path, flags);
  if (handle < 0) return {-1, WhyNotOpened()};
  if (IsPlain(handle)) return {handle, FileFault::None};
  ReleaseHandle(handle);
  return {-1, FileFault::NotAFile};
}

OpenedFile OpenedFile::ToRead(const fs::path& path) { return Open(path, kToRead); }
OpenedFile OpenedFile::ToAppend(const fs::path& path) { return Open(path, kToAppend); }

OpenedFile OpenedFile::Draft(const fs::path& path) {
  if (IsLink(path)) return {-1, FileFault::NotAFile};
  return Open(path, kDraft);
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)), fault_(other.fault_) {}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) ReleaseHandle(handle_);
    handle_ = std::exchange(other.handle_, -1);
    fault_ = other.fault_;
  }
  return *this;
}

OpenedFile::~OpenedFile() {
  if (handle_ >= 0) ReleaseHandle(handle_);
}

std::optional<std::string> OpenedFile::ReadAt(std::uint64_t offset, std::uint64_t bytes) {
  if (handle_ < 0) return std::nullopt;
  std::string part;
  char block[1 << 14];
  // For a large part, as much as the file holds now, and one byte more to see whether it has grown.
  if (bytes > sizeof block) {
    const std::uint64_t size = SizeOf(handle_);
    part.reserve(static_cast<std::size_t>(std::min(bytes, size > offset ? size - offset + 1 : 1)));
  }
  while (part.size() < bytes) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, bytes - part.size()));
    const long long got = ReadSome(handle_, block, wanted, offset + part.size());
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    part.append(block, static_cast<std::size_t>(got));
  }
  return part;
}

bool OpenedFile::Write(std::string_view bytes) {
  while (handle_ >= 0 && !bytes.empty()) {
    const long long written = WriteSome(handle_, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return handle_ >= 0;
}

bool OpenedFile::Close() { return handle_ >= 0 && ReleaseHandle(std::exchange(handle_, -1)) == 0; }

}  // namespace k40
