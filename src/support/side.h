#pragma once

#include <array>

namespace k40 {

// One of a pair: a pilot's seat, an engine, a wing, a radio.
enum class Side { Left = 0, Right = 1, Capt = Left, Fo = Right };

inline constexpr std::array<Side, 2> kSides = {Side::Left, Side::Right};

constexpr Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// A record held twice: `cdu[side].scratchpad`, `PerSide<const char*>{"ZX_L_Button", "ZX_R_Button"}`.
template <typename T>
struct PerSide {
  T left{};
  T right{};

  constexpr T& operator[](Side side) { return side == Side::Left ? left : right; }
  constexpr const T& operator[](Side side) const { return side == Side::Left ? left : right; }
  bool operator==(const PerSide&) const = default;
};

}  // namespace k40
