#pragma once

#include "support/side.h"

namespace k40::deck {

// Every display unit is drawn and clicked on the same logical canvas.
inline constexpr int kDuWidth = 564;
inline constexpr int kDuHeight = 424;
inline constexpr int kHalfWidth = 282;
inline constexpr int kRightHalfClickOffset = 283;  // a right half takes clicks from the far side of the divider

enum class DisplayUnit { CaptOutboard = 1, CaptInboard = 2, FoInboard = 3, FoOutboard = 4, Lower = 5 };

inline constexpr DisplayUnit kDisplayUnits[] = {DisplayUnit::CaptOutboard, DisplayUnit::CaptInboard,
                                                DisplayUnit::FoInboard, DisplayUnit::FoOutboard, DisplayUnit::Lower};

constexpr DisplayUnit InboardUnit(Side side) {
  return side == Side::Capt ? DisplayUnit::CaptInboard : DisplayUnit::FoInboard;
}
constexpr DisplayUnit OutboardUnit(Side side) {
  return side == Side::Capt ? DisplayUnit::CaptOutboard : DisplayUnit::FoOutboard;
}

enum class Half { Left = 1, Right = 2, Full = 3 };  // Full: the format covers the whole unit

// A place of the cursor or of a click, in whole canvas units.
struct DuPoint {
  int x = 0;
  int y = 0;

  bool operator==(const DuPoint&) const = default;
};

// An area that answers to clicks or to the cursor. All four bounds are inclusive.
struct DuZone {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr bool Contains(DuPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// Where a format is shown. A format draws, and takes its clicks, in its own coordinates: x from 0 at its left edge to
// 282 (564 when it covers the unit). The composition and the click dispatch do the shifting.
struct DuWindow {
  DisplayUnit unit = DisplayUnit::Lower;
  Half half = Half::Left;

  // Whose CDU, scratchpad and ND settings the window works with. The lower unit is shared, a half for each pilot.
  constexpr Side PilotSide() const {
    if (unit == DisplayUnit::Lower) return half == Half::Right ? Side::Fo : Side::Capt;
    return unit <= DisplayUnit::CaptInboard ? Side::Capt : Side::Fo;
  }
  constexpr bool IsOutboard() const { return unit == DisplayUnit::CaptOutboard || unit == DisplayUnit::FoOutboard; }
  constexpr bool IsFullSize() const { return half == Half::Full; }

  // A point of the unit's canvas in the window's own coordinates.
  constexpr DuPoint Local(DuPoint p) const { return {half == Half::Right ? p.x - kRightHalfClickOffset : p.x, p.y}; }

  // The unit's cursor in the window's own coordinates.
  DuPoint Cursor() const;
  bool CursorIn(DuZone zone) const { return zone.Contains(Cursor()); }
};

}  // namespace k40::deck
