/*
 * Builds the texts in which the CDU shows altitudes, weights, positions and file names. The typed
 * form of a position is the shown form without its degree signs, so the two agree in their digits.
 */
#include "cdu/toolkit/formats.h"

#include "common/config.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// From "W122:08:30".
std::string LayOutCoordinate(std::string_view text, int degree_digits) {
  // The parts are "W122", "08" and "30". The first digit of the last one is kept as the decimal,
  // giving W122°08.3.
  const auto fields = Split(text, ':');
  const std::string hemisphere = Slice(text, 0, 1);
  const int degrees = LeadingInt(Slice(text, 1));
  const int minutes = LeadingInt(Field(fields, 1));
  const std::string tenths = Slice(Field(fields, 2), 0, 1);
  return Format("%s%0*d\xB0%02d.%s", hemisphere.c_str(), degree_digits, degrees, minutes, tenths.c_str());
}

}  // namespace

std::string CduAltitudeText(double feet, int width) {
  const int altitude = Truncate(feet);
  // The test is strict: with a transition altitude of 18000, 18000 stays in feet. Integer division
  // drops the last two digits, so 35000 and 35090 both give FL350.
  return altitude > config.TransAlt ? Format("FL%03d", altitude / 100) : Format("%*d", width, altitude);
}

double CduWeight(double pounds) { return pounds / (UsesKilograms() ? kPoundsPerKilogram : 1) / 1000; }

std::string CduWeightText(double pounds) { return Format("%.1f", CduWeight(pounds)); }

LatLonText CduPositionText(LatLon position) {
  const LatLonText text = FormatLatLonDmTenths(position);
  return {LayOutCoordinate(text.lat, 2), LayOutCoordinate(text.lon, 3)};
}

std::string CduPositionEntry(LatLon position) {
  const LatLonText text = CduPositionText(position);
  return ReplaceAll(text.lat + text.lon, "\xB0", "");
}

std::string CduFileName(std::string_view name) {
  constexpr std::size_t kMostCharacters = 36;  // on half the line, in two thirds of the large font's size
  return Elided(Latin1ForDisplay(name), kMostCharacters);
}

}  // namespace k40::deck
