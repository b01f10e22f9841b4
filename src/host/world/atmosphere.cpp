/*
 * Works out pressure, temperature, density and the speed of sound at an altitude, and converts
 * between true and indicated airspeed. PressureRatio and PressureAltitude undo each other, and the
 * air and the altimeter both rest on them, so a change to one needs its match in the other. No
 * state is kept.
 */
#include "host/world/atmosphere.h"

#include <algorithm>
#include <cmath>

namespace k40::sim {
namespace {

constexpr double kSeaLevelKelvin = 288.15;
constexpr double kSeaLevelSoundKt = 661.47;
constexpr double kLapsePerFoot = 0.0019812;
constexpr double kTropopauseFt = 36089;
constexpr double kTropopausePressureRatio = 0.223361;
constexpr double kPressureExponent = 5.25588;
constexpr double kStratosphereScaleFt = 20806;

double PressureRatio(double altitude_ft) {
  if (altitude_ft > kTropopauseFt) {
    return kTropopausePressureRatio * std::exp((kTropopauseFt - altitude_ft) / kStratosphereScaleFt);
  }
  return std::pow(1 - kLapsePerFoot * altitude_ft / kSeaLevelKelvin, kPressureExponent);
}

double PressureAltitude(double pressure_hpa) {
  const double ratio = pressure_hpa / kStandardPressureHpa;
  // The tropopause again, told by its pressure; the two formulas meet there.
  if (ratio < kTropopausePressureRatio) {
    return kTropopauseFt - kStratosphereScaleFt * std::log(ratio / kTropopausePressureRatio);
  }
  return (1 - std::pow(ratio, 1 / kPressureExponent)) * kSeaLevelKelvin / kLapsePerFoot;
}

// The pitot tube's impact pressure as a fraction of the static pressure, and back.
double ImpactRatio(double mach) { return std::pow(1 + 0.2 * mach * mach, 3.5) - 1; }
double MachOfImpact(double ratio) { return std::sqrt(5 * (std::pow(ratio + 1, 1 / 3.5) - 1)); }

}  // namespace

// The impact pressure at the true Mach number becomes the speed that would cause it in standard
// sea-level air: 450 kt true at 35,000 ft is about 265 kt here.
double Air::IndicatedFromTrue(double true_kt) const {
  return kSeaLevelSoundKt *
         MachOfImpact(ImpactRatio(true_kt / speed_of_sound_kt) * pressure_hpa / kStandardPressureHpa);
}

double Air::TrueFromIndicated(double indicated_kt) const {
  const double impact_hpa = ImpactRatio(indicated_kt / kSeaLevelSoundKt) * kStandardPressureHpa;
  return speed_of_sound_kt * MachOfImpact(impact_hpa / pressure_hpa);
}

double StandardCelsius(double altitude_ft) { return 15 - kLapsePerFoot * std::min(altitude_ft, kTropopauseFt); }

Air AirAt(const Weather& weather, double altitude_ft) {
  const double celsius = StandardCelsius(altitude_ft) + weather.isa_deviation;
  // At least 1 K, so that the division and the square root below stay defined.
  const double temperature_ratio = std::max(celsius + kZeroCelsius, 1.0) / kSeaLevelKelvin;
  // A QNH of 1003 hPa has a pressure altitude of some 281 ft, so sea level gets the pressure of
  // 281 ft, 1003 hPa again.
  const double pressure_ratio = PressureRatio(altitude_ft + PressureAltitude(weather.qnh_hpa));
  return {celsius, kStandardPressureHpa * pressure_ratio, pressure_ratio / temperature_ratio,
          kSeaLevelSoundKt * std::sqrt(temperature_ratio)};
}

double AltimeterFeet(double pressure_hpa, double setting_hpa) {
  return PressureAltitude(pressure_hpa) - PressureAltitude(setting_hpa);
}

}  // namespace k40::sim
