#pragma once

#include <string>

#include "platform/shared_memory.h"

namespace k40::sim {

// The system's named shared memory, under the names that the modules ask for. On Windows "Global\NAME" is the named
// file mapping of that name, or "Local\NAME" where the program may not make global ones, and goes with its last user;
// elsewhere it is the POSIX shared memory object "/NAME", open to its owner only. Either way the object has the size
// that its maker gave it, and a block opened on one made before has that size, whatever size it asked for.
// There too a name lives while anyone uses it: each user holds a shared lock on the object, and the last to close it
// removes the name, unless the name has been given to another object since. An event is such an object
// of four bytes, 1 while it is signalled. The environment variable K40_SHARED_PREFIX goes in front of NAME, which keeps
// simulators that run side by side apart.
class SystemSharedMemory final : public SharedMemory {
 public:
  std::unique_ptr<SharedBlock> OpenBlock(std::string_view name, std::size_t bytes) override;
  std::unique_ptr<SharedEvent> OpenEvent(std::string_view name) override;
};

// A simulator's hold on its prefix while it serves remote viewers. The objects' names are the same for every
// simulator on a prefix, so a viewer would send its keys to whichever read them first and show the pictures of both
// in turn: one simulator at a time serves a prefix. The hold goes with its simulator, however that ends.
class PrefixClaim {
 public:
  virtual ~PrefixClaim() = default;
};
// Null while another simulator holds the prefix.
std::unique_ptr<PrefixClaim> ClaimSharedPrefix();

#ifndef _WIN32
// For an end that runs no destructors, from a signal's handler and by calls that are safe there: removes the names
// that letting go of each object and claim would remove. A Windows named object goes with its process anyway.
void RemoveSharedNamesNow();
#endif
// The prefix, as the environment gives it: empty by default.
std::string SharedPrefix();

// For a run that no other program watches: every object fails to open, so the modules serve no remote viewers and
// copy no pictures for them.
class NoSharedMemory final : public SharedMemory {
 public:
  std::unique_ptr<SharedBlock> OpenBlock(std::string_view, std::size_t) override { return nullptr; }
  std::unique_ptr<SharedEvent> OpenEvent(std::string_view) override { return nullptr; }
};

}  // namespace k40::sim
