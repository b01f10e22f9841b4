#pragma once

#include "common/display_kind.h"
#include "support/canvas.h"

namespace k40::deck {

// Records one picture, a blank one while the display has no power. False when the display is out of sight and keeps
// its last picture.
bool RecordDisplayPicture(Canvas& canvas, DisplayKind kind);

}  // namespace k40::deck
