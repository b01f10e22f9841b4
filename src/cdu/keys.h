#pragma once

namespace k40::deck {

// A key on the CDU picture. The numbers are those of the 3-D cockpit and of the remote viewer.
enum class CduKeyCode {
  None = 0,
  L1 = 1,
  L2,
  L3,
  L4,
  L5,
  L6,
  R1 = 9,
  R2,
  R3,
  R4,
  R5,
  R6,
  InitRef = 17,
  Rte,
  DepArr,
  Altn,
  Vnav,
  Exec,
  Fix,
  Legs,
  Hold,
  FmcComm,
  Prog,
  NavRad,
  PrevPage,
  NextPage,
};
inline constexpr int kCduKeyCodes = 31;
inline constexpr int kCduRows = 6;

// An arrow or ENTER typed on the PC keyboard.
enum class CduNavCommand { NoCommand = 0, Left = 1, Up = 2, Right = 3, Down = 4, Enter = 5 };

constexpr bool IsLeftKey(CduKeyCode key) { return key >= CduKeyCode::L1 && key <= CduKeyCode::L6; }
constexpr bool IsRightKey(CduKeyCode key) { return key >= CduKeyCode::R1 && key <= CduKeyCode::R6; }
constexpr bool IsLineKey(CduKeyCode key) { return IsLeftKey(key) || IsRightKey(key); }
constexpr bool IsKeyBarKey(CduKeyCode key) { return key >= CduKeyCode::InitRef && key <= CduKeyCode::NextPage; }

// Rows count from 1.
constexpr CduKeyCode LeftKey(int row) { return static_cast<CduKeyCode>(row); }
constexpr CduKeyCode RightKey(int row) { return static_cast<CduKeyCode>(row + 8); }
// 0 for anything but a line-select key.
constexpr int RowOf(CduKeyCode key) { return IsLineKey(key) ? static_cast<int>(key) % 8 : 0; }

}  // namespace k40::deck
