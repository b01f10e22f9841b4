#pragma once

namespace k40::fbw {

// In three builds of one host, a branch of the simulation module is made unconditional. This is tried once,
// when the build is known; every other host is left alone.
void PatchHostCodeOnce();

}  // namespace k40::fbw
