// The aircraft's own systems. outputs.cpp says how often each step runs, and in which order.
#pragma once

namespace k40::deck {

// electrical.cpp
void ChargeBattery();
void AlignInertialReferences();
// Puts the sources on and off line and derives `power_level` from them.
void UpdateElectricalPower();

// apu.cpp
void RunApu();
void AutoStartApuInFlight();

// engine_start.cpp
void RunStartSequences();
void CompleteEngineStarts();
void ReturnStartSelectors();
void MatchFuelControlsToEngines();
void UpdateEngineStartState();
void HeatProbes();
void LatchReverseLevers();

// fuel_pumps.cpp
void RunFuelPumps();

// hydraulics.cpp
void RunHydraulics();
void DeployRamAirTurbine();

// cabin.cpp
void ReadCabinDoors();
void DriftCompartmentTemperatures();

// lamps.cpp
void UpdateSystemLamps();
void UpdateAirLamps();
void UpdateMasterCaution();
void ResetMcpCautionOnRequest();
void UpdateExecLamps();

// synoptic_status.cpp
void UpdateSynopticStatus();

}  // namespace k40::deck
