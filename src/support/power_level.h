// The power level: one number, written by the main module's electrical system and read by both modules, that says
// what the aircraft's sources can carry. Each source on line adds its share, up to kFullPower.
#pragma once

namespace k40 {

struct PowerShares {
  int battery = 5;
  int ram_air_turbine = 10;
  int external = 180;
  int generator = 250;  // each engine generator
  int apu = 450;        // the APU's generator, which also starts the engines
};
inline constexpr PowerShares kPowerShares;
inline constexpr int kFullPower = 1000;

}  // namespace k40
