#pragma once

#include "efb/frame.h"

namespace k40::deck {

// The pad, with the frame around the key under the pointer. Pages draw it last, while efb_keyboard_shown is set.
void DrawEfbLetterPad(const EfbFrame& frame);

// Types the touched key, if any, into efb_entry.
void OnEfbKeyboardTouch(const EfbClick& click);

// Brings the periodic flight management work to within four frames.
void HurryAfterEfbTouch();

}  // namespace k40::deck
