#pragma once

#include <cstdint>
#include <vector>

#include "platform/gauge.h"
#include "platform/host.h"

#ifdef _WIN32
#define K40_EXPORT __declspec(dllexport)
#else
#define K40_EXPORT __attribute__((visibility("default")))
#endif

namespace k40 {

// An entry of a module's exported `ImportTable`, which ends with id 0. The host fills it before it calls anything.
struct Import {
  std::uint32_t id = 0;
  const Host* host = nullptr;
};
inline constexpr std::uint32_t kHostImportId = 0x0F;

// A module's exported `Linkage`.
struct ModuleLinkage {
  std::uint32_t id = 0x13;
  void (*init)() = nullptr;
  void (*deinit)() = nullptr;
  std::uint32_t flags = 0;
  std::uint32_t priority = 0;
  std::uint32_t version = 0x900;
  std::vector<Gauge> (*gauges)() = nullptr;  // asked after `init`; the host drops them before `deinit`
  // Runs `work` with the module's state held throughout, so that the callbacks which the host makes from it take the
  // state lock without waiting. A host may wrap the calls of one tick in it; it never wraps the gauges' shut-down in
  // it.
  void (*hold)(void (*work)(void* context), void* context) = nullptr;
};

}  // namespace k40
