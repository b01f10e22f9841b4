/*
 * Takes the weights, cruise altitude, cost index, cruise CG and step size that performance
 * calculations start from, and draws them. DrawPerfInitPage handles focus and keys first, then
 * draws the fields from the shared state that the Enter functions write. Weights are typed in
 * thousands of the unit in use and kept in pounds. While a route is active, a cost index goes into
 * pending_entries and mod_speeds as part of a modification; otherwise it is written straight to
 * perf and speeds.
 */
#include "cdu/page.h"
#include "cdu/performance_state.h"
#include "fmc/fuel.h"
#include "fmc/performance/econ_speeds.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

// Weights in thousands, as they are typed.
constexpr double kMostFuel = 235;
// Both weight ceilings are compared with the typed figure before conversion, so the same number
// applies to kilograms and to pounds.
constexpr double kMostReserves = 210;
constexpr double kLeastZfwKg = 109.9;
constexpr double kZfwLimitKg = 190;  // itself too much
constexpr double kZfwLimitLb = 242;  // itself too little
constexpr double kMostZfwLb = 420;

constexpr int kHighestCruiseFt = 43100;
constexpr int kLowestPendingCruiseFt = 1000;
constexpr int kHighestCostIndex = 999;
constexpr double kForwardCgLimit = 6.0;
constexpr double kAftCgLimit = 39.5;

// ENTER walks through the fields in the order in which they are filled.
const FocusRules kFocus{
    .home = L2,
    .enter = FocusEnter::Press,
    .moves = {{R1, Left, R1},
              {R1, Right, R1},
              {L2, Up, NavRad},
              {NavRad, Down, L2},
              {L2, Enter, L3},
              {L3, Enter, L4},
              {L4, Enter, R1},
              {R1, Enter, R2},
              {R2, Enter, R4},
              {R3, Enter, R4},
              {R4, Enter, R5},
              {R5, Enter, R6}},
};

// Keeps the entry as a difference from TotalFuelWeight() and not as a fixed weight. With 100,000
// lb in the tanks, an entry worth 102,000 lb stores +2,000. An offset of exactly 0 means that no
// manual figure is in force, which is also how a deletion is stored and what DrawFuel shows as
// CALC.
void EnterFuel(Cdu& cdu) {
  if (cdu.DeleteRequested()) {
    perf_init.fuel_weight_offset = 0;
    return cdu.ClearEntry();
  }
  if (cdu.scratchpad.empty()) return;
  const auto fuel = TakeNumber(cdu, 0, kMostFuel, Message::InvalidEntry);
  if (!fuel) return;
  perf_init.fuel_weight_offset = PoundsFromEntry(*fuel, kPoundsPerTypedKilogram) - TotalFuelWeight();
  RefreshTakeoffSpeeds();
}

// The two units treat their ends differently. In kilograms 109.9 passes and 190 fails; in pounds
// 242 fails and 420 passes. Keep the mix of strict and inclusive comparisons when changing a
// limit.
bool IsValidZfw(double thousands) {
  if (UsesKilograms()) return thousands >= kLeastZfwKg && thousands < kZfwLimitKg;
  return thousands > kZfwLimitLb && thousands <= kMostZfwLb;
}

void EnterZeroFuelWeight(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    perf_init.entered_zfw = 0;
  } else if (IsValidZfw(LeadingNumber(cdu.scratchpad))) {
    // The entry is taken from the scratchpad only after IsValidZfw has accepted it, so the value
    // converted here is the one that was checked.
    perf_init.entered_zfw = PoundsFromEntry(LeadingNumber(cdu.TakeEntry()));
    flight.zero_fuel_weight = perf_init.entered_zfw;
  } else {
    return RejectEntry(cdu, Message::ZeroFuelWeightHelp);
  }
  RefreshTakeoffSpeeds();
}

void EnterReserves(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return RejectEntry(cdu, Message::ReservesHelp);
  if (const auto reserves = TakeNumber(cdu, 0, kMostReserves, Message::ReservesHelp)) {
    perf.resv_fuel = PoundsFromEntry(*reserves);
  }
}

void EnterCruiseAltitude(Cdu& cdu) {
  // Zero or less ends the function without a message, so the lower bound of 0 in the next call
  // never admits an altitude of 0.
  if (AltitudeFromEntry(cdu.scratchpad) <= 0) return;
  const auto feet = TakeAltitude(cdu, 0, kHighestCruiseFt, Message::CruiseAltitudeHelp);
  if (!feet) return;
  ChangeCruiseAltitude(*feet);
  // This also activates a route that was only entered.
  const RouteState state = route.fms_fpln_active;
  if (state == RouteState::Entered || state == RouteState::Active) OnFlightPlanEdited();
}

// Fills a schedule for the given cost index but leaves alone the climb speed, descent speed and
// cruise Mach that vnav_entries marks as entered. ApplyEconSpeeds comes first, so where it and the
// lines below write the same field, the weight-based figure stands. The caller picks the schedule:
// mod_speeds for a modification, speeds otherwise.
void SetEconSpeeds(SpeedSchedule& schedule, int cost_index, bool with_cruise_mach) {
  ApplyEconSpeeds(schedule, cost_index);
  if (!vnav_entries.climb_ias_entered) schedule.climb_ias = Truncate(ClimbSpeedByWeight(cost_index));
  if (!vnav_entries.descent_ias_entered) schedule.descent_ias = Truncate(DescentSpeedByWeight(cost_index));
  // The cruise Mach also depends on perf.cruise_alt, so a caller can hold it back while that
  // altitude is too low to be of use.
  if (with_cruise_mach && !vnav_entries.cruise_mach_entered) {
    schedule.cruise_mach = EconMachByWeightAltitude(cost_index, perf.cruise_alt);
  }
}

void EnterCostIndex(Cdu& cdu) {
  if (cdu.DeleteRequested()) {
    perf.cost_index = kNoCostIndex;
    return cdu.ClearEntry();
  }
  // A leading value of 0 is accepted only when the scratchpad holds exactly "0". This tells a real
  // cost index of zero from text without a number, and it also turns away "00".
  if (LeadingInt(cdu.scratchpad) == 0 && cdu.scratchpad != "0") return RejectEntry(cdu, Message::CostIndexHelp);
  const auto cost_index = TakeInt(cdu, kNoCostIndex, kHighestCostIndex, Message::CostIndexHelp);
  if (!cost_index) return;
  // With an active route the new index waits in pending_entries, and perf.cost_index keeps the old
  // one. The speeds follow the same split, so index and schedule must be written to the same side.
  if (HasActiveRoute()) {
    pending_entries.modified_cost_index = *cost_index;
    SetEconSpeeds(mod_speeds, *cost_index, perf.cruise_alt >= kLowestPendingCruiseFt);
    ModifyActiveRoute();
  } else {
    perf.cost_index = *cost_index;
    SetEconSpeeds(speeds, *cost_index, true);
  }
}

void EnterCruiseCg(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  if (const auto cg = TakeNumber(cdu, kForwardCgLimit, kAftCgLimit, Message::CruiseCgHelp)) perf_init.crz_cg = *cg;
}

// Only a deletion is handled here; other input goes to EnterStepSize. Deleting does not leave the
// field empty but puts kStepSizeIcao into the modification.
void EnterOrDeleteStepSize(Cdu& cdu) {
  if (!TakeDelete(cdu)) return EnterStepSize(cdu);
  pending_entries.modified_step_size = kStepSizeIcao;
  ModifyActiveRoute();
}

// A weight that must be entered: its value, or cells for 000.0.
void DrawWeightField(CduScreen& screen, CduKeyCode key, std::string_view label, double pounds) {
  const int y = CduDataY(RowOf(key));
  screen.Label(key, label);
  screen.EntryBox({34, y - 2, 33, 12});
  if (pounds > 0) return screen.Data(key, CduWeightText(pounds));
  screen.Cells({35, y + 1}, 3);
  screen.Large({52, y}, ".");
  screen.Cells({59, y + 1}, 1);
}

void DrawFuel(CduScreen& screen) {
  const std::string unit = UsesKilograms() ? "KG" : "LB";
  screen.Label(L2, "FUEL");
  screen.EntryBox({34, 74, 33, 12});
  // The label depends on the offset alone, so it still says MANUAL when the weight itself is zero
  // and only cells are drawn.
  screen.Small({69, 78}, unit + (perf_init.fuel_weight_offset == 0 ? " CALC" : " MANUAL"));
  const double fuel = FmcFuelWeight();
  if (fuel == 0) return screen.Cells({35, 77}, 3);
  screen.Data(L2, CduWeightText(fuel));
}

void DrawCruiseAltitude(CduScreen& screen) {
  screen.Label(R1, "CRZ ALT");
  screen.EntryBox({211, 46, 35, 12});
  // A planned altitude below 1000 ft counts as none, and the field falls back to perf.cruise_alt.
  const bool pending = pending_entries.plan_cruise_alt >= kLowestPendingCruiseFt;
  const int feet = pending ? pending_entries.plan_cruise_alt : perf.cruise_alt;
  if (feet == 0) return screen.Cells({214, 49}, 5);
  // Inverse video needs both a pending altitude and a modified route. A pending altitude without a
  // modification is drawn like a settled one, including the magenta that marks a match with
  // vnav.cross_at_elev.
  if (pending && IsRouteModified()) return screen.Inverse({213, 48}, CduAltitudeText(feet, 5));
  screen.Large({213, 48}, CduAltitudeText(feet, 5), feet == vnav.cross_at_elev ? Magenta() : White());
}

void DrawCostIndex(CduScreen& screen) {
  screen.Label(R2, "COST INDEX");
  screen.EntryBox({216, 74, 30, 12});
  const int pending = pending_entries.modified_cost_index;
  // The pending index is tested first so that it hides the settled one for as long as it exists.
  // The test is against kNoCostIndex and not against zero, because 0 is a valid cost index.
  if (pending != kNoCostIndex) return screen.Inverse({225, 76}, Format("%3d", pending));
  if (perf.cost_index == kNoCostIndex) return screen.Cells({220, 77}, 4);
  screen.Large({225, 76}, Format("%3d", perf.cost_index));
}

void DrawStepSize(CduScreen& screen) {
  screen.Label(R5, "STEP SIZE");
  screen.EntryBox({219, 158, 27, 12});
  screen.StepSize({219, 160});
}

}  // namespace

void DrawPerfInitPage(CduScreen& screen) {
  // L1 shows the gross weight and takes no entry, so focus arriving there is passed on to L2, the
  // home field. This must come before MoveFocus, which starts from the current focus.
  if (screen.cdu.focus_key == L1) screen.cdu.focus_key = L2;
  screen.MoveFocus(kFocus);
  screen.OnKeys({
      {L2, EnterFuel},
      {L3, EnterZeroFuelWeight},
      {L4, EnterReserves},
      {R1, EnterCruiseAltitude},
      {R2, EnterCostIndex},
      {R4, EnterCruiseCg},
      {R5, EnterOrDeleteStepSize},
  });

  screen.Large({117, 25}, "PERF INIT");
  screen.Label(L1, "GR  WT");
  screen.Data(L1, CduWeightText(PresentGrossWeight()));
  DrawFuel(screen);
  DrawWeightField(screen, L3, "ZFW", flight.zero_fuel_weight);
  DrawWeightField(screen, L4, "RESERVES", perf.resv_fuel);
  screen.Small({40, 147}, "PERF INIT");
  screen.Data(L5, "<REQUEST");

  DrawCruiseAltitude(screen);
  DrawCostIndex(screen);
  screen.Label(R3, "FUEL FRZ TEMP");
  screen.EntryBox({219, 102, 15, 12});
  // One text, so that the minus stands against its figure as the font spaces it.
  screen.Large({210, 104},
               "-37 \xB0"
               "C");
  screen.Label(R4, "CRZ CG");
  screen.EntryBox({214, 130, 28, 12});
  screen.Large({208, 132}, Format(" %3.1f %%", perf_init.crz_cg));
  DrawStepSize(screen);

  screen.PreflightFooter("PRE - FLT");
  // L6 changes its meaning with the route: it erases a modification while there is one and
  // otherwise leads to the index page.
  if (IsRouteModified()) {
    screen.Prompt(L6, "<ERASE", EraseModification);
  } else {
    screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  }
  screen.Prompt(R6, "THRUST LIM>", OpenCduPage<CduPageId::ThrustLim>);
}

}  // namespace k40::deck
