#pragma once

#include "displays/instruments/flight/instrument.h"

namespace k40::deck {

// The three columns of active and armed modes, and the autoflight status below them.
void DrawModeAnnunciations(const Instrument& instrument);

// The navigation source, with the approach and its distance.
void DrawApproachReference(const Instrument& instrument);

void DrawDeviationScales(const Instrument& instrument);
void DrawMarkerBeacon(const Instrument& instrument);

bool IsLocalizerReceived();
bool IsFinalCourseSelected();  // FAC is armed or active

// Needle readings run to this at full scale.
inline constexpr double kFullScaleNeedle = 127;

}  // namespace k40::deck
