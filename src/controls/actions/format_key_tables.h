// What each format key makes of the display units' content codes. The two pilots' keys are not mirror images, and a key
// ignores every code that its rule does not list.
//
//   left \ right   CDU CHKL COMM EICAS INFO  ND  SELECT SYS  PFD
//   CDU              3    4    5     6    7   8       9  10   89
//   CHKL            11   12   13    14   15  16      17  18   90
//   COMM            19   20   21    22   23  24      25  26   91
//   EICAS           27   28   29     -   30  31      32  33   88
//   INFO            34   35   36    37   38  39      40  41   92
//   ND              42   43   44    45   46  47      48  49   93
//   SELECT MFD      50   51   52    53   54  55      56  57   94
//   SYS             58   59   60    61   62  63      64  65   95
//   PFD             80   81   82    83   84  85      86  87    -
#pragma once

#include <optional>
#include <vector>

#include "controls/actions/display_select.h"
#include "displays/units/content.h"

namespace k40::deck {

struct ContentChange {
  DuContentCode to;
  std::vector<DuContentCode> from;
};
using ContentChanges = std::vector<ContentChange>;

// A key of the display select panel, while that half is addressed.
struct DspKeyRule {
  FormatKey key;
  MfdHalf half;
  ContentChanges inboard;
  std::optional<DuContentCode> beside_chart;     // for the outboard unit, while a chart fills the inboard one
  ContentChanges lower;                          // the lower unit gives the format up
  std::vector<DuContentCode> lower_stays_after;  // unless the inboard unit showed one of these
};
const DspKeyRule& DspKeyRuleFor(Side side, FormatKey key, MfdHalf half);

// A LOWER MFD key of the keypad.
struct LowerKeyRule {
  FormatKey key;
  ContentChanges lower;
  ContentChanges inboard;  // the pilot's inboard unit gives the format up
};
const LowerKeyRule& LowerKeyRuleFor(Side side, FormatKey key);

}  // namespace k40::deck
