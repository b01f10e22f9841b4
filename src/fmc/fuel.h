#pragma once

namespace k40::deck {

// What the tanks hold, in pounds. Reading the total also lowers the entered reserve to it.
double TotalFuelWeight();
double LeftFuelWeight();
double RightFuelWeight();
double CenterFuelWeight();

// The fuel that the computer reckons with: the tanks plus the correction entered on PERF INIT.
double FmcFuelWeight();

// That fuel plus the zero-fuel weight, as of this moment.
double PresentGrossWeight();

}  // namespace k40::deck
