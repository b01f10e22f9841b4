// The main module builds each boost pump's pressure from its switch, its power and the fuel in its tank; the second
// module feeds the engines from the pumps that deliver, so that a pump without power feeds nothing.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

struct FuelPumpPressures {
  NamedVariable forward;
  NamedVariable aft;
  NamedVariable centre;
};
inline constexpr PerSide<FuelPumpPressures> kFuelPumpPressures = {
    {"zx_fuel_press_l_fwd", "zx_fuel_press_l_aft", "zx_fuel_press_l_ctr"},
    {"zx_fuel_press_r_fwd", "zx_fuel_press_r_aft", "zx_fuel_press_r_ctr"},
};

// From these the engine has its pressure, as FUEL PRESS ENG counts it.
inline constexpr int kMainPumpDelivers = 18;    // of 20
inline constexpr int kCentrePumpDelivers = 28;  // of 30

}  // namespace k40
