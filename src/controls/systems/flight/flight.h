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
// The aircraft's height and climb, as the module reads them at the end of a frame.
struct VerticalState {
  double height_ft = 0;  // the host's height over the ground, which stands still on the wheels
  double vert_spd = 0;   // ft/min
  bool on_ground = false;
};
// Where the aircraft stood at a moment inside a frame of `frame` that ran from `before` to `after`, `share_to_end` of
// the frame before its end (0 at the end): on the straight line between the two readings. Where the frame touches
// down, the wheels meet the ground where the first height, sinking at its rate, reaches the height on the wheels that
// the frame ends on; where it lifts off, where the last height, traced back at its climb, leaves the first one. The
// climb on either side of that is that side's reading.
VerticalState VerticalStateWithin(const VerticalState& before, const VerticalState& after, SimSeconds frame,
                                  double share_to_end);
// Whether the aircraft climbs or descends at a moment of the flight, which sets the flap marks on the speed tape.
void UpdateClimbOrDescent(const VerticalState& at_moment);

// crossings.cpp
// The flashes of the decision height, of M.4 and of 2,500 ft begin where a look finds the reading through its mark
// since the look before: the reading taken where the aircraft stood `share_to_end` of the frame before its end (0 at
// the end), on the straight line from where the frame before left it.
void FlagDecisionHeightCrossing(double share_to_end);
void FlagMachAndAltitudeCrossings(double share_to_end);
// Once a frame, after the looks: the readings that the next frame's line starts from.
void NoteCrossedReadings();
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
