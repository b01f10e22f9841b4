#pragma once

#include <cstdint>
#include <span>

#include "platform/host.h"

namespace k40 {

class RadarSource {
 public:
  // 2n columns by n rows of raw intensities, from the nearest row and the left. They are valid during the call only.
  using Delivery = void (*)(int n, std::span<const std::uint8_t> intensities);

  // The picture may be delivered before this returns, or later on any thread.
  virtual void Request(int magnetic_heading, int range_metres, float tilt, Delivery deliver) = 0;

 protected:
  ~RadarSource() = default;
};

}  // namespace k40
