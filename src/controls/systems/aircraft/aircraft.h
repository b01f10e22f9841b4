// The aircraft's own systems. outputs.cpp says how often each step runs, and in which order. A step of the battery,
// the IRS, the pumps, the hydraulics and the APU covers an eighteenth of a simulated second, and a frame runs as many
// of them as it covers.
#pragma once

#include "support/clocks.h"

namespace k40::deck {

// electrical.cpp
void ChargeBattery();
void AlignInertialReferences();
// Puts the sources on and off line and derives `power_level` from them.
void UpdateElectricalPower();

// apu.cpp
void RunApu();
// The lamp's test is for the crew's eyes, and keeps their second.
void TestApuFaultLamp(RealSeconds elapsed);
void TimeDisplayWarmUp(SimSeconds frame);  // on every frame
void AutoStartApuInFlight();

// engine_start.cpp
void RunStartSequences();
void CompleteEngineStarts();
void ReturnStartSelectors();
void MatchFuelControlsToEngines();
void UpdateEngineStartState();
void HeatProbes();
void LatchReverseLevers(SimSeconds frame);  // on every frame

// fuel_pumps.cpp
void RunFuelPumps();

// hydraulics.cpp
void RunHydraulics(int step, int steps);  // the frame's step of its steps, each an eighteenth
void DeployRamAirTurbine();

// cabin.cpp
void ReadCabinDoors();
void DriftCompartmentTemperatures(SimSeconds elapsed);

// lamps.cpp
void UpdateSystemLamps();
void UpdateAirLamps();
void UpdateMasterCaution();
void ResetMcpCautionOnRequest();
void UpdateExecLamps();

// synoptic_status.cpp
void UpdateSynopticStatus();

}  // namespace k40::deck
