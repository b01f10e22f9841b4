#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/host.h"

namespace k40 {

class SharedBlock {
 public:
  virtual ~SharedBlock() = default;
  virtual std::span<std::uint8_t> Bytes() = 0;
};

// Signals don't add up: one `Take` clears any number of them.
class SharedEvent {
 public:
  virtual ~SharedEvent() = default;
  virtual void Signal() = 0;
  virtual bool Take() = 0;  // never waits
};

// Objects that other programs of the same user open by name. Both calls give null on failure. A block is made with
// the bytes asked for; one that another program made first keeps the size that it was made with, and `Bytes` of it
// has that length.
class SharedMemory {
 public:
  virtual std::unique_ptr<SharedBlock> OpenBlock(std::string_view name, std::size_t bytes) = 0;
  virtual std::unique_ptr<SharedEvent> OpenEvent(std::string_view name) = 0;

 protected:
  ~SharedMemory() = default;
};

}  // namespace k40
