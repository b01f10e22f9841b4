#include "fbw/host_patch.h"

#include "fbw/host_link.h"
#include "platform/host_internals.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr int kPatchedHostVersion = 10;
constexpr std::uint8_t kShortJump = 0xEB;

struct PatchSite {
  int build;
  std::uintptr_t offset;
};
constexpr PatchSite kPatchSites[] = {{61472, 0x677A2}, {61637, 0x70662}, {62615, 0x7AA31}};

bool host_patch_applied = false;
[[maybe_unused]] const bool kept = start_values.Keep(host_patch_applied);

std::optional<std::uintptr_t> LocateHostCodePatchSite(const PatchSite& site) {
  const auto base = host->internals ? host->internals->ModuleBase("sim1.dll") : std::nullopt;
  if (!base) return std::nullopt;
  return *base + site.offset;
}

void ApplyHostCodePatch(const PatchSite& site) {
  if (const auto address = LocateHostCodePatchSite(site)) host->internals->WriteCode(*address, kShortJump);
}

}  // namespace

void PatchHostCodeOnce() {
  if (host_patch_applied || host_state.host_version_major != kPatchedHostVersion) return;
  for (const PatchSite& site : kPatchSites) {
    if (site.build != host_state.host_build) continue;
    ApplyHostCodePatch(site);
    host_patch_applied = true;
  }
}

}  // namespace k40::fbw
