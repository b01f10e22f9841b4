#pragma once

namespace k40 {

inline constexpr double kFeetPerMetre = 3.2808399;
inline constexpr double kMetresPerNm = 1852;
inline constexpr double kFeetPerNm = kMetresPerNm * kFeetPerMetre;
inline constexpr double kPoundsPerKilogram = 2.20462262;
// Kilograms typed as fuel on board, and on the flight bag's load sheet, count five decimals only; keep it to those.
inline constexpr double kPoundsPerTypedKilogram = 2.20462;
inline constexpr double kKilogramsPerPound = 0.453592;
inline constexpr double kHpaPerInchHg = 33.8639;
inline constexpr int kTicksPerSecond = 18;

}  // namespace k40
