/*
 * Finds the user's eye by following a chain of 32-bit pointers through the host's memory, from a
 * place in window.dll that depends on the build, and gives nothing when the build is not listed or
 * a read fails.
 */
#include "fbw/systems/eye_point.h"

#include "fbw/host_link.h"
#include "platform/host_internals.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

struct ViewDataSite {
  int build;
  std::uintptr_t offset;
};
constexpr ViewDataSite kViewDataSites[] = {{61472, 166112}, {61637, 166104}, {62615, 156540}};

std::optional<std::uintptr_t> LocateHostViewData() {
  if (!host->internals) return std::nullopt;
  for (const ViewDataSite& site : kViewDataSites) {
    if (site.build != host_state.host_build || !host->internals->ModuleBase("fsx.exe")) continue;
    if (const auto base = host->internals->ModuleBase("window.dll")) return *base + site.offset;
  }
  return std::nullopt;
}

// After the first read that fails, nothing more is read.
struct MemoryReader {
  bool failed = false;

  template <typename T = std::uint32_t>
  T At(std::uintptr_t address) {
    T value{};
    // Once `failed` is set, the `||` skips the read and later calls return zero, so a chain of
    // reads needs only one check at its end.
    failed = failed || !host->internals->ReadMemory(address, std::as_writable_bytes(std::span(&value, 1)));
    return value;
  }
};

}  // namespace

std::optional<LatLon> ReadHostViewPosition() {
  const auto view_data_root = LocateHostViewData();
  if (!view_data_root) return std::nullopt;
  MemoryReader memory;
  const std::uint32_t windows = memory.At(memory.At(*view_data_root) + 0xD0);
  // The index at 0x10 picks an entry of 32 bytes: index 2 lies 64 bytes in.
  const std::uint32_t window = memory.At(windows + 0x20) + 32 * memory.At(windows + 0x10);
  const std::uint32_t camera = memory.At(memory.At(window + 0x1C) + 4 * memory.At(window + 0x0C));
  const LatLon eye{Degrees(memory.At<double>(camera + 0x48)), Degrees(memory.At<double>(camera + 0x50))};
  // A NaN or infinity in either angle carries into the sum, so one test covers both.
  if (memory.failed || !std::isfinite(eye.lat + eye.lon)) return std::nullopt;
  return eye;
}

}  // namespace k40::fbw
