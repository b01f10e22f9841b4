#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/host.h"

namespace k40 {

// The simulator's own program modules, for the few things that it offers no interface for.
class HostInternals {
 public:
  // Where a module lies in this process; nothing when it is not loaded.
  virtual std::optional<std::uintptr_t> ModuleBase(std::string_view module) = 0;
  // False, with nothing written, when the place can't be made writable.
  virtual bool WriteCode(std::uintptr_t address, std::uint8_t byte) = 0;
  // False when the place can't be read.
  virtual bool ReadMemory(std::uintptr_t address, std::span<std::byte> bytes) = 0;

 protected:
  ~HostInternals() = default;
};

}  // namespace k40
