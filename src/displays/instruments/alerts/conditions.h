#pragma once

#include "support/side.h"

// The tests of the catalogue that are too long for its rows. Many messages end at another limit than they arise at, so
// that a value on the edge does not make them blink.
namespace k40::deck::alert {

// Takeoff configuration. Each applies on the ground with takeoff thrust set.
bool IsTakeoffAttempt();
bool IsTakeoffAttemptOver();
bool IsRudderTrimOff();
bool IsStabilizerOutOfBand();
bool AreFlapsUnsafeForTakeoff();
bool AreFlapsSafeForTakeoff();
bool AreSpoilersUp();
bool AreSpoilersStowed();

bool IsGearUpWithLandingFlaps();
bool IsGearConfigResolved();
bool IsSpeedbrakeMisused();
bool IsSpeedbrakeResolved();
bool IsAirspeedLow();
bool IsAirspeedRecovered();

bool IsEngineFeedLow(Side engine);
bool IsEngineFeedRestored(Side engine);
bool AreAllFeedsLowAtRest();
bool IsAnyFeedRestored();
bool IsCentrePumpLow(Side side);
bool IsCentrePumpResolved(Side side);
bool AreCentrePumpsLow();
bool AreCentrePumpsResolved();
bool IsCentreTankLow();
bool IsCentreFuelUnused();
bool IsFuelBalancingRefused();
bool IsFuelBalancingResolved();

bool IsWindowHeatOffOnGround();
bool IsAntiIceWasted();
bool IsHeadingAwayFromLeg();
bool AreDoorsClosedForTaxi();
bool IsTaxiWithClosedDoorsOver();
bool IsDatalinkMessagePending();

int CountOpenDoors();

}  // namespace k40::deck::alert
