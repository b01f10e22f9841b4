#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "displays/instruments/crew_alerts.h"
#include "displays/palette.h"
#include "support/side.h"

namespace k40::deck {

// These draw in the format's coordinates.
void DrawEicasHeader(Canvas& canvas);
void DrawEngineDials(Canvas& canvas);
void DrawSecondaryEngineIndications(Canvas& canvas);
void DrawCrewAlertMessages(Canvas& canvas);

// These draw from the origin of the status blocks.
void DrawCabinPressureBlock(Canvas& canvas);
void DrawFuelAndWeightBlock(Canvas& canvas);
void DrawGearIndication(Canvas& canvas);
void DrawFlapIndication(Canvas& canvas);
void DrawStabilizerTrim(Canvas& canvas);
void DrawRudderTrim(Canvas& canvas);

// Where a percentage of N1 lies on the TPR dial at this indicated airspeed.
double ConvertN1ToTprScale(double n1, double airspeed_kt);

// In the units of the vibration scale, 0 to 5.
double ComputeEngineVibration(Side engine, bool burning, double n2);

// Up to this N2 an engine is at rest, and its readouts are blank.
inline constexpr double kEngineAtRestN2 = 5;

inline Pen EicasPen(Color color = White()) { return {color, config.DuLinesize}; }

inline bool IsAnyEicasPosted(std::initializer_list<std::string_view> texts) {
  return std::ranges::any_of(texts, IsEicasPosted);
}

}  // namespace k40::deck
