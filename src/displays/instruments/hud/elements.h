#pragma once

#include <string>

#include "displays/instruments/flight/instrument.h"

// What the head-up display alone shows.

namespace k40::deck {

bool IsHudDecluttered();

inline constexpr Point kHudBoresight{240, 150};  // where the nose aims
inline constexpr Point kHudCentre{240, 205};     // the middle of the tapes

// The vertical speed's readout, on the canvas. The ladder, which passes behind it, keeps clear of it.
std::string HudVerticalSpeedText();
Rect HudVerticalSpeedBox();

// Canvas units for a degree of pitch. The scale closes up at steep attitudes.
double HudPitchScale();

// These are drawn about the point that the nose aims at.
void DrawHudLadder(const Instrument& hud);
void DrawHudAircraftSymbol(const Instrument& hud);
void DrawHudFlightPath(const Instrument& hud);
void DrawHudBankScale(const Instrument& hud);

// These are drawn from the corner of the canvas.
void DrawHudCompass(const Instrument& hud);
void DrawHudWind(const Instrument& hud);
void DrawHudSelectedHeading(const Instrument& hud);

// The notched marker that sits on a heading scale.
void DrawHudHeadingBug(const Instrument& hud, Point notch);

}  // namespace k40::deck
