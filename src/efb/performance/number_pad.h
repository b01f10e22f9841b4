#pragma once

#include <string_view>

#include "efb/frame.h"

namespace k40::deck {

// The DISPATCH page's pad, with the frame around the key under the pointer.
void DrawEfbNumberPad(const EfbFrame& frame);

// The label of the touched key: a digit, "%", "CLR", or "25", "50", "75" or "100". Empty beside the keys.
std::string_view EfbNumberPadKeyAt(const EfbClick& click);

}  // namespace k40::deck
