#pragma once

namespace k40 {

// A place on the earth in degrees, north and east positive.
struct LatLon {
  double lat = 0;
  double lon = 0;

  bool operator==(const LatLon&) const = default;
};

}  // namespace k40
