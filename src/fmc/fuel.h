#pragma once

#include "support/side.h"

namespace k40::deck {

// What the tanks hold, in pounds. Reading the total also lowers the entered reserve to it.
double TotalFuelWeight();
double LeftFuelWeight();
double RightFuelWeight();
double CenterFuelWeight();
double MainTankWeight(Side side);  // without the side's extra tanks

// The fuel that the computer reckons with: the tanks plus the correction entered on PERF INIT.
double FmcFuelWeight();

// That fuel plus the zero-fuel weight, as of this moment.
double PresentGrossWeight();

}  // namespace k40::deck
