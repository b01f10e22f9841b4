/*
 * Speaks the cabin's announcements from boarding to after landing, at most one a call. A table of
 * steps tests the flight, route and doors, and callouts.annuncement_mode remembers how far the
 * sequence has come. A step that is taken moves the mode on, heard or not; one with something to
 * say also starts the holdoff that the sound update waits out before it calls here again.
 */
#include <algorithm>

#include "common/config.h"
#include "controls/sounds/announcements.h"
#include "controls/sounds/channels.h"
#include "controls/state/cabin.h"
#include "controls/state/sounds.h"
#include "core/state.h"
#include "fmc/state.h"
#include "support/files.h"

namespace k40::deck {
namespace {

constexpr int kFirstModeAloft = 5;
constexpr double kAloftAboveFt = 1000;

bool HasTimeForSafetyDemo() {
  const RunwayRecord* runway = DepartureRunway();
  return runway && NmToRunway(*runway) > config.ZxPasSafetyDemoMinRwyDist;
}

bool IsInRegion(const RouteLeg& airport, std::initializer_list<std::string_view> prefixes) {
  return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return airport.id.starts_with(prefix); });
}

bool IsFlyingRoute() { return route.stpos != kNoLeg && HasActiveRoute(); }
bool LeftHomeRegion() { return IsInRegion(ActiveLeg(0), {"K", "P", "NS", "TI", "TJ"}); }
// With KJFK at leg 0 and EGLL at leg FpCnt() this holds; the other way round NeedsCustoms does.
// They ask opposite things of leg 0, so one flight never gets both. The route is checked first,
// before its legs are read.
bool NeedsImmigration() { return IsFlyingRoute() && LeftHomeRegion() && IsInRegion(ActiveLeg(FpCnt()), {"E", "L"}); }
bool NeedsCustoms() { return IsFlyingRoute() && !LeftHomeRegion() && IsInRegion(ActiveLeg(FpCnt()), {"K", "P"}); }

bool IsSeatBeltSignOff() { return cabin.seatbelts_switch == Selector::Off; }
bool IsNearingDescent() { return vnav.toc && !vnav.tod && progress.dist_to_tod <= 23; }
bool IsOnApproach() { return vnav.tod && flight.radio_altitude <= 7000 && gear_and_flaps.te_flaps_angle >= 4.9; }

bool IsAboutToLand() {
  return vnav.tod && flight.radio_altitude < 4000 && gear_and_flaps.te_flaps_angle >= 19.9 &&
         gear_and_flaps.gear_legs[0] > kGearLegLocked;
}

constexpr SequenceStep kCabinSteps[] = {
    {1, 2, IsBoarding, "ZXPAS\\Announce - Boarding.wav", 75_real_s},
    {2, 3, [] { return IsParkedWithBrakeSet() && !IsEntryDoorOpen(); }, "ZXPAS\\Announce - Departure.wav", 50_real_s},
    {3, 4, [] { return flight.on_ground && !IsServiceDoorOpen(); }, "ZXPAS\\ZXSafetyDemo.wav", 110_real_s,
     HasTimeForSafetyDemo},
    {1, 5, [] { return IsTaxiingNearRunway(config.ZxPasFASeatedRwyDist); }, "ZXPAS\\FA Departure.wav"},
    {1, 6, [] { return flight.radio_altitude > 4000 && !vnav.toc; }, "ZXPAS\\ZXK40ATO_Std.wav", 25_real_s},
    {1, 7, [] { return flight.radio_altitude > 10500 || vnav.toc; }, "ZXPAS\\Announce - After Takeoff.wav", 25_real_s},
    {7, 8, [] { return vnav.toc; }, "ZXCAS\\ZXK40_PF_Cruise.wav", 3_real_s, IsSeatBeltSignOff},
    {1, 10, IsNearingDescent, "ZXPAS\\Announce - Immigration.wav", 55_real_s, NeedsImmigration},
    {1, 11, IsNearingDescent, "ZXPAS\\Announce - CustomsInfo.wav", 55_real_s, NeedsCustoms},
    {1, 12, [] { return vnav.tod; }, "ZXPAS\\Announce - Initial Descent.wav"},
    {1, 13, IsOnApproach, "ZXPAS\\Announce - Final Approach.wav"},
    {1, 14, IsAboutToLand, "ZXPAS\\FA Arrival.wav", 22_real_s},
    {14, 15, [] { return flight.on_ground && flight.ground_speed < 35; }, "ZXPAS\\Announce - After Landing.wav",
     26_real_s},
};

// The airline's own recording, where it has one.
std::string RecordingOf(const std::string& sound) {
  if (airframe.announcement_airline_folder.empty()) return sound;
  // With a folder named X, "ZXPAS\FA Arrival.wav" becomes "ZXPAS\X\FA Arrival.wav". The sound must
  // contain a backslash, since insert throws when rfind finds none.
  const std::string own = std::string(sound).insert(sound.rfind('\\'), "\\" + airframe.announcement_airline_folder);
  return FileExists(SoundPath(own)) ? own : sound;
}

}  // namespace

void PlayCabinAnnouncements() {
  int& mode = callouts.annuncement_mode;
  // Mode 0 must leave here, or the next line would lift it to 5 in flight and start the sequence.
  if (mode <= 0) return;
  // Closes the ground steps once aloft: mode 2 becomes 5, while 7 stays 7.
  if (flight.radio_altitude > kAloftAboveFt) mode = std::max(mode, kFirstModeAloft);
  const SequenceStep* step = AdvanceSequence(kCabinSteps, mode);
  if (!step) return;
  // Started even with announcements switched off, so that the sequence keeps its pace unheard.
  callouts.cabin_announcement_holdoff.Start(step->holdoff);
  if (config.PlayAnnouncements) StartSound(SoundSlot::CabinAnnouncement, RecordingOf(step->sound));
}

}  // namespace k40::deck
