/*
 * Converts between indicated speed, true speed and Mach number from altitude alone, and gives the
 * standard temperature to compare with a measured one. The Mach conversions share one speed of
 * sound and one ratio of true to indicated speed, so a step changed on one side has to change on
 * the other. Only the way back from Mach ends in the compressibility correction.
 */
#include "common/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kSeaLevelKelvin = 288.15;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kTropopauseFt = 36000;
constexpr double kLapsePerMetre = 0.0065;
constexpr double kLapsePerFoot = 0.00198119994;
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kCompressibleAboveKt = 250;
constexpr double kCompressibleAboveFt = 5000;

double SpeedOfSound(double altitude_ft) {
  const double kelvin = std::max(kTropopauseKelvin, kSeaLevelKelvin - kLapsePerMetre * altitude_ft / kFeetPerMetre);
  return std::sqrt(401.8812 * kelvin) * kKnotsPerMetrePerSecond;
}

// The Mach conversions reckon with 1.8 % per 1000 ft, the predictions with 1.5 %.
double TasPerIas(double altitude_ft) { return 1 + 0.018 * altitude_ft / 1000; }

}  // namespace

double IsaTemperature(double altitude_ft) { return 15 - kLapsePerFoot * std::min(altitude_ft, kTropopauseFt); }

double IsaDeviation(double altitude_ft, double temperature) { return temperature - IsaTemperature(altitude_ft); }

double MachFromIas(double ias, double altitude_ft) { return ias * TasPerIas(altitude_ft) / SpeedOfSound(altitude_ft); }

double EstimateTas(double ias, double altitude_ft) { return ias + ias * (altitude_ft / 1000 * 1.5) / 100; }

double CasFromMach(double mach, double altitude_ft) {
  return CasCorrection(mach * SpeedOfSound(altitude_ft) / TasPerIas(altitude_ft), altitude_ft);
}

double CasCorrection(double speed, double altitude_ft) {
  // Both limits have to be passed before anything is taken off. At 10000 ft the divisor below is
  // about 1.0267, so 300 kt becomes about 292 kt.
  if (speed <= kCompressibleAboveKt || altitude_ft <= kCompressibleAboveFt) return speed;
  return speed / (1.014783037475 + 6.88363e-07 * altitude_ft + 5e-11 * altitude_ft * altitude_ft);
}

}  // namespace k40::deck
