#pragma once

#include "displays/instruments/flight/instrument.h"

// What the head-up display alone shows.

namespace k40::deck {

bool IsHudDecluttered();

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
