/*
 * Saving and loading by name both return false here, and neither touches any state.
 */
#include "route/plans/plan_file.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool SaveFlightPlanFile(const std::string& name) {
  // PENDING
  return {};
}

bool LoadFlightPlanFile(const std::string& name) {
  // PENDING
  return {};
}

}  // namespace k40::deck
