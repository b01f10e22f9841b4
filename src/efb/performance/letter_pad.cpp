/*
 * Draws the on-screen pad and turns touches on it into text in the shared efb_entry. A table of
 * labels laid out as a grid yields, cell by cell, each typing key's text position, touch band and
 * outline, and both drawing and touch handling go through the resulting list. What is typed stays
 * in the entry until other code takes it; here it is only extended, shortened or cleared.
 */
#include "efb/performance/letter_pad.h"

#include <vector>

#include "common/flight_data.h"

namespace k40::deck {
namespace {

constexpr size_t kLongestEntry = 24;
constexpr int kSlotAfterTouch = 14;
constexpr Pen kGap{kEfbBlack, 2};

constexpr int kRows = 6;
constexpr int kColumns = 8;
constexpr std::string_view kSpace = "SP";
constexpr std::string_view kClear = "CLR\nFLD";
constexpr std::string_view kBackspace = "BKSP";

// SYMB and SHIFT lie over the first three cells.
// clang-format off
constexpr std::string_view kLabels[kRows][kColumns] = {
    {"",  "",  "",  "A", "B",    "C",    "D", "E"},
    {"'", "?", ",", "F", "G",    "H",    "I", "J"},
    {"1", "2", "3", "K", "L",    "M",    "N", "O"},
    {"4", "5", "6", "P", "Q",    "R",    "S", "T"},
    {"7", "8", "9", "U", "V",    "W",    "X", "Y"},
    {".", "0", "-", "Z", kSpace, kClear, "/", kBackspace},
};
// clang-format on
constexpr int kBandLeft[kColumns] = {5, 49, 90, 133, 177, 218, 261, 304};
constexpr int kBandTop[kRows] = {287, 315, 343, 370, 397, 424};
constexpr int kOutlineLeft[kColumns] = {5, 48, 89, 132, 175, 217, 259, 300};

struct PadKey {
  std::string_view label;
  Point label_at;
  TouchBand band;
  Rect outline;
};

// Every character is on the pad at once, so these two do nothing.
constexpr PadKey kWideKeys[] = {
    {"SYMB", {21, 296}, {5, 64, 287, 313}, {5, 287, 60, 25}},
    {"SHIFT", {83, 296}, {69, 130, 287, 313}, {69, 287, 61, 25}},
};

// The bands and frames of a few keys stray from the grid by a pixel or so; where two bands overlap, both keys are
// framed.
TouchBand BandOfCell(int row, int column) {
  // A at row 0, column 3 gets left 133, right 172, top 287 and bottom 313; the tests on the label
  // then adjust the keys that are off the grid.
  const std::string_view label = kLabels[row][column];
  const bool is_narrow = row == 2 || (row == 1 && column == kColumns - 1);
  TouchBand band{kBandLeft[column], kBandLeft[column] + (is_narrow ? 38 : 39), kBandTop[row], kBandTop[row] + 26};
  if (label == "D" || label == "E") band.bottom = 316;
  if (label == "2" || label == "3") band.top = 342;
  if (label == "8") band.bottom = 426;
  return band;
}

Rect OutlineOfCell(int row, int column) {
  const std::string_view label = kLabels[row][column];
  // Rows are 27 apart and keys 25 high, leaving a gap of 2. K at row 2, column 3 lies at 132, 341
  // and is 40 wide.
  Rect outline{kOutlineLeft[column], 287 + 27 * row, column == kColumns - 1 ? 36 : 40, 25};
  if (label == "A") outline = {133, 287, 39, 25};
  if (label == "C" || label == "H" || label == "I") outline.width = 39;
  if (label == "Q" || label == "V") outline.x = 176;
  if (label == "8") outline.height = 26;
  return outline;
}

PadKey KeyOfCell(int row, int column) {
  const std::string_view label = kLabels[row][column];
  // M at row 2, column 5 has its cell at 220, 349 and its text 10 further right; BKSP is longer
  // and starts at the cell itself.
  const Point cell{10 + 42 * column, 295 + 27 * row};
  // Two lines of CLR FLD sit a little higher, or the second would run off the foot of the screen.
  const Point indent = label == kClear ? Point{5, -8} : Point{label == kBackspace ? 0 : 10, 0};
  return {label, cell + indent, BandOfCell(row, column), OutlineOfCell(row, column)};
}

const std::vector<PadKey>& TypingKeys() {
  // Built once, on the first call. The three blank cells are passed over, which leaves 45 keys of
  // 48 cells, and the labels can be kept as views because they point at string literals.
  static const std::vector<PadKey> all_keys = [] {
    std::vector<PadKey> keys;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (!kLabels[row][column].empty()) keys.push_back(KeyOfCell(row, column));
      }
    }
    return keys;
  }();
  return all_keys;
}

void DrawKeyFaces(Canvas& canvas) {
  canvas.FillRectangle({5, 285, 330, 164}, EfbGrey());
  for (int row = 0; row < kRows; ++row) canvas.Line({0, 285 + 27 * row}, {340, 285 + 27 * row}, kGap);
  for (int column = 0; column < kColumns; ++column) canvas.Line({5 + 42 * column, 285}, {5 + 42 * column, 449}, kGap);
  // Wipes the grid lines from the first three cells; the line at x 67 then splits that area into
  // SYMB and SHIFT.
  canvas.FillRectangle({6, 286, 123, 25}, EfbGrey());
  canvas.Line({67, 286}, {67, 311}, kGap);
}

void Type(std::string_view label) {
  std::string& entry = efb.efb_entry;
  if (label == kClear) {
    entry.clear();
  } else if (label == kBackspace) {
    // Calling pop_back on an empty string is undefined.
    if (!entry.empty()) entry.pop_back();
  } else if (entry.size() < kLongestEntry) {
    // The label is the character itself, except for the space. At 24 characters further ones are
    // dropped, while clearing and deleting still work.
    entry += label == kSpace ? " " : label;
  }
}

}  // namespace

void DrawEfbLetterPad(const EfbFrame& frame) {
  DrawKeyFaces(frame.canvas);
  for (const PadKey& key : kWideKeys) {
    frame.Text(key.label, key.label_at);
    frame.TouchOutline(key.outline, key.band);
  }
  for (const PadKey& key : TypingKeys()) {
    frame.Text(key.label, key.label_at, key.label == kClear || key.label == kBackspace ? 11 : 14);
    frame.TouchOutline(key.outline, key.band);
  }
}

void OnEfbKeyboardTouch(const EfbClick& click) {
  const bool needs_field = efb.efb_page == EfbPage::Takeoff || efb.efb_page == EfbPage::Landing;
  // On these two pages text has nowhere to go without a selected field. Other pages can type
  // without one.
  if (needs_field && efb.efb_entry_field == EfbField::None) return;
  for (const PadKey& key : TypingKeys()) {
    if (!click.In(key.band)) continue;
    Type(key.label);
    HurryAfterEfbTouch();
  }
}

void HurryAfterEfbTouch() { frames.display_frame_slot = kSlotAfterTouch; }

}  // namespace k40::deck
