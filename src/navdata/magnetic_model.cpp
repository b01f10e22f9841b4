/*
 * Works out the magnetic declination at a place by summing a spherical harmonic expansion of the
 * earth's main field. EvaluateMagneticModel turns the geodetic latitude into a geocentric one,
 * fills a table of Legendre functions for it, and adds one term per coefficient to the north, east
 * and down components. It then tilts the result back to the geodetic horizon and takes the angle
 * of the horizontal part. MagneticVariationAt feeds it whole-degree positions and turns the answer
 * into whole degrees. Nothing is cached or shared, so the result depends on the place alone.
 */
#include "navdata/magnetic_model.h"

#include <array>
#include <cmath>

#include "support/numbers.h"

namespace k40::deck {
namespace {

// The summing loop unpacks these members by position, so their order matters. `h` goes with the
// sine of order times longitude, which is 0 for order 0.
struct GaussCoefficient {
  int degree;
  int order;
  double g;  // nanotesla
  double h;
};

// The published main field of WMM-2005. The model is only evaluated at its epoch, where its yearly change is nil.
constexpr GaussCoefficient kMainField[] = {
    {1, 0, -29556.8, 0.0},  {1, 1, -1671.7, 5079.8}, {2, 0, -2340.6, 0.0},    {2, 1, 3046.9, -2594.7},
    {2, 2, 1657.0, -516.7}, {3, 0, 1335.4, 0.0},     {3, 1, -2305.1, -199.9}, {3, 2, 1246.7, 269.3},
    {3, 3, 674.0, -524.2},  {4, 0, 919.8, 0.0},      {4, 1, 798.1, 281.5},    {4, 2, 211.3, -226.0},
    {4, 3, -379.4, 145.8},  {4, 4, 100.0, -304.7},   {5, 0, -227.4, 0.0},     {5, 1, 354.6, 42.4},
    {5, 2, 208.7, 179.8},   {5, 3, -136.5, -123.0},  {5, 4, -168.3, -19.5},   {5, 5, -14.1, 103.6},
    {6, 0, 73.2, 0.0},      {6, 1, 69.7, -20.3},     {6, 2, 76.7, 54.7},      {6, 3, -151.2, 63.6},
    {6, 4, -14.9, -63.4},   {6, 5, 14.6, -0.1},      {6, 6, -86.3, 50.4},     {7, 0, 80.1, 0.0},
    {7, 1, -74.5, -61.5},   {7, 2, -1.4, -22.4},     {7, 3, 38.5, 7.2},       {7, 4, 12.4, 25.4},
    {7, 5, 9.5, 11.0},      {7, 6, 5.7, -26.4},      {7, 7, 1.8, -5.1},       {8, 0, 24.9, 0.0},
    {8, 1, 7.7, 11.2},      {8, 2, -11.6, -21.0},    {8, 3, -6.9, 9.6},       {8, 4, -18.2, -19.8},
    {8, 5, 10.0, 16.1},     {8, 6, 9.2, 7.7},        {8, 7, -11.6, -12.9},    {8, 8, -5.2, -0.2},
    {9, 0, 5.6, 0.0},       {9, 1, 9.9, -20.1},      {9, 2, 3.5, 12.9},       {9, 3, -7.0, 12.6},
    {9, 4, 5.1, -6.7},      {9, 5, -10.8, -8.1},     {9, 6, -1.3, 8.0},       {9, 7, 8.8, 2.9},
    {9, 8, -6.7, -7.9},     {9, 9, -9.1, 6.0},       {10, 0, -2.3, 0.0},      {10, 1, -6.3, 2.4},
    {10, 2, 1.6, 0.2},      {10, 3, -2.6, 4.4},      {10, 4, 0.0, 4.8},       {10, 5, 3.1, -6.5},
    {10, 6, 0.4, -1.1},     {10, 7, 2.1, -3.4},      {10, 8, 3.9, -0.8},      {10, 9, -0.1, -2.3},
    {10, 10, -2.3, -7.9},   {11, 0, 2.8, 0.0},       {11, 1, -1.6, 0.3},      {11, 2, -1.7, 1.2},
    {11, 3, 1.7, -0.8},     {11, 4, -0.1, -2.5},     {11, 5, 0.1, 0.9},       {11, 6, -0.7, -0.6},
    {11, 7, 0.7, -2.7},     {11, 8, 1.8, -0.9},      {11, 9, 0.0, -1.3},      {11, 10, 1.1, -2.0},
    {11, 11, 4.1, -1.2},    {12, 0, -2.4, 0.0},      {12, 1, -0.4, -0.4},     {12, 2, 0.2, 0.3},
    {12, 3, 0.8, 2.4},      {12, 4, -0.3, -2.6},     {12, 5, 1.1, 0.6},       {12, 6, -0.5, 0.3},
    {12, 7, 0.4, 0.0},      {12, 8, -0.3, 0.0},      {12, 9, -0.3, 0.3},      {12, 10, -0.1, -0.9},
    {12, 11, -0.3, -0.4},   {12, 12, -0.1, 0.8},
};

// Sizes the Legendre table, so it may not be less than the highest degree in kMainField, which is
// used as an index unchecked.
constexpr int kMaxDegree = 12;
constexpr double kEquatorialRadiusKm = 6378.137;  // WGS-84
constexpr double kPolarRadiusKm = 6356.7523142;
// The sphere on which the coefficients hold as they stand. Above it each term is weakened by its
// own power of the distance.
constexpr double kReferenceRadiusKm = 6371.2;
// Height above the ellipsoid, the same for every evaluation.
constexpr double kAltitudeKm = 1;

struct Geocentric {
  double latitude;  // radians
  double radius_km;
};

Geocentric ToGeocentric(double latitude) {
  const double a2 = kEquatorialRadiusKm * kEquatorialRadiusKm;
  const double b2 = kPolarRadiusKm * kPolarRadiusKm;
  // The length of the ellipsoid's normal from the surface to the polar axis. Scaled by b2 / a2 it
  // reaches only to the equatorial plane, which gives the other coordinate below.
  const double normal = a2 / std::hypot(kEquatorialRadiusKm * std::cos(latitude), kPolarRadiusKm * std::sin(latitude));
  const double from_axis = (normal + kAltitudeKm) * std::cos(latitude);
  const double from_equator = (normal * b2 / a2 + kAltitudeKm) * std::sin(latitude);
  return {std::atan2(from_equator, from_axis), std::hypot(from_axis, from_equator)};
}

// A Schmidt semi-normalised associated Legendre function, and its derivative by colatitude.
struct Legendre {
  double value = 0;
  double slope = 0;
};
using LegendreTable = std::array<std::array<Legendre, kMaxDegree + 1>, kMaxDegree + 1>;

// Expects the geocentric latitude. Rows are degrees and columns orders; entries with order above
// degree stay 0. A row is built from the two before it, so degrees must run upwards. The sine of
// latitude is the cosine of colatitude, hence the minus sign before `cosine` in the slope.
LegendreTable LegendreFunctions(double latitude) {
  const double sine = std::sin(latitude);
  const double cosine = std::cos(latitude);
  LegendreTable p{};
  p[0][0].value = 1;
  for (int n = 1; n <= kMaxDegree; ++n) {
    for (int m = 0; m < n; ++m) {
      const Legendre one_back = p[n - 1][m];
      // Degree 1 has no row two back. `fall` is 0 there, as it is wherever m = n - 1, so the zeros
      // drop out.
      const Legendre two_back = n > 1 ? p[n - 2][m] : Legendre{};
      // m stays below n, so the root is at least 1 and the division is defined. For n = 2, m = 0
      // the factors are 3/2 and 1/2, which gives 1.5 sin² - 0.5.
      const double rise = (2 * n - 1) / std::sqrt(n * n - m * m);
      const double fall = std::sqrt((n - 1) * (n - 1) - m * m) / std::sqrt(n * n - m * m);
      p[n][m] = {rise * sine * one_back.value - fall * two_back.value,
                 rise * (sine * one_back.slope - cosine * one_back.value) - fall * two_back.slope};
    }
    const Legendre diagonal = p[n - 1][n - 1];
    // Degree 1 is the exception in Schmidt's normalisation: the general formula would give 0.707
    // instead of 1. For n = 2 the factor is the root of 0.75, about 0.866.
    const double scale = n == 1 ? 1 : std::sqrt(1 - 0.5 / n);
    p[n][n] = {scale * cosine * diagonal.value, scale * (cosine * diagonal.slope + sine * diagonal.value)};
  }
  return p;
}

}  // namespace

double EvaluateMagneticModel(LatLon place) {
  const double latitude = Radians(place.lat);
  const Geocentric at = ToGeocentric(latitude);
  const LegendreTable legendre = LegendreFunctions(at.latitude);

  double north = 0;
  double east = 0;
  double down = 0;
  for (const auto& [n, m, g, h] : kMainField) {
    // On the equator the ratio is 6371.2 / 6379.137, so a term of degree 1 keeps about 0.9963 of
    // its strength, and higher degrees fade faster.
    const double falloff = std::pow(kReferenceRadiusKm / at.radius_km, n + 2);
    const double angle = m * Radians(place.lon);
    const double term = falloff * (g * std::cos(angle) + h * std::sin(angle));
    // The slope is by colatitude, which grows southwards. For degree 1, order 0 on the equator it
    // is -1, and with g = -29556.8 the field points north.
    north += term * legendre[n][m].slope;
    east += falloff * m * (g * std::sin(angle) - h * std::cos(angle)) * legendre[n][m].value;
    down -= term * (n + 1) * legendre[n][m].value;
  }
  // Even at a pole the rounded cosine is not 0, and it cancels against the one in the Legendre functions.
  east /= std::cos(at.latitude);

  // The angle between the two verticals: 0 on the equator, negative in northern mid-latitudes.
  // Without this turn a little of the strong downward field would be missing from the north
  // component.
  const double tilt = at.latitude - latitude;
  return Degrees(std::atan2(east, north * std::cos(tilt) - down * std::sin(tilt)));
}

// Truncation goes towards zero, so latitudes from -0.9 to 0.9 all count as 0, and a whole cell of
// positions shares one variation.
int MagneticVariationAt(LatLon place) {
  constexpr double kRaisedAbove = 0.54;  // compared with the whole declination, not with its fraction
  const double declination = EvaluateMagneticModel({std::trunc(place.lat), std::trunc(place.lon)});
  // Declinations of 3.1 and 3.9 both gain a degree, 0.5 gains none, and a westerly, negative one
  // is never raised.
  return Truncate(declination) + (declination > kRaisedAbove ? 1 : 0);
}

}  // namespace k40::deck
