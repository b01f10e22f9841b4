#pragma once

#include <string>

#include "platform/shared_memory.h"

namespace k40::sim {

// "Global\NAME" is the POSIX shared memory object "/NAME", open to its owner only. An event is such an object of four
// bytes, 1 while it is signalled. Whoever created an object removes it again. The environment variable
// K40_SHARED_PREFIX goes in front of NAME, which keeps simulators that run side by side apart.
class PosixSharedMemory final : public SharedMemory {
 public:
  std::unique_ptr<SharedBlock> OpenBlock(std::string_view name, std::size_t bytes) override;
  std::unique_ptr<SharedEvent> OpenEvent(std::string_view name) override;
};

}  // namespace k40::sim
