#include "host/aircraft/dynamics/axes.h"

#include "support/numbers.h"

namespace k40::sim {
namespace {

// Turns a vector in the plane of two axes, from the first towards the second.
void Turn(double& first, double& second, double degrees) {
  const double turned = first * CosDeg(degrees) - second * SinDeg(degrees);
  second = first * SinDeg(degrees) + second * CosDeg(degrees);
  first = turned;
}

}  // namespace

BodyVector ToBody(const Motion& attitude, EarthVector vector) {
  auto [x, y, z] = vector;
  Turn(x, y, -attitude.heading);
  Turn(z, x, -attitude.pitch);
  Turn(y, z, -attitude.bank);
  return {x, y, z};
}

EarthVector ToEarth(const Motion& attitude, BodyVector vector) {
  auto [x, y, z] = vector;
  Turn(y, z, attitude.bank);
  Turn(z, x, attitude.pitch);
  Turn(x, y, attitude.heading);
  return {x, y, z};
}

}  // namespace k40::sim
