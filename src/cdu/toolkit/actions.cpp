/*
 * Changes pages and entered performance data on behalf of CDU keys. For an active route a new step
 * size is held in pending_entries and the route becomes a modified one; otherwise it goes straight
 * to perf. Opening a page can also start the computation of what it shows.
 */
#include "cdu/toolkit/actions.h"

#include "cdu/performance_state.h"
#include "cdu/toolkit/entries.h"
#include "common/config.h"
#include "fmc/performance/takeoff_speeds.h"
#include "fmc/performance/vref.h"
#include "fmc/state.h"
#include "navdata/nearest.h"
#include "route/modification.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kTaxiSpeedLimitKt = 30;
constexpr int kLargestStepFt = 9000;

void SetPendingStepSize(double step_size) {
  pending_entries.modified_step_size = step_size;
  ModifyActiveRoute();
}

}  // namespace

void OpenPosInit(Cdu& cdu) {
  cdu.fms_page = CduPageId::PosInit;
  cdu.pos_page = 1;
  const bool suggests_airport = config.RealismMode == 1 || config.RealismMode == 2;
  if (suggests_airport && flight.ground_speed < kTaxiSpeedLimitKt) FindNearestAirport();
}

void OpenTakeoffRef(Cdu& cdu) {
  cdu.fms_page = CduPageId::TakeoffRef;
  RefreshTakeoffSpeeds();
}

void OpenApproachRef(Cdu& cdu) {
  cdu.fms_page = CduPageId::ApproachRef;
  if (config.CduAutoCalcVspeeds) ComputeVref();
}

void EraseModification(Cdu&) { EraseRouteModification(); }

void ModifyActiveRoute() {
  if (route.fms_fpln_active == RouteState::Active) OnFlightPlanEdited();
}

void EnterStepSize(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  // The names are compared before a number is read. TakeEntry empties the scratchpad as it hands
  // over the text, so this path needs no further clearing.
  if (HasActiveRoute() && (cdu.scratchpad == "ICAO" || cdu.scratchpad == "RVSM")) {
    return SetPendingStepSize(cdu.TakeEntry() == "ICAO" ? kStepSizeIcao : kStepSizeRvsm);
  }
  const auto feet = TakeInt(cdu, 0, kLargestStepFt, Message::StepSizeHelp);
  if (!feet) return;
  if (HasActiveRoute()) return SetPendingStepSize(*feet);
  perf.fms_step_size = *feet;
}

void RefreshTakeoffSpeeds() {
  if (config.CduAutoCalcVspeeds && takeoff_ref.to_flaps > 0) ComputeTakeoffSpeeds();
}

void ChangeCruiseAltitude(int feet) {
  // The first change of a modification saves the old altitude and later ones leave it. With 35000
  // executed, 37000 and then 39000 keep 35000 saved, provided the caller marked the route modified
  // in between; a saved 0 counts as none.
  const bool already_changed = IsRouteModified() && pending_entries.saved_cruise_alt != 0;
  if (!already_changed) pending_entries.saved_cruise_alt = perf.cruise_alt;
  perf.cruise_alt = feet;
  // Otherwise EXEC would bring back the earlier entry, or a loaded plan's altitude.
  if (pending_entries.plan_cruise_alt != 0) pending_entries.plan_cruise_alt = feet;
}

}  // namespace k40::deck
