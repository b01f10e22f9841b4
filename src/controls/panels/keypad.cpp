// A pilot's keypad on the pedestal.
#include "cdu/keypad.h"

#include <string_view>

#include "cdu/state.h"
#include "controls/actions/display_select.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using namespace artwork;

constexpr Size kSize{139, 506};
constexpr MouseFlags kRepeating = mouse::kLeftClick | mouse::kRepeat;

constexpr struct {
  Rect box;
  const char* name;
  FormatKey key;
} kFormatKeys[] = {
    {{16, 55, 31, 18}, "SYS", FormatKey::Sys},   {{52, 55, 31, 18}, "CDU", FormatKey::Cdu},
    {{87, 55, 31, 18}, "INFO", FormatKey::Info}, {{16, 78, 31, 18}, "CHKL", FormatKey::Chkl},
    {{52, 78, 31, 18}, "COMM", FormatKey::Comm}, {{87, 78, 31, 18}, "ND", FormatKey::Nd},
};

constexpr Rect kEnterKey{92, 120, 31, 90};  // not wired
constexpr Rect kPrevPageKey{6, 383, 32, 20};
constexpr Rect kNextPageKey{43, 383, 32, 20};
constexpr Rect kExecKey{82, 378, 45, 26};
constexpr Rect kExecLamp{92, 367, 25, 6};
constexpr Rect kCursorControl{54, 433, 28, 28};

struct CharacterKey {
  Rect box;
  char key;
};

// Fills the grid row by row. In the number block, index 4 is '5': 4 % 3 gives column 1 and 4 / 3
// gives row 1, so its box starts at (35, 144). The vectors are indexed unchecked, so there must be
// enough rows for the characters.
void AddBlock(std::vector<CharacterKey>& keys, std::string_view characters, const std::vector<int>& columns,
              const std::vector<int>& rows) {
  for (int index = 0; index < Count(characters); ++index) {
    keys.push_back({{columns[index % Count(columns)], rows[index / Count(columns)], 20, 20}, characters[index]});
  }
}

// Both the drawing and the mouse areas call this, so the keys are clicked where they are drawn.
std::vector<CharacterKey> CharacterKeys() {
  std::vector<CharacterKey> keys;
  // The std::string is needed, since adding a character to a bare literal would move a pointer.
  // Twelve characters fill 3 columns by 4 rows; the 30 of the next block fill 5 by 6.
  AddBlock(keys, std::string("123456789.0") + kKeypadNegPos, {12, 35, 58}, {120, 144, 166, 190});
  AddBlock(keys, std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + kKeypadSp + kKeypadDel + '/' + kKeypadClr,
           {13, 35, 58, 81, 103}, {224, 248, 272, 294, 318, 340});
  return keys;
}

std::string NameOf(char key) {
  switch (key) {
    case kKeypadNegPos: return "+/-";
    case kKeypadSp: return "SP";
    case kKeypadDel: return "DEL";
    case kKeypadClr: return "CLR";
    default: return {key};
  }
}

void DrawKeypad(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  DrawBracket(canvas, "LOWER MFD", {67, 42}, 102, 8);
  for (const auto& format : kFormatKeys) DrawKey(canvas, format.box, format.name, 8);

  DrawRecess(canvas, {7, 114, 123, 250});
  for (const auto& [box, key] : CharacterKeys()) {
    const std::string name = NameOf(key);
    // A single character is set at 11; longer names such as DEL drop to 7.5 to fit a key 20 wide.
    DrawKey(canvas, box, name, name.size() == 1 ? 11 : 7.5);
  }
  DrawKey(canvas, kEnterKey, "E\nN\nT\nE\nR", 10);

  DrawKey(canvas, kPrevPageKey, "PREV\nPAGE", 7);
  DrawKey(canvas, kNextPageKey, "NEXT\nPAGE", 7);
  DrawLightBar(canvas, kExecLamp, RouteAwaitsExec());
  DrawKey(canvas, kExecKey, "EXEC", 11);

  const Point pad = kCursorControl.Centre();
  DrawKnob(canvas, pad, 27);
  // The button is 14 in radius, as wide as the mouse area, so the rim of the knob round it takes
  // no clicks.
  DrawRoundButton(canvas, pad, kCursorControl.width / 2);
  DrawLabel(canvas, "CURSOR CONTROL", {pad.x, 487}, 8);
}

}  // namespace

Gauge MfkGauge(Side side) {
  Gauge gauge = PanelGauge(side == Side::Capt ? "MFK_CAPT" : "MFK_FO", kSize, DrawKeypad);
  // The page keys only raise a flag in that side's CDU state, and whatever reads the flag does the
  // paging. EXEC calls its action directly.
  gauge.mouse_rects = {
      PushBox(
          kPrevPageKey, [side] { cdus[side].prev_page_key = true; }, kRepeating),
      PushBox(
          kNextPageKey, [side] { cdus[side].next_page_key = true; }, kRepeating),
      PushBox(kExecKey, std::bind_front(OnFmcExecKey, side), kRepeating),
      PushBox(kCursorControl, nullptr, mouse::kEitherClick | mouse::kRepeat),
  };
  for (const auto& format : kFormatKeys) {
    gauge.mouse_rects.push_back(PushBox(format.box, std::bind_front(OnLowerMfdKey, side, format.key)));
  }
  // The list lives only for this loop. That does no harm, because bind_front copies the side and
  // the key into the callback.
  for (const auto& [box, key] : CharacterKeys()) {
    // Of the character keys just CLR repeats, so holding a letter or a digit does not enter it
    // again and again.
    const MouseFlags mask = key == kKeypadClr ? kRepeating : mouse::kLeftClick;
    gauge.mouse_rects.push_back(PushBox(box, std::bind_front(OnFmcKey, side, key), mask));
  }
  return gauge;
}

}  // namespace k40::deck
