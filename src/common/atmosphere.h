#pragma once

namespace k40::deck {

// Degrees C.
double IsaTemperature(double altitude_ft);
double IsaDeviation(double altitude_ft, double temperature);

// Speeds are knots.
double MachFromIas(double ias, double altitude_ft);
double EstimateTas(double ias, double altitude_ft);
double CasFromMach(double mach, double altitude_ft);
double CasCorrection(double speed, double altitude_ft);  // takes off the compressibility error

}  // namespace k40::deck
