// The chores that follow the flight's progress. outputs.cpp says how often each runs, and in which order.
#pragma once

#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

// phases.cpp
void CountAirborneTime(SimSeconds frame);
// Over the simulated time that the once-a-second pass covered.
void TimeStepClimb(SimSeconds elapsed);
void UpdateClimbOutPhases();
void UpdateTakeoffDataState();
void UpdateLandingPrompt();
void NoteArrivalAtGate();
void UpdateSlowPhaseFlags();
// Whether the takeoff is over, which takes the V2 mark off the PFD's tape, and whether a new one may begin.
void UpdateTakeoffComplete();
// Whether the aircraft climbs or descends, which sets the flap marks on the speed tape.
void UpdateClimbOrDescent();

// crossings.cpp
void FlagDecisionHeightCrossing();
void FlagMachAndAltitudeCrossings();
void UpdateMinimumsAlert();

// receivers.cpp
void ChooseVorStations();
// Shares the host's two receivers out between the ILS and the two VORs, and captures what they receive.
void TuneNavigationReceivers();
// In hundredths of a MHz.
void TuneNavReceiver(Side receiver, int frequency);

// surveillance.cpp
void CopyRadarControls();
void FeedWeatherRadar();
// Whether the next FeedWeatherRadar asks the host for a picture, which with laying it out takes a good part of a tick.
bool FeedsWeatherRadarNext();
void SweepWeatherRadar();
void LookAheadForTerrain();
void SampleTerrainPictures();

// route_upkeep.cpp
void AutoSaveEnRoute();
void LoadDestinationSurfaceHalfway();
void RefreshRunwaysInUse();
void WithdrawResetMcpAlt();
void ClearRouteAfterFlight();

// silence.cpp
void StopSoundOfClearedAlert();
void SilenceWhileSlewingOrMuted();

}  // namespace k40::deck
