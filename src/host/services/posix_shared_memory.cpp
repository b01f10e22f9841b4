/*
 * Shares memory and events between processes through named POSIX objects. OpenBlock creates or
 * joins an object, has MakeReady check its owner and size, and hands the mapping to a Mapping,
 * which unmaps it at its end. OpenEvent puts a Flag over a block of one 32-bit word.
 */
#include "host/services/posix_shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace k40::sim {
namespace {

class Mapping final : public SharedBlock {
 public:
  // `created` is the name to remove at the end, or empty when another user made the object.
  Mapping(std::span<std::uint8_t> bytes, std::string created) : bytes_(bytes), created_(std::move(created)) {}
  ~Mapping() override {
    munmap(bytes_.data(), bytes_.size());
    if (!created_.empty()) shm_unlink(created_.c_str());
  }
  std::span<std::uint8_t> Bytes() override { return bytes_; }

 private:
  std::span<std::uint8_t> bytes_;
  std::string created_;
};

class Flag final : public SharedEvent {
 public:
  explicit Flag(std::unique_ptr<SharedBlock> block) : block_(std::move(block)) {}
  void Signal() override { Word() = 1; }
  // Reading and clearing are one step, so a signal is taken by one taker only, and several signals
  // before a Take count as one.
  bool Take() override { return Word().exchange(0) != 0; }

 private:
  std::atomic_ref<std::uint32_t> Word() {
    return std::atomic_ref(*reinterpret_cast<std::uint32_t*>(block_->Bytes().data()));
  }

  std::unique_ptr<SharedBlock> block_;
};

std::string ObjectName(std::string_view name) {
  const char* prefix = std::getenv("K40_SHARED_PREFIX");
  // Without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept. With
  // the prefix "a_", "Global\NAME" becomes "/a_NAME".
  return std::string("/").append(prefix ? prefix : "").append(name.substr(name.rfind('\\') + 1));
}

// Another user may have made an object of this name first, to read or to feed it.
bool MakeReady(int file, std::size_t bytes) {
  struct stat status {};
  if (fstat(file, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO))) return false;
  // An object is only ever lengthened: one of 4,096 bytes stays so when 1,024 are asked for.
  return static_cast<std::size_t>(status.st_size) >= bytes || ftruncate(file, static_cast<off_t>(bytes)) == 0;
}

}  // namespace

std::unique_ptr<SharedBlock> PosixSharedMemory::OpenBlock(std::string_view name, std::size_t bytes) {
  const std::string object = ObjectName(name);
  // O_EXCL makes this fail if the name exists, which is how the creator is told from a later user.
  int file = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  const bool created = file >= 0;
  if (!created) file = shm_open(object.c_str(), O_RDWR, 0);
  if (file < 0) return nullptr;
  void* memory =
      MakeReady(file, bytes) ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
  // The mapping stays valid without the descriptor.
  close(file);
  if (memory == MAP_FAILED) return nullptr;
  return std::make_unique<Mapping>(std::span(static_cast<std::uint8_t*>(memory), bytes), created ? object : "");
}

std::unique_ptr<SharedEvent> PosixSharedMemory::OpenEvent(std::string_view name) {
  std::unique_ptr<SharedBlock> block = OpenBlock(name, sizeof(std::uint32_t));
  return block ? std::make_unique<Flag>(std::move(block)) : nullptr;
}

}  // namespace k40::sim
