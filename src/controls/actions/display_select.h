// The keys that choose what the inboard display units and the lower one show.
#pragma once

#include "controls/state/efis.h"
#include "support/side.h"

namespace k40::deck {

enum class FormatKey { Sys, Cdu, Info, Chkl, Comm, Nd };

// MFD L and MFD R. Each clears its own named variable, unless the press has to wait.
void OnMfdKey(Side side, MfdHalf half);
// A format key of the display select panel.
void OnDspKey(Side side, FormatKey key);
void OnDspEicasKey();
// A LOWER MFD key of the keypad.
void OnLowerMfdKey(Side side, FormatKey key);

}  // namespace k40::deck
