#include <windows.h>
#undef OpenEvent  // which would name the platform's own OpenEventW

#include <atomic>

#include "host/services/system_shared_memory.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

class Mapping final : public SharedBlock {
 public:
  Mapping(HANDLE mapping, std::span<std::uint8_t> bytes) : mapping_(mapping), bytes_(bytes) {}
  ~Mapping() override {
    UnmapViewOfFile(bytes_.data());
    CloseHandle(mapping_);
  }
  std::span<std::uint8_t> Bytes() override { return bytes_; }

 private:
  HANDLE mapping_;
  std::span<std::uint8_t> bytes_;
};

class Flag final : public SharedEvent {
 public:
  explicit Flag(std::unique_ptr<SharedBlock> block) : block_(std::move(block)) {}
  void Signal() override { Word() = 1; }
  bool Take() override { return Word().exchange(0) != 0; }

 private:
  std::atomic_ref<std::uint32_t> Word() {
    return std::atomic_ref(*reinterpret_cast<std::uint32_t*>(block_->Bytes().data()));
  }

  std::unique_ptr<SharedBlock> block_;
};

// The modules' own name, "Global\NAME", with the prefix after the namespace. A name in the global namespace needs a
// privilege that a desktop program may lack, so without it the session's own namespace serves.
std::wstring MappingName(std::string_view name, bool global) {
  const std::string_view plain = name.substr(name.rfind('\\') + 1);
  const std::string full = std::string(global ? "Global\\" : "Local\\").append(SharedPrefix()).append(plain);
  return NativePath(full).native();
}

// A named mutex, which lives while a handle to it is open: the first simulator makes it, and a later one finds it.
class Claim final : public PrefixClaim {
 public:
  explicit Claim(HANDLE mutex) : mutex_(mutex) {}
  ~Claim() override { CloseHandle(mutex_); }

 private:
  HANDLE mutex_;
};

// The length of a view of a whole mapping that another program made first: the system tells it only to the page, so
// one that rounds to the page as the length asked for is taken to be of that length.
std::size_t LengthOfMadeBefore(void* view, std::size_t asked) {
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(view, &region, sizeof region) == 0) return asked;
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const std::size_t page = system.dwPageSize;
  return (asked + page - 1) / page * page == region.RegionSize ? asked : region.RegionSize;
}

}  // namespace

std::unique_ptr<PrefixClaim> ClaimSharedPrefix() {
  for (const bool global : {true, false}) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, MappingName("K40SIM_SERVING", global).c_str());
    if (!mutex) continue;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return std::make_unique<Claim>(mutex);
    CloseHandle(mutex);
    return nullptr;
  }
  return nullptr;
}

std::unique_ptr<SharedBlock> SystemSharedMemory::OpenBlock(std::string_view name, std::size_t bytes) {
  const auto size = static_cast<std::uint64_t>(bytes);
  HANDLE mapping = nullptr;
  for (const bool global : {true, false}) {
    mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, static_cast<DWORD>(size >> 32),
                                 static_cast<DWORD>(size), MappingName(name, global).c_str());
    if (mapping) break;
  }
  if (!mapping) return nullptr;
  // A mapping that another program made first keeps the size it was made with, whatever is asked for here; it is
  // mapped whole.
  const bool made_before = GetLastError() == ERROR_ALREADY_EXISTS;
  void* memory = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, made_before ? 0 : bytes);
  if (!memory) {
    CloseHandle(mapping);
    return nullptr;
  }
  const std::size_t length = made_before ? LengthOfMadeBefore(memory, bytes) : bytes;
  return std::make_unique<Mapping>(mapping, std::span(static_cast<std::uint8_t*>(memory), length));
}

std::unique_ptr<SharedEvent> SystemSharedMemory::OpenEvent(std::string_view name) {
  std::unique_ptr<SharedBlock> block = OpenBlock(name, sizeof(std::uint32_t));
  return block ? std::make_unique<Flag>(std::move(block)) : nullptr;
}

}  // namespace k40::sim
