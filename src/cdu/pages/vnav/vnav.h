#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cdu/toolkit/screen.h"
#include "common/messages.h"

// The lines and entries that the climb, cruise and descent pages have in common.

namespace k40::deck {

// "ACT ECON CLB".
void DrawVnavTitle(CduScreen& screen, std::string_view speed_word, std::string_view phase);

// Key 1L. An entry below `lowest_ft` or above the aircraft's ceiling is rejected with `help`.
void EnterVnavCruiseAltitude(Cdu& cdu, int lowest_ft, Message help);
void DrawVnavCruiseAltitude(CduScreen& screen);

// Magenta for what VNAV is flying to, otherwise white.
Color VnavSpeedColor(double knots);
Color VnavMachColor(double mach);
Color VnavAltitudeColor(double feet);

std::string VnavMachText(double mach);  // ".780"

// A part that is 0 is absent.
struct SpeedAndMach {
  int knots = 0;
  double mach = 0;
};

// Key 2L: accepts "280", "/.78" or "280/.78".
std::optional<SpeedAndMach> TakeSpeedAndMach(Cdu& cdu, double fastest_mach);
void DrawSpeedAndMach(CduScreen& screen, SpeedAndMach active, SpeedAndMach pending, bool crew_selected);

// A speed limit below an altitude: "250/10000". It holds at once, without EXEC.
void EnterSpeedLimit(Cdu& cdu, double& knots, double& feet);
void EnterOrDeleteSpeedLimit(Cdu& cdu, double& knots, double& feet);

// The speed flown below a transition altitude: the limit, unless the aircraft is too heavy for it.
double FlownTransitionSpeed(double limit_knots);

// Lines 3L and 4L. Nothing, or dashes, stand for a limit that is not set.
void DrawSpeedTransition(CduScreen& screen, double knots, double feet, bool in_force);
void DrawSpeedRestriction(CduScreen& screen, double knots, double feet);

}  // namespace k40::deck
