// Numbers as the windows and screens show them, written without the C library's printf: the readouts are written on
// every frame, and most of them are a plain fixed-point number.
#pragma once

#include <string>

namespace k40::fbw {

enum class Padding { Spaces, Zeros };

// As printf's "%W.Df" (or "%0W.Df" with zeros): the value rounded to `decimals` places, right-aligned to `width`.
std::string FixedPoint(double value, int decimals, int width = 0, Padding padding = Padding::Spaces);

}  // namespace k40::fbw
