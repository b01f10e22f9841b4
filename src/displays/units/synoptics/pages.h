#pragma once

#include <array>

#include "support/canvas.h"

namespace k40::deck {

// The pages of the SYS format, each in its half's own coordinates. DrawSynopticPage draws the tab bar, or the SYS MENU
// key of the MAINT and CB pages, before it calls them.
void DrawStatPage(Canvas& canvas);
void DrawElecSynoptic(Canvas& canvas);
void DrawHydSynoptic(Canvas& canvas);
void DrawFuelSynoptic(Canvas& canvas);
void DrawAirSynoptic(Canvas& canvas);
void DrawDoorSynoptic(Canvas& canvas);
void DrawGearSynoptic(Canvas& canvas);
void DrawFctlSynoptic(Canvas& canvas);
void DrawEfisDspPage(Canvas& canvas);
void DrawMaintPage(Canvas& canvas);
void DrawCbPage(Canvas& canvas);

// Shown on ELEC and AIR: an engine start is taking the power.
bool IsSheddingLoad();

// Shown on HYD and STAT.
struct HydraulicReading {
  int press_psi;
  double quantity;  // 1 is a full reservoir
};
std::array<HydraulicReading, 3> HydraulicReadings();  // left, centre, right

}  // namespace k40::deck
