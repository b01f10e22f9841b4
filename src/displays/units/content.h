#pragma once

#include <optional>

namespace k40::deck {

// The first eight are the multifunction formats, in the order that numbers the content codes.
enum class DuFormat { Cdu, Chkl, Comm, Eicas, Info, Nd, SelectMfd, Sys, Pfd, Aux, EfbChart, None };

struct DuLayout {
  DuFormat left = DuFormat::None;
  DuFormat right = DuFormat::None;

  bool operator==(const DuLayout&) const = default;
};

// What a display unit shows, as panel states store it: 3 to 65 are the pairs of multifunction formats, 80 to 87 a
// compact PFD left of one, 88 to 95 a PFD right of one.
using DuContentCode = int;

inline constexpr DuContentCode kAuxPfdContent = 1;
inline constexpr DuContentCode kPfdAuxContent = 2;
inline constexpr DuContentCode kFullNdContent = 47;  // ND | ND is one display across the unit
inline constexpr DuContentCode kEfbChartContent = 200;

constexpr bool IsFullSizeContent(DuContentCode code) { return code == kFullNdContent || code == kEfbChartContent; }

// A code that names no layout gives None | None.
DuLayout LayoutOfContent(DuContentCode code);

// Empty for a pair that no code names, such as EICAS | EICAS.
std::optional<DuContentCode> ContentOfLayout(DuLayout layout);

}  // namespace k40::deck
