/*
 * Holds the types and constants with which AirAt turns one weather and an altitude into air, whose
 * methods then convert airspeeds.
 */
#pragma once

namespace k40::sim {

inline constexpr double kStandardPressureHpa = 1013.25;
inline constexpr double kZeroCelsius = 273.15;

// The same everywhere: the standard atmosphere, shifted.
struct Weather {
  double wind_from = 0;  // degrees true
  double wind_kt = 0;
  double isa_deviation = 0;  // Celsius
  // The pressure that AirAt gives at altitude zero.
  double qnh_hpa = kStandardPressureHpa;
  double ice_percent = 0;
};

struct Air {
  double celsius = 15;
  double pressure_hpa = kStandardPressureHpa;
  double density_ratio = 1;
  double speed_of_sound_kt = 661.47;

  double IndicatedFromTrue(double true_kt) const;
  double TrueFromIndicated(double indicated_kt) const;
};

double StandardCelsius(double altitude_ft);
// Wind and ice play no part in the result.
Air AirAt(const Weather& weather, double altitude_ft);
double AltimeterFeet(double pressure_hpa, double setting_hpa);

}  // namespace k40::sim
