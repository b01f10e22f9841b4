/*
 * Reshapes a radar grid one cell at a time, by ordered lists of rules that test the cells around
 * it. A cell with rain goes to the list for its level, which may pass it to a list for the outline
 * it has; a clear cell goes to the gap rules. Nothing but the grid is kept between calls: one rule
 * often leaves a cell in a state that another takes up on a later pass, so the order of the rules
 * and of the visits both decide the result.
 */
#include "displays/nd/radar/shaping.h"

namespace k40::deck {
namespace {

using enum Rain;

// A cell as a rule tests it. The numbers are the outlines of the cell painter.
struct Neighbour {
  // Read afresh at each test. RefineRow goes left to right, from the nearest row on, so a cell
  // sees its left and behind neighbours as this pass left them.
  RadarGrid& grid;
  int row;
  int column;

  Rain level() const { return grid.LevelAt(row, column); }
  std::uint8_t shape() const { return grid.ShapeAt(row, column); }
  Rain underlay() const { return grid.UnderlayAt(row, column); }
  void Put(const RadarCell& cell) const { grid.Put(row, column, cell); }

  bool operator==(Rain other) const { return level() == other; }
  bool IsRed() const { return level() == Heavy || level() == Turbulent; }
  bool Has(auto... shapes) const {
    const std::uint8_t own = shape();
    return ((own == shapes) || ...);
  }
  // Clear sky has shape 0 and passes this test too; the form that names a level of rain rules it
  // out.
  bool IsWhole() const { return Has(0, 1); }
  bool IsWhole(Rain other) const { return level() == other && IsWhole(); }
};

// In each list of rules the first that matches ends the cell's turn.
class Shaper {
 public:
  // Ahead is the next row. A cell in row 1 has row 0 behind it, and `far_right` lies two columns
  // on, so the grid's margins must cover both.
  Shaper(RadarGrid& grid, int row, int column)
      : self{grid, row, column},
        left{grid, row, column - 1},
        right{grid, row, column + 1},
        far_right{grid, row, column + 2},
        ahead{grid, row + 1, column},
        ahead_left{grid, row + 1, column - 1},
        ahead_right{grid, row + 1, column + 1},
        behind{grid, row - 1, column},
        behind_left{grid, row - 1, column - 1},
        behind_right{grid, row - 1, column + 1} {}

  // The resets do not end the turn: the level's list then sees a plain cell. Where two neighbours
  // in a row both have outline 2, the left one is made plain and the right one keeps its 2 for its
  // own list. Turbulent cells have no list.
  void Shape() {
    const bool repeats_right = self.Has(2, 3, 4, 6) && right.Has(self.shape());
    if (repeats_right || (self.Has(3, 5) && ahead.Has(self.shape()))) Set(0);
    if (self == Turbulent && AllAround(Turbulent)) Set(0);
    if (self == Light) return LightCell();
    if (self == Moderate) return ModerateCell();
    if (self == Heavy) return HeavyCell();
  }

  // The cell's own level is not tested and a match overwrites it with Light, so this is for clear
  // cells only, which is how RefineRow calls it.
  void FillGap() {
    const auto fill = [this](int shape) { Become(Light, shape, self.underlay()); };
    if (left == None && ahead == None && behind == Moderate && right == Moderate) return fill(0);
    if (left == Moderate && left.Has(12) && ahead == Light) return fill(6);
    if (left.IsWhole(Light) && ahead.IsWhole(Light)) return fill(6);
  }

 private:
  // An outline's number goes with the sides where the rules find other weather. Single sides are 2
  // behind, 3 left, 4 ahead and 5 right. Corners are 6 behind and right, 7 left and ahead, 8 left
  // and behind, 9 ahead and right. Halves are 12 right, 13 left, 14 behind and 15 ahead.
  void Set(int shape) { self.grid.PutShape(self.row, self.column, static_cast<std::uint8_t>(shape)); }
  void Set(int shape, Rain underlay) { Become(self.level(), shape, underlay); }
  void Underlay(Rain underlay) { self.grid.PutUnderlay(self.row, self.column, underlay); }
  void Become(Rain level, int shape, Rain underlay) { self.Put({level, static_cast<std::uint8_t>(shape), underlay}); }
  void BecomeBorder(int shape) { Become(Moderate, shape, Light); }
  bool AllAround(Rain level) const { return left == level && right == level && ahead == level && behind == level; }

  void LightCell() {
    if (self.Has(0)) {
      if (left == None && behind == None) return Set(8, None);
      if (left == None && ahead == None) return Set(7, None);
      if (ahead == None && right == None) return Set(9, None);
      if (behind == None && right == None) return Set(6, None);
    } else if (AllAround(Light)) {
      return Set(0);
    }
    if (behind.IsWhole(Moderate) && right.IsWhole(Moderate) && left == Light && ahead == Light) return BecomeBorder(7);
    if (ahead.IsWhole(Moderate) && right.IsWhole(Moderate) && left == Light && behind == Light) return BecomeBorder(8);
    if (ahead.Has(2) && right == Moderate) return Become(Moderate, self.shape(), self.underlay());
    if (self.IsWhole()) return WholeLightCell();
    if (self.Has(2)) return LightNotchedBehind();
    if (self.Has(3)) return LightNotchedLeft();
    if (self.Has(4)) return LightNotchedAhead();
    if (self.Has(5)) return LightNotchedRight();
    // 6 suits clear sky behind and 9 clear sky ahead. Once light rain is there the corner is
    // dropped, and the next pass judges the cell as plain.
    if ((self.Has(6) && behind == Light) || (self.Has(9) && ahead == Light)) Set(0);
  }

  // The rules that round a corner against clear sky match only outline 1 here, as LightCell has
  // already caught the same corners for outline 0.
  void WholeLightCell() {
    if (left == Heavy) return BecomeBorder(12);
    if (ahead.IsWhole(Moderate) && left.IsWhole(Moderate) && right == Light && behind == Light) return BecomeBorder(6);
    if (right == None && behind == None && ahead == Light && left == Light) return Set(6, None);
    if (behind.IsWhole(Moderate) && right.IsWhole(Moderate) && left == Light) return BecomeBorder(7);
    if (left == None && ahead == None && behind == Light && right == Light) return Set(7, None);
    if (left == None && behind == None && ahead == Light && right == Light) return Set(8, None);
    if (behind.IsWhole(Moderate) && left.IsWhole(Moderate) && right == Light) return BecomeBorder(9);
    if (right == None && ahead == None && behind == Light && left == Light) return Set(9, None);
    if (left == Moderate && behind == Moderate) return BecomeBorder(9);
    if (left == None && behind == None && right == None) left.Put({Light, 8, None});
  }

  void LightNotchedBehind() {
    if (right.Has(2) || behind.Has(2) || behind != None) return Set(0);
    if (left == Heavy) return Underlay(Heavy);
    if (right == None) return Set(5);
    if (ahead == None) Set(4);
  }

  void LightNotchedLeft() {
    if (left != None && ahead != None && right != None && behind != None) return Set(0);
    if (!left.Has(0) && !right.Has(0)) return Set(0);
    if (right == None) return Set(5);
    if (behind == None) return Set(2);
    if (ahead == None) Set(4);
  }

  void LightNotchedAhead() {
    if (right == None) return Set(5);
    if (behind == None) return Set(2);
    if (left != None && ahead != None) return Set(0);
    if (left == None && ahead_left != None) Set(3);
  }

  void LightNotchedRight() {
    if (right != None) return Set(left == None ? 3 : 0);
    // Two cells with outline 5 that touch at a corner are both made plain. The other one lies in
    // the next row, so the pass has yet to reach it.
    if (ahead == None && ahead_left == Light && ahead_left.Has(5)) {
      ahead_left.Put({Light});
      return Set(0, None);
    }
    if (left == None && ahead == None) Become(None, 0, self.underlay());
  }

  void ModerateCell() {
    // With clear sky on the left and behind, the cell becomes plain light now, and LightCell gives
    // it outline 8 on the next pass if its neighbours stay as they are.
    if ((left == None || right == None) && (behind == None || ahead == None)) return Become(Light, 0, None);
    if (!self.IsWhole() && AllAround(Moderate)) return Set(0, None);
    const bool in_light_rain = left == Light && behind == Light && right == Light;
    // Outline 1 is left out of the list, so that the cell goes on to WholeModerateCell at its next
    // turn. Were it listed, the cell would match here on every pass and get no border.
    if (self.Has(0, 2, 3, 4, 5) && (left == Moderate || in_light_rain)) return Set(1);
    if (self.IsWhole()) return WholeModerateCell();
    if (self.Has(2, 3, 4, 5)) return NotchedModerateCell();
    if (self.Has(6) && behind.Has(6, 7)) return Set(0);
    if (self.Has(12)) return ModerateLeftHalf();
    if (self.Has(13)) return ModerateRightHalf();
    if (self.Has(14)) return ModerateFarHalf();
    if (self.Has(15)) return ModerateNearHalf();
    if (self.Has(19) && (right.Has(19) || (left.Has(14) && right.Has(14)))) return Set(14, Light);
    if (self.Has(21) && right.Has(9) && right == Heavy) Set(6, Heavy);
  }

  // Turbulence is judged before clear sky: a cell with turbulence on its right and clear sky only
  // on its left gets 12 over heavy, not 13 over light.
  void WholeModerateCell() {
    if (left == Light && ahead == Light) return Set(7, Light);
    if (left.IsRed() && behind.IsRed() && right == Moderate && left.IsWhole()) return Set(8, Heavy);
    if (left.IsRed() && ahead.IsRed() && right == Moderate) return Set(7, Heavy);
    if (right.IsRed() && behind.IsRed() && ahead.IsWhole(Moderate) && left == Moderate) return Set(6, Heavy);
    if (ahead == Turbulent) return Set(15, Heavy);
    if (behind == Turbulent) return Set(14, Heavy);
    if (right == Turbulent) return Set(12, Heavy);
    if (left == None) return Set(13, Light);
    if (ahead == None) return Set(15, Light);
    if (right == None) return ahead == Heavy ? Set(0, None) : Set(12, Light);
    if (behind == None) return Set(14, Light);
    if (ahead.IsWhole(Heavy) && ahead_right == Heavy && right == Heavy) return Set(9, Heavy);
    if (right == Heavy && behind.IsWhole(Heavy) && left != Heavy) Set(6, Heavy);
  }

  // Reached only when the left neighbour is not moderate, as ModerateCell gives the other cells
  // outline 1.
  void NotchedModerateCell() {
    const auto against_heavy_rain = [this] { left == Light ? Set(3, Light) : Set(1); };
    if (self.Has(2)) {
      if (behind == Light) return Underlay(Light);
      if (behind == Heavy) return against_heavy_rain();
      if (behind == Moderate || right == Heavy) Set(1);
    } else if (self.Has(3)) {
      // The test of the underlay lets this rule match once. Later passes can then reach the rules
      // below, such as the one for clear sky ahead.
      if (left == Light && self.underlay() != Light) return Underlay(Light);
      if (left == Heavy) return Set(1);
      if (ahead == None) Set(15, Light);
    } else if (self.Has(4)) {
      if (ahead == Light && self.underlay() != Light) return Underlay(Light);
      if (ahead == Heavy) return right == None ? Set(5) : against_heavy_rain();
      if (left == Heavy || right == Heavy) return Set(1);
      if (right == None) Set(12, Light);
    } else {
      if (right == Light) return Underlay(Light);
      if (right == Moderate || right == Heavy) return Set(1);
      if (behind == None) Set(14, Light);
    }
  }

  // A column of 12s between whole moderate cells gets an end piece at each end. With the rows
  // whole, 12, 12, whole, the second row is visited first and becomes 20; the third then has to
  // accept 20 as well as 12 behind it to become 23.
  void ModerateLeftHalf() {
    if (left == Moderate && left.Has(15)) return Set(0, None);
    if (behind == Moderate && ahead.Has(12) && behind.Has(0)) return Set(20, Light);
    if (ahead.IsWhole(Moderate) && behind.Has(12, 20)) return Set(23);
    if (behind == Moderate && behind.Has(0, 1, 2, 14, 23)) return Set(20);
    if (left.Has(14)) return Set(0);
    if (ahead.Has(0, 1, 5, 15) && behind.Has(12)) return Set(23, Light);
    if (right.Has(12)) return Set(0, None);
    if (behind_left.Has(6, 12, 14) && !behind.Has(6, 12, 14)) Set(6, Light);
  }

  void ModerateRightHalf() {
    if (behind == Moderate && behind.Has(0, 1, 2, 14)) return Set(16, Light);
    if (behind.Has(13) && ahead.IsWhole(Moderate)) return Set(18, Light);
    if (right.Has(14)) return Set(8, Light);
    if (right.Has(7) && behind.Has(7)) Set(7, Light);
  }

  // In a row of 14s, the cell after a plain moderate one becomes 17, and the cell before a whole
  // moderate one becomes 19. ModerateCell turns a 19 back into 14 if another 19 follows or a 14
  // lies on each side.
  void ModerateFarHalf() {
    if (left == Moderate && left.Has(0)) return Set(17, Light);
    if (right.IsWhole(Moderate)) return Set(19, Light);
    if (left == Moderate && left.Has(8)) return Set(17);
    if (right.Has(14) && left.IsWhole(Moderate)) return Set(17, Light);
    if (behind_right.Has(14) || (ahead.Has(7) && behind == Light)) return Set(8, Light);
    if (behind_left.Has(6, 14)) Set(6, Light);
  }

  void ModerateNearHalf() {
    if (left.IsWhole()) return Set(0, None);
    if (left.Has(13)) return Set(21, Light);
    if (left.Has(15) && right.IsRed() && right.Has(7)) Set(22, Light);
  }

  void HeavyCell() {
    if (!self.Has(0) && AllAround(Heavy)) return Set(0);
    // The heavy cell stays as it is and gets a moderate border outside it, so its other rules wait
    // until the right is no longer clear. With a column step of 1 the new cell is visited next,
    // and ModerateCell lowers it to light if the sky is clear on its right and also ahead or
    // behind.
    if (right == None) {
      right.Put({Moderate, 12, Light});
      return;
    }
    if (behind == None) return BecomeBorder(14);
    if (left == None) return BecomeBorder(13);
    if (behind == Light) return BecomeBorder(14);
    if (left == Light) return BecomeBorder(13);
    if (ahead == None || ahead == Light) return BecomeBorder(15);
    if (right == Light && far_right == None) return BecomeBorder(12);
    // Outline 1 still counts as whole, but keeps the cell out of the corner rules in
    // WholeHeavyCell that ask for 0.
    if (self.Has(0) && left == Moderate && ahead == Moderate && behind == Moderate) return Set(1);
    if (self.Has(2)) return HeavyNotchedBehind();
    if (self.Has(3, 4, 5)) return Set(0);
    if (self.IsWhole()) WholeHeavyCell();
  }

  void HeavyNotchedBehind() {
    if (behind == Heavy) return Set(0);
    if (behind != Moderate) return;
    if (self.underlay() != Moderate) return Underlay(Moderate);
    if (right == Light && behind.Has(12)) return BecomeBorder(23);
    if (right == Moderate && left == Heavy) Set(6, Moderate);
  }

  void WholeHeavyCell() {
    if (behind_left == Heavy && behind_right == Heavy && behind == Moderate) return Set(2, Moderate);
    if (self.Has(0)) {
      const bool left_is_open = left == Moderate && left.Has(0, 1, 13, 15);
      if (left == Heavy && ahead == Heavy && right == Moderate && behind == Moderate) return Set(6, Moderate);
      if (right == Heavy && behind == Heavy && left_is_open && ahead == Moderate) return Set(7, Moderate);
      if (ahead == Heavy && right == Heavy && left == Moderate && behind == Moderate) return Set(8, Moderate);
      if (behind == Heavy && left == Heavy && right.IsWhole(Moderate) && ahead == Moderate) return Set(9, Moderate);
    }
    if (left == Turbulent && ahead == Turbulent) return Set(7, Turbulent);
    if (behind == Turbulent && right == Turbulent) return Set(6, Turbulent);
    if (ahead == Moderate && right == Moderate && behind == Heavy) return Set(9, Moderate);
    if (self.Has(0) && left == Moderate && right == Moderate && ahead == Heavy && behind != Heavy) Set(1);
  }

  Neighbour self, left, right, far_right, ahead, ahead_left, ahead_right, behind, behind_left, behind_right;
};

}  // namespace

// A call may also write the cells to the left, to the right and ahead on the left, so rain can
// appear or change beside the cell that was passed in.
void ShapeRadarCell(RadarGrid& grid, int row, int column) { Shaper(grid, row, column).Shape(); }

void FillRadarGap(RadarGrid& grid, int row, int column) { Shaper(grid, row, column).FillGap(); }

}  // namespace k40::deck
