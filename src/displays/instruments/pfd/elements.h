#pragma once

#include "displays/instruments/flight/instrument.h"

// What the PFD alone shows. All of it is drawn about the centre of the attitude indicator.

namespace k40::deck {

// Sky and ground, the pitch ladder, the aircraft symbol and the cues around it.
void DrawPfdAttitude(const Instrument& pfd);
void DrawPfdBankScale(const Instrument& pfd);

void DrawPfdVerticalSpeed(const Instrument& pfd);

void DrawPfdRadioAltitude(const Instrument& pfd);
void DrawPfdMinimums(const Instrument& pfd);

void DrawPfdPullUp(const Instrument& pfd);
void DrawPfdFailureFlags(const Instrument& pfd);
void DrawPfdUntrueReadingFlags(const Instrument& pfd);  // in the place of what it would draw from them
void DrawPfdLandingAltitudeFlag(const Instrument& pfd);

}  // namespace k40::deck
