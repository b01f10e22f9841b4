#pragma once

#include <array>
#include <string_view>

#include "platform/host.h"

namespace k40 {

struct RunwayInUse {
  int number = 0;     // 0: none
  int side_code = 0;  // 1 left, 2 right, 3 centre, 4 water; anything else has no letter
};

struct AirportRunways {
  std::array<RunwayInUse, 2> takeoff;
  std::array<RunwayInUse, 2> landing;
};

// The runways that the host's own traffic uses.
class RunwaysInUse {
 public:
  // Without a first takeoff runway the host has no answer.
  virtual AirportRunways At(std::string_view airport) = 0;

 protected:
  ~RunwaysInUse() = default;
};

}  // namespace k40
