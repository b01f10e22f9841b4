#pragma once

#include <optional>

#include "support/lat_lon.h"

namespace k40::fbw {

// Where the user's eye is. No host publishes it: it is read from the memory of the builds whose layout is known.
std::optional<LatLon> ReadHostViewPosition();

}  // namespace k40::fbw
