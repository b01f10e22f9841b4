/*
 * Takes one plan from raw bytes to an executed route, against a database that is loaded once per
 * process.
 */
#include "plan_loading.h"

#include "fmc/execution.h"
#include "fmc/plan_file.h"
#include "navdata/database.h"
#include "route/modification.h"
#include "route/state.h"
#include "scratch_root.h"

namespace k40::fuzz {

void LoadPlan(const std::string& name, const std::uint8_t* data, std::size_t size) {
  static const bool sample_database = [] {
    ScratchHost();
    deck::LoadNavdata();
    return true;
  }();
  static_cast<void>(sample_database);
  PutFile("Veltrane/ZXK40/FlightPlans/" + name, AsText(data, size));
  // The route is global and outlives a call, so what the previous input left must go before the
  // next plan loads.
  deck::ResetRouteAndPerformance();
  deck::ClearModifiedLegs();
  if (!deck::LoadFlightPlanFile(name)) return;
  // ACTIVATE and EXEC, which build the whole route from the legs.
  if (deck::route.fms_fpln_active == deck::RouteState::Entered) deck::OnFlightPlanEdited();
  deck::ProcessRouteChange();
}

}  // namespace k40::fuzz
