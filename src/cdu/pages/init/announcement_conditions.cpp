/*
 * Works out what the next cockpit callout or cabin announcement is still waiting for, as a short
 * text for the crew. Each of the two sequences has a table of tests by step, and ConditionOf
 * returns the text of the first one that holds the current step back. Runway distance comes after
 * those tests, and the time left to the next item last. The door, engine, checklist and distance
 * helpers at the end serve the tables and can be called from outside too. Nothing here changes the
 * state it reads.
 */
#include "cdu/pages/init/announcement_conditions.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/sim_readers.h"
#include "controls/state/cabin.h"
#include "controls/state/sounds.h"
#include "displays/units/checklists/state.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kEngineTurningN2 = 10;
// Between the two limits, at 30 for example, an engine counts as turning but not yet as started.
constexpr double kEngineRunningN2 = 50;
constexpr double kFarFromRunwayNm = 0.56;  // 3400 ft

bool Airborne() { return !flight.on_ground; }
bool NoRoute() { return route.stpos == kNoLeg; }
bool BrakeReleased() { return gear_and_flaps.parking_brake_pos == 0; }

// Empty once no time is left, which means that nothing holds the step back.
std::string Spacing(int seconds) { return seconds > 0 ? Format("Spacing %d secs rem", seconds) : ""; }

// A test that holds a step back.
struct Wait {
  int step;
  // True while the step must wait, so it tests the opposite of the text: Airborne goes with
  // "Aircraft On Ground".
  bool (*applies)();
  const char* text;
};

// The last test of a step, against the departure runway.
struct RunwayWait {
  int step;
  // As in Wait, true means that the step is held back at this distance.
  bool (*applies)(double distance_nm);
  const char* text;  // followed by the runway
};

struct Sequence {
  std::span<const Wait> waits;
  std::span<const RunwayWait> runway_waits;
  // Shown in place of a distance when a step has a runway test but no departure runway is
  // selected.
  const char* no_runway_text;
  int last_spaced_step;  // up to here a step whose tests are all met shows the time to the next item
};

// For steps that show their text the whole time; neither a runway test nor the spacing is reached
// after it. Having no capture, it converts to the function pointer in Wait, as the other lambdas
// do.
constexpr auto kAlways = [] { return true; };

// The order within a step is the order in which the crew sees the demands, as the first test that
// applies wins. In step 7 a missing VR is reported before a missing V1. While the holdoff runs, a
// missing V1 is passed over, and with V1 at 0 the airspeed test does not apply either, so the
// spacing is shown. Rows of one step may call for the opposite of another step: doors open in step
// 1, closed in step 2.
constexpr Wait kCrewWaits[] = {
    {0, Airborne, "Aircraft On Ground"},
    {0, [] { return flight.ground_speed >= 10; }, "Groundspeed < 10 kts"},
    {0, IsAnyEngineTurning, "Shutdown Engines"},
    {0, [] { return !IsEntryDoorOpen(); }, "Open L1 or L2 Door"},
    {1, BrakeReleased, "Set Parking Brake"},
    {1, Airborne, "Aircraft On Ground"},
    {1, IsAnyEngineTurning, "Shutdown Engines"},
    {1, NoRoute, "Set/Load Fplan/Route"},
    {1, [] { return !IsEntryDoorOpen(); }, "Open L1 and L2 Doors"},
    {2, IsAnyEngineTurning, "Shutdown Engines"},
    {2, IsEntryDoorOpen, "Close L1 and L2 Doors"},
    {2, NoRoute, "Set/Load Fplan/Route"},
    {2, [] { return HasOpenItem(ChecklistPage::Preflight, 4); }, "Compl Preflt Chkl"},
    {3, [] { return !AreEnginesStarted(); }, "Start Engines"},
    {3, NoRoute, "Set/Load Fplan/Route"},
    {3, [] { return HasOpenItem(ChecklistPage::BeforeStart, 8); }, "Compl Bef Start Chkl"},
    {4, [] { return HasOpenItem(ChecklistPage::BeforeTaxi, 5); }, "Compl Bef Taxi Chkl"},
    {4, Airborne, "Aircraft On Ground"},
    {4, [] { return flight.ground_speed <= 5 || flight.ground_speed >= 70; }, "Gsp btwn 5 and 70 kt"},
    {5, [] { return flight.ground_speed >= 70; }, "Taxi speed < 70 kts"},
    {6, [] { return flight.radio_altitude > 25; }, "Aircraft On Ground"},
    {6, [] { return flight.indicated_airspeed <= 77; }, "Takeoff Roll > 80 kts"},
    {7, [] { return perf.vr == 0; }, "Set VR speed"},
    {7, [] { return perf.v1 == 0 && !callouts.crew_callout_holdoff.Running(); }, "Set V1 speed"},
    {7, [] { return flight.indicated_airspeed < perf.v1; }, "Takeoff Roll > V1 speed"},
    {8, [] { return flight.radio_altitude > 25; }, "Aircraft On Ground"},
    {8, [] { return perf.v1 == 0; }, "Set V1 speed"},
    {8, [] { return perf.vr == 0; }, "Set VR speed"},
    {8, [] { return flight.indicated_airspeed < perf.vr; }, "Takeoff Roll > VR speed"},
    {9, [] { return flight.indicated_airspeed < perf.v2; }, "Ias > V2 speed"},
    {10, [] { return flight.vert_spd < 100; }, "Ias > 100 kts"},
    {10, [] { return flight.radio_altitude < 100; }, "Radio height > 100 Ft"},
    {10, [] { return gear_and_flaps.gear_legs[1] == 0; }, "Gear Down"},
    {11, kAlways, "Ias > Flaps 5 Placard Speed"},
    {12, kAlways, "Ias > Flaps 1 Placard Speed"},
    {13, kAlways, "Ias > Flaps Up Placard Speed"},
    {14, kAlways, "TOC Alt Reached Or Radio Height > 5000"},
    {15, [] { return !vnav.tod; }, "TOD Pt Reached"},
    {15, [] { return flight.radio_altitude >= 20000; }, "Radio Height < 20000"},
    {16, [] { return !vnav.tod; }, "TOD Pt Reached"},
    {16, [] { return flight.radio_altitude >= 10000; }, "Radio Height < 10000"},
};

// Each text ends in "of " because the runway's designator is appended to it, as in "<= 200 ft of
// 27L".
constexpr RunwayWait kCrewRunwayWaits[] = {
    {4, [](double nm) { return nm > kNearRunwayNm; }, "<= 1700 ft of "},
    {5, [](double nm) { return nm > kLinedUpNm; }, "<= 200 ft of "},
};

// The first matching row wins here too. Step 6 is released by either height or the top of climb:
// at 9000 ft it waits only while vnav.toc is false. The flap limits lie just under the figures in
// the texts, so an angle of 4.95 already satisfies step 12.
constexpr Wait kCabinWaits[] = {
    {0, Airborne, "Aircraft On Ground"},
    {0, NoRoute, "Set/Load Fplan/Route"},
    {0, [] { return !HasActiveRoute(); }, "Exec Fplan/Route"},
    {1, Airborne, "Aircraft On Ground"},
    {1, [] { return !IsEntryDoorOpen(); }, "Open L1 or L2 Door"},
    {1, NoRoute, "Set/Load Fplan/Route"},
    {1, BrakeReleased, "Set Parking Brake"},
    {2, Airborne, "Aircraft On Ground"},
    {2, IsEntryDoorOpen, "Close L1 and L2 Doors"},
    {2, BrakeReleased, "Set Parking Brake"},
    {3, Airborne, "Aircraft On Ground"},
    {3, IsServiceDoorOpen, "Close all Doors"},
    {4, Airborne, "Aircraft On Ground"},
    {4, [] { return flight.ground_speed < 5 || flight.ground_speed > 70; }, "Gsp btwn 5 & 70 kts"},
    {5, [] { return flight.radio_altitude < 6500; }, "RA > 6500"},
    {6, [] { return flight.radio_altitude < 10500 && !vnav.toc; }, "RA > 10500 or TOC"},
    {7, [] { return !vnav.toc; }, "when TOC is reached "},
    {8, kAlways, "Turn on Seatblt sign"},
    {9, [] { return !vnav.toc; }, "When TOC is reached"},
    {9, [] { return progress.dist_to_tod > 23; }, "Dist to TOC is < 23"},
    {10, [] { return !vnav.toc; }, "When TOC is reached"},
    {10, [] { return progress.dist_to_tod > 23; }, "Dist to TOC is < 23"},
    {11, [] { return !vnav.tod; }, "When TOD is reached"},
    {12, [] { return !vnav.tod; }, "When TOD is reached"},
    {12, [] { return flight.radio_altitude > 7000; }, "When RA < 7000"},
    {12, [] { return gear_and_flaps.te_flaps_angle < 4.9; }, "When Flaps >= 5 degs"},
    {13, [] { return !vnav.tod; }, "When TOD is reached"},
    {13, [] { return flight.radio_altitude > 4000; }, "When RA < 4000"},
    {13, [] { return gear_and_flaps.te_flaps_angle < 19.9; }, "When Flaps >= 20 degs"},
    {13, [] { return gear_and_flaps.gear_legs[0] < 16000; }, "When Gear Deployed"},
    {14, Airborne, "When Plane On Ground"},
    {14, [] { return flight.ground_speed > 35; }, "When gsp < 35 kts"},
};

// The two steps pull in opposite directions: step 3 waits until the aircraft is at least 0.56 NM
// from the runway, step 4 until it is near.
constexpr RunwayWait kCabinRunwayWaits[] = {
    {3, [](double nm) { return nm < kFarFromRunwayNm; }, " >= 3400 ft of "},
    {4, [](double nm) { return nm > kNearRunwayNm; }, "<= 1700 ft of "},
};

// The last number ends the spacing text: a crew step from 9 on, or a cabin step from 10 on, gives
// an empty string once its tests are met.
constexpr Sequence kCrewSequence{kCrewWaits, kCrewRunwayWaits, "Select Departure Runway", 8};
constexpr Sequence kCabinSequence{kCabinWaits, kCabinRunwayWaits, "Select Departure Rwy", 9};

// For cabin step 2, on the ground with the entry doors closed and the brake set, no row applies
// and there is no runway test. With 12.3 s left the result is "Spacing 13 secs rem".
std::string ConditionOf(const Sequence& sequence, int step, const RealCountdown& spacing) {
  for (const Wait& wait : sequence.waits) {
    if (wait.step == step && wait.applies()) return wait.text;
  }
  for (const RunwayWait& wait : sequence.runway_waits) {
    if (wait.step != step) continue;
    // Looked up only for a step that has a runway test, so other steps never ask for a runway. The
    // pointer is null when none is selected.
    const RunwayRecord* runway = DepartureRunway();
    if (!runway) return sequence.no_runway_text;
    if (wait.applies(NmToRunway(*runway))) return wait.text + runway->designator;
  }
  // Rounded up, so 0.4 s still shows as 1 and the text goes only when the countdown has run out.
  return step <= sequence.last_spaced_step ? Spacing(static_cast<int>(std::ceil(spacing.Left().value))) : "";
}

}  // namespace

std::string CrewCalloutCondition() {
  // The callout mode serves as the step number in the table. A mode beyond the last row matches
  // nothing and gives an empty string.
  return ConditionOf(kCrewSequence, callouts.cockpit_callout_mode, callouts.crew_callout_holdoff);
}

std::string CabinAnnouncementCondition() {
  return ConditionOf(kCabinSequence, callouts.annuncement_mode, callouts.cabin_announcement_holdoff);
}

// One open door of the two is enough, so the steps that want the doors closed need both shut.
bool IsEntryDoorOpen() { return doors.door_1l_open || doors.door_2l_open; }
// The higher of the two readings decides, so a single turning engine counts. AreEnginesStarted
// takes the lower one and so needs both.
bool IsAnyEngineTurning() { return std::max(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)) > kEngineTurningN2; }
bool AreEnginesStarted() { return std::min(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)) >= kEngineRunningN2; }

bool IsServiceDoorOpen() {
  return doors.door_2l_open || doors.door_2r_open || doors.fwd_cargo_door_open || doors.aft_cargo_door_open ||
         doors.bulk_cargo_door_open;
}

// Items count from 1, and only the first ones up to the given number are looked at: 4 checks items
// 1 to 4. With 0 items nothing is open.
bool HasOpenItem(ChecklistPage page, int items) {
  for (int item = 1; item <= items; ++item) {
    if (!checklists[page].IsClosed(item)) return true;
  }
  return false;
}

double NmToRunway(const RunwayRecord& runway) { return DistanceNm(flight.plane_pos, runway.pos); }

}  // namespace k40::deck
