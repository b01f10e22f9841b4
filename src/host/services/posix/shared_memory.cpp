#include "host/services/system_shared_memory.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <mutex>
#include <optional>

namespace k40::sim {
namespace {

// A viewer may cut an object short while we use it: one that opens it with O_TRUNC does, and so may one built for
// another resolution. The pages past the new end then fault with SIGBUS. A fault inside one of our mappings puts
// private memory in the mapping's place, so that the access that faulted, and any after it, go there instead; `Bytes`
// maps the object again once it has its size back. Only what the handler reads lives here, in plain atomics.
struct GuardedRange {
  std::atomic<std::uintptr_t> begin = 0;
  std::atomic<std::size_t> bytes = 0;
  std::atomic<bool> detached = false;
};
constexpr std::size_t kMostGuarded = 64;
std::array<GuardedRange, kMostGuarded> guarded;
struct sigaction earlier_bus_action {};

// A fault that is not ours goes to whoever handled them before; with no one, returning faults again, and this time
// the process stops as it would have without us.
void PassOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& earlier = earlier_bus_action;
  const bool has_handler = earlier.sa_handler != SIG_DFL && earlier.sa_handler != SIG_IGN;
  if ((earlier.sa_flags & SA_SIGINFO) && earlier.sa_sigaction) return earlier.sa_sigaction(signal, info, context);
  if (!(earlier.sa_flags & SA_SIGINFO) && has_handler) return earlier.sa_handler(signal);
  std::signal(SIGBUS, SIG_DFL);
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (GuardedRange& range : guarded) {
    const std::uintptr_t begin = range.begin.load();
    if (begin == 0 || address < begin || address - begin >= range.bytes.load()) continue;
    range.detached = true;
    mmap(reinterpret_cast<void*>(begin), range.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
         -1, 0);
    return;
  }
  PassOn(signal, info, context);
}

void GuardAgainstBusErrors() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &earlier_bus_action);
  });
}

GuardedRange* Guard(void* memory, std::size_t bytes) {
  static std::mutex taking;
  const std::scoped_lock lock(taking);
  for (GuardedRange& range : guarded) {
    if (range.begin != 0) continue;
    range.bytes = bytes;
    range.detached = false;
    range.begin = reinterpret_cast<std::uintptr_t>(memory);
    return &range;
  }
  return nullptr;
}

std::size_t SizeOf(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// Whether the name still leads to this object: a viewer may have removed ours and made its own under the name.
// Safe in a signal's handler, as is IsLastUser: the GNU C library's shm_open and shm_unlink put "/dev/shm/" in front of
// the name on the stack and open or unlink that, and the rest are calls of the system.
bool IsStillNamed(int file, const char* name) {
  const int named = shm_open(name, O_RDONLY, 0);
  if (named < 0) return false;
  struct stat ours {};
  struct stat theirs {};
  const bool same = fstat(file, &ours) == 0 && fstat(named, &theirs) == 0 && ours.st_dev == theirs.st_dev &&
                    ours.st_ino == theirs.st_ino;
  close(named);
  return same;
}

// The names of the objects that this process has open, for an end that runs no destructors (`RemoveSharedNamesNow`).
// Only what a signal's handler reads lives here: each name is written before its object's handle is published.
struct NamedObject {
  std::atomic<int> file = -1;
  std::atomic<bool> held_whole = false;  // a claim, which no one else uses
  std::array<char, NAME_MAX + 1> name{};
};
constexpr std::size_t kMostNamed = 64;
std::array<NamedObject, kMostNamed> named_objects;

// Where the object's name was kept; null when there is no room, or the name is longer than the system takes.
NamedObject* KeepName(int file, const std::string& name, bool held_whole) {
  static std::mutex taking;
  const std::scoped_lock lock(taking);
  if (name.size() >= NamedObject{}.name.size()) return nullptr;
  for (NamedObject& object : named_objects) {
    if (object.file != -1) continue;
    std::ranges::copy(name, object.name.begin());
    object.name[name.size()] = '\0';
    object.held_whole = held_whole;
    object.file = file;
    return &object;
  }
  return nullptr;
}

void ForgetName(NamedObject* object) {
  if (object) object->file = -1;
}

// A name lives while anyone uses it, as a Windows named mapping lives while a handle to it is open: each user holds a
// shared lock on the object, and the last one out, who alone can take it whole, removes the name. The lock goes with
// the process, so a user that was killed counts no more.
void TakeUsersLock(int file) {
  while (flock(file, LOCK_SH) != 0 && errno == EINTR) {
  }
}

bool IsLastUser(int file) {
  // Dropped first, so that two users that leave together cannot each see the other: whoever tries last succeeds.
  flock(file, LOCK_UN);
  return flock(file, LOCK_EX | LOCK_NB) == 0;
}

void Leave(int file, const char* name) {
  if (IsLastUser(file) && IsStillNamed(file, name)) shm_unlink(name);
  close(file);
}

// The object stays open, so that each use can see whether it still has its size.
class Mapping final : public SharedBlock {
 public:
  Mapping(int file, std::span<std::uint8_t> bytes, GuardedRange* guard, std::string name)
      : file_(file), bytes_(bytes), guard_(guard), name_(std::move(name)), kept_(KeepName(file, name_, false)) {}
  ~Mapping() override {
    if (guard_) guard_->begin = 0;
    munmap(bytes_.data(), bytes_.size());
    ForgetName(kept_);
    Leave(file_, name_.c_str());
  }

  // Empty while the object is shorter than the block: whatever is written then reaches no one.
  std::span<std::uint8_t> Bytes() override {
    if (SizeOf(file_) < bytes_.size()) return {};
    if (guard_ && guard_->detached.exchange(false)) {
      mmap(bytes_.data(), bytes_.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, file_, 0);
    }
    return bytes_;
  }

 private:
  int file_;
  std::span<std::uint8_t> bytes_;
  GuardedRange* guard_;
  std::string name_;
  NamedObject* kept_;
};

class Flag final : public SharedEvent {
 public:
  explicit Flag(std::unique_ptr<SharedBlock> block) : block_(std::move(block)) {}
  void Signal() override {
    if (std::uint32_t* word = Word()) std::atomic_ref<std::uint32_t>(*word).store(1);
  }
  bool Take() override {
    std::uint32_t* word = Word();
    return word && std::atomic_ref<std::uint32_t>(*word).exchange(0) != 0;
  }

 private:
  std::uint32_t* Word() {
    const std::span<std::uint8_t> bytes = block_->Bytes();
    return bytes.size() >= sizeof(std::uint32_t) ? reinterpret_cast<std::uint32_t*>(bytes.data()) : nullptr;
  }

  std::unique_ptr<SharedBlock> block_;
};

std::string ObjectName(std::string_view name) {
  return std::string("/").append(SharedPrefix()).append(name.substr(name.rfind('\\') + 1));
}

// An object that its simulator holds whole. It is removed as the simulator lets go, and one that another simulator
// removed while this one was opening it is left for a new one, as in OpenInUse.
class Claim final : public PrefixClaim {
 public:
  Claim(int file, std::string name) : file_(file), name_(std::move(name)), kept_(KeepName(file, name_, true)) {}
  ~Claim() override {
    ForgetName(kept_);
    if (IsStillNamed(file_, name_.c_str())) shm_unlink(name_.c_str());
    close(file_);
  }

 private:
  int file_;
  std::string name_;
  NamedObject* kept_;
};

// The length of the object, as its maker chose it: like a Windows named mapping, one that another user made first, to
// read or to feed it, keeps its length whatever a later user asks for, so that no one cuts it short or stretches it
// under those who use it. Only one that has no length yet (its maker has not given it one) gets the one asked for.
// Nothing for an object that is not ours alone.
std::optional<std::size_t> MakeReady(int file, std::size_t bytes) {
  struct stat status {};
  if (fstat(file, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)))
    return std::nullopt;
  if (status.st_size > 0) return static_cast<std::size_t>(status.st_size);
  if (ftruncate(file, static_cast<off_t>(bytes)) != 0) return std::nullopt;
  return bytes;
}

// The object of that name, made unless another user has it, and locked as in use. One that its last user removed
// while it was being opened is left for a new one.
int OpenInUse(const std::string& object, bool& created) {
  constexpr int kMostTries = 8;
  for (int tries = 0; tries < kMostTries; ++tries) {
    int file = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    created = file >= 0;
    if (!created) file = shm_open(object.c_str(), O_RDWR, 0);
    if (file < 0 && errno == ENOENT) continue;
    if (file < 0) return -1;
    TakeUsersLock(file);
    if (IsStillNamed(file, object.c_str())) return file;
    close(file);
  }
  return -1;
}

}  // namespace

// The handles stay open for the end to close, as threads that still run may use them until then.
void RemoveSharedNamesNow() {
  for (NamedObject& object : named_objects) {
    const int file = object.file.exchange(-1);
    if (file < 0) continue;
    const char* name = object.name.data();
    if ((object.held_whole || IsLastUser(file)) && IsStillNamed(file, name)) shm_unlink(name);
  }
}

std::unique_ptr<PrefixClaim> ClaimSharedPrefix() {
  const std::string name = ObjectName("K40SIM_SERVING");
  constexpr int kMostTries = 8;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const int file = shm_open(name.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (file < 0) return nullptr;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
      close(file);
      return nullptr;
    }
    if (IsStillNamed(file, name.c_str())) return std::make_unique<Claim>(file, name);
    close(file);
  }
  return nullptr;
}

std::unique_ptr<SharedBlock> SystemSharedMemory::OpenBlock(std::string_view name, std::size_t bytes) {
  const std::string object = ObjectName(name);
  bool created = false;
  const int file = OpenInUse(object, created);
  if (file < 0) return nullptr;
  const std::optional<std::size_t> length = MakeReady(file, bytes);
  void* memory = length ? mmap(nullptr, *length, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
  if (memory == MAP_FAILED) {
    // One that was there before is another's to remove.
    if (created) {
      Leave(file, object.c_str());
    } else {
      close(file);
    }
    return nullptr;
  }
  GuardAgainstBusErrors();
  return std::make_unique<Mapping>(file, std::span(static_cast<std::uint8_t*>(memory), *length), Guard(memory, *length),
                                   object);
}

std::unique_ptr<SharedEvent> SystemSharedMemory::OpenEvent(std::string_view name) {
  std::unique_ptr<SharedBlock> block = OpenBlock(name, sizeof(std::uint32_t));
  return block ? std::make_unique<Flag>(std::move(block)) : nullptr;
}

}  // namespace k40::sim
