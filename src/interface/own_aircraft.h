#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/aircraft.h"
#include "support/clocks.h"
#include "support/lat_lon.h"
#include "support/numbers.h"
#include "support/side.h"
#include "support/units.h"

// Readings of the user's aircraft that both modules take in the same way.
namespace k40 {

inline double ReadPlaneLatitude() {
  constexpr double kUnitsPerDegree = 111130.555557;
  return ReadToken(Token::LatitudeScaled) / kUnitsPerDegree;
}

// The host counts 0 to 360 degrees east in 48 bits.
inline double ReadPlaneLongitude() {
  constexpr double kUnitsPerDegree = 781874935307.4;
  constexpr double kHalfCircle = 140737488355332.0;
  const double raw = ReadToken(Token::LongitudeScaled);
  return raw / kUnitsPerDegree - (raw > kHalfCircle ? 360 : 0);
}

inline LatLon ReadPlanePosition() { return {ReadPlaneLatitude(), ReadPlaneLongitude()}; }

// Degrees magnetic.
inline double ReadPlaneHeading() { return ReadToken(Token::HeadingMag); }

inline double ReadHeightOverGroundFeet() { return ReadToken(Token::HeightOverGround) * kFeetPerMetre; }

// Side::Left is engine 1 or the first radio.
inline double ReadSidedToken(Side side, Token left, Token right) {
  return ReadToken(side == Side::Left ? left : right);
}

inline bool IsOnGround() { return ReadFlag(Token::WheelsOnGround); }
inline bool IsSlewActive() { return ReadExpression("(A:IS SLEW ACTIVE,bool)") != 0; }
inline bool IsFlightDirectorOn() { return ReadFlag(Token::DirectorOn); }
// The host's simulation time.
inline SimSeconds ReadSimTime() { return SimSeconds(ReadToken(Token::SimSeconds)); }
inline double ReadTrueAirspeed() {
  return Plausible(ReadExpression("(A:AIRSPEED TRUE, knots)"), 0, kFastestSpeedKt, 0);
}
inline double ReadTotalAirTemp() {
  return Plausible(ReadToken(Token::TotalTempScaled) * 256, -100, 100, 15);
}  // Celsius

// N1 is in percent.
inline double ReadEngineN1(Side engine) { return ReadSidedToken(engine, Token::Fan1, Token::Fan2); }
inline double ReadEngineCorrectedN1(Side engine) {
  return ReadSidedToken(engine, Token::FanCorrected1, Token::FanCorrected2);
}
inline bool IsEngineBurning(Side engine) { return ReadSidedToken(engine, Token::Burning1, Token::Burning2) != 0; }

// Reads the digits of a number in one base and evaluates them in another: (0x0350, 16, 10) is 350, and back.
constexpr std::uint32_t RebaseDigits(std::uint32_t value, std::uint32_t from, std::uint32_t to) {
  return value == 0 ? 0 : RebaseDigits(value / from, from, to) * to + value % from;
}

// Four binary-coded decimal digits, none above `highest_digit`. A word that no radio can be set to means nothing.
inline constexpr int kHighestSquawkDigit = 7;
inline std::optional<int> DecodeBcd(double word, int highest_digit) {
  constexpr double kHighestWord = 0xFFFF;
  if (!(word >= 0 && word <= kHighestWord) || word != std::floor(word)) return std::nullopt;
  const auto digits = static_cast<std::uint32_t>(word);
  for (std::uint32_t rest = digits; rest != 0; rest /= 16) {
    if (static_cast<int>(rest % 16) > highest_digit) return std::nullopt;
  }
  return static_cast<int>(RebaseDigits(digits, 16, 10));
}

}  // namespace k40
