/*
 * Holds the ten normal checklists as constant tables, with the conditions that tick their
 * closed-loop items. The conditions keep no memory, and UpdateProgress calls them whenever the
 * checklist is drawn, so a tick can go away again. An item's position in its table also gives its
 * index in the progress states, so inserting or moving one shifts what an item number means.
 */
#include "displays/units/checklists/normal_checklists.h"

#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "controls/state/cabin.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/hydraulics.h"
#include "core/state.h"
#include "platform/aircraft.h"
#include "support/stabiliser_trim.h"

namespace k40::deck {
namespace {

// About 0.29 degrees, allowed to either side.
constexpr double kRudderTrimCentred = 0.005;  // radians
constexpr double kGearLegUp = 1000;

// Degrees, both edges together.
constexpr double kLeastTakeoffFlaps = 34;
constexpr double kMostTakeoffFlaps = 53.5;
// Slightly looser than the gate limit: a sum of 18.7 counts as up after takeoff but not at
// shutdown.
constexpr double kFlapsUpInFlight = 19;
constexpr double kFlapsUpAtGate = 18.5;
constexpr double kLandingFlaps = 52;
constexpr double kStretchedLandingFlaps = 57;

bool AreFuelControlsCutOff() {
  return std::ranges::all_of(kSides, [](Side side) { return engine_controls[side].thrott == FuelControl::Cutoff; });
}

// Without door power the item stays open whatever the switch shows.
bool IsFlightDeckDoorLocked() { return cabin.fd_door_power_button && cabin.fd_door_switch != 0; }

bool IsTrimSet() {
  return IsInTakeoffTrimBand(flight_controls.elev_trim_ind) &&
         std::abs(gear_and_flaps.rudder_trim_pos) <= kRudderTrimCentred;
}

// Both ends count: 34 and 53.5 pass, 54 is too much flap.
bool AreTakeoffFlapsSet() { return FlapAngleSum() >= kLeastTakeoffFlaps && FlapAngleSum() <= kMostTakeoffFlaps; }

bool AreLandingFlapsSet() {
  // With the variant unknown neither limit can be chosen, so the item stays open.
  if (AircraftVariant() == Variant::Unknown) return false;
  // A sum of 55 passes the limit of 52 but fails the stretched limit of 57.
  return FlapAngleSum() >= (IsStretchedVariant() ? kStretchedLandingFlaps : kLandingFlaps);
}

// The largest leg value decides, so one leg still at 1000 or more keeps the item open.
bool IsGearUp() { return std::ranges::max(gear_and_flaps.gear_legs) < kGearLegUp; }

// The smallest leg value decides, and the lever must be past the same threshold, so the legs alone
// are not enough.
bool IsGearDown() {
  return gear_and_flaps.gear_lever > kGearLegLocked && std::ranges::min(gear_and_flaps.gear_legs) >= kGearLegLocked;
}

bool IsHydraulicPanelSet() {
  return std::ranges::all_of(kSides, [](Side side) {
    return hydraulics.edp[side].button && hydraulics.demand[side].knob == Selector::Off &&
           hydraulics.center_demand[side].knob == Selector::Off;
  });
}

bool AreFuelPumpsOff() {
  return std::ranges::none_of(kSides, [](Side side) {
    return fuel_system.fwd_pump[side].button || fuel_system.aft_pump[side].button ||
           fuel_system.center_pump[side].button;
  });
}

// Items 2 to 4 lie under a click zone in RequestBriefing, so a change of order here affects that
// prompt. The nullptr is there to reach box_height.
constexpr ChecklistItem kPreflight[] = {
    {"Oxygen.....................Tested, 100%"},
    {"Flight\nInstruments...Heading ___, Altimeter ___", nullptr, 30},
    {"Parking brake.......................Set", [] { return gear_and_flaps.parking_brake_pos != 0; }},
    {"FUEL CONTROL switches............CUTOFF", AreFuelControlsCutOff},
};

// The longest table. With entry 0 left out, the 12 slots take at most 11 items.
constexpr ChecklistItem kBeforeStart[] = {
    {"Flight deck door......Closed and locked", IsFlightDeckDoorLocked},
    {"Passenger signs.....................___"},
    {"MCP........V2___, HDG/TRK___,ALTITUDE___"},
    {"Takeoff speeds......V1___, VR___, V2___"},
    {"CDU preflight.................Completed"},
    {"Trim.......................-----Units, 0", IsTrimSet},
    {"Taxi and takeoff briefing......Completed"},
    {"BEACON...............................ON", [] { return ReadFlag(Token::BeaconOn); }},
};

constexpr ChecklistItem kBeforeTaxi[] = {
    {"Anti-ice.............................___"},
    {"Recall...........................Checked"},
    {"Autobrake..........................RTO", [] { return landing_gear.autobrake_switch == Autobrake::Rto; }},
    {"Flight controls..................Checked"},
    {"Ground equipment....................Clear"},
};

// With its single item sensed, this checklist completes itself at the first draw with the flaps in
// range, and stays marked complete if they move later.
constexpr ChecklistItem kBeforeTakeoff[] = {
    {"Flaps..............................___", AreTakeoffFlapsSet},
};

constexpr ChecklistItem kAfterTakeoff[] = {
    {"Landing gear.........................UP", IsGearUp},
    {"Flaps.................................UP", [] { return FlapAngleSum() < kFlapsUpInFlight; }},
};

// clang-format off
constexpr ChecklistItem kDescent[] = {
    {"Recall.........................Checked"},
    {"Notes............................Checked"},
    {"Autobrake............................___"},
    {"Landing data........VREF___, Minimums___"},
    {"Approach briefing..............Completed"},
};
// clang-format on

constexpr ChecklistItem kApproach[] = {
    {"Altimeters.........................___"},
};

constexpr ChecklistItem kLanding[] = {
    {"Speedbrake.......................ARMED", [] { return gear_and_flaps.speedbrake_armed; }},
    {"Landing gear........................DOWN", IsGearDown},
    {"Flaps................................___", AreLandingFlapsSet},
};

constexpr ChecklistItem kShutdown[] = {
    {"Hydraulic panel....................Set", IsHydraulicPanelSet},
    {"Fuel pumps...........................Off", AreFuelPumpsOff},
    {"Flaps.................................UP", [] { return FlapAngleSum() < kFlapsUpAtGate; }},
    {"Parking brake........................___"},
    {"FUEL CONTRL switches..............CUTOFF", AreFuelControlsCutOff, 30},
    {"Weather radar........................Off", [] { return true; }},
};

constexpr ChecklistItem kSecure[] = {
    {"IRS................................OFF", [] { return !irs.left.knob && !irs.right.knob; }},
    {"Emergency lights...................OFF", [] { return lights.emerg_lights_switch == EmerLights::Off; }},
    {"Packs..............................OFF", [] { return !air.pack_button.left && !air.pack_button.right; }},
};

// Rows must follow the ChecklistPage numbers. A missing row would still compile and leave an empty
// one at the end.
constexpr std::array<NormalChecklist, kNormalChecklistCount> kChecklists = {{
    {"PREFLIGHT", 111, 101, 176, kPreflight},
    {"BEFORE START", 108, 101, 186, kBeforeStart},
    {"BEFORE TAXI", 113, 104, 185, kBeforeTaxi},
    {"BEFORE TAKEOFF", 101, 93, 191, kBeforeTakeoff},
    {"AFTER TAKEOFF", 111, 103, 195, kAfterTakeoff},
    {"DESCENT", 111, 101, 160, kDescent},
    {"APPROACH", 116, 106, 173, kApproach},
    {"LANDING", 121, 113, 170, kLanding},
    {"SHUTDOWN", 117, 106, 173, kShutdown},
    {"SECURE", 121, 111, 166, kSecure},
}};

}  // namespace

// Secure is 10 and gives index 9. Menu gives -1 and NormalMenu gives 10, and at() throws
// std::out_of_range for both.
const NormalChecklist& NormalChecklistOf(ChecklistPage page) { return kChecklists.at(static_cast<int>(page) - 1); }

}  // namespace k40::deck
