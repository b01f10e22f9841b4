#pragma once

#include "platform/host.h"

namespace k40 {

class Terrain {
 public:
  virtual double ElevationMetres(double latitude, double longitude) = 0;

 protected:
  ~Terrain() = default;
};

}  // namespace k40
