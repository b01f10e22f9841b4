#pragma once

#include "efb/state.h"
#include "support/canvas.h"

namespace k40::deck {

// A shade that one page alone uses is a named constant of that page, drawn through this.
inline Color EfbDimmed(Color color) { return color.Scaled(efb.efb_brightness); }

// The flight bag's palette, dimmed by its own brightness.
inline Color EfbWhite() { return EfbDimmed({222, 230, 233}); }   // active texts and boxes
inline Color EfbGrey() { return EfbDimmed({86, 94, 103}); }      // the face of an active button
inline Color EfbCyan() { return EfbDimmed({2, 167, 235}); }      // what is inactive
inline Color EfbMagenta() { return EfbDimmed({255, 19, 213}); }  // what is under the pointer
inline Color EfbGreen() { return EfbDimmed({0, 250, 0}); }       // what is selected or being typed into

inline constexpr Color kEfbBlack{1, 1, 1};  // behind popups and between keys

// `canvas.Text("ORIGIN", {10, 35}, EfbFont())`. Headings are of size 14, popups of 8 to 10.
inline TextStyle EfbFont(double size = 11, Color color = EfbWhite()) { return {color, size, true, "VeltraneK40EFB"}; }

}  // namespace k40::deck
