#include "plan_loading.h"

#include "navdata/database.h"
#include "route/modification.h"
#include "route/plans/plan_file.h"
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
  deck::ResetRouteAndPerformance();
  deck::ClearModifiedLegs();
  deck::LoadFlightPlanFile(name);
}

}  // namespace k40::fuzz
