#pragma once

#include <string>
#include <vector>

namespace k40::deck {

// File names with their extensions, as of the last listing.
struct StoredFiles {
  std::vector<std::string> stored_plan_names;
  std::vector<std::string> panel_state_names;  // in upper case
};
inline StoredFiles stored_files;

// What a plan of the simulator's is converted to. It is never listed.
inline constexpr char kConvertedPlanName[] = "temp.rte";

// Plans are always saved to the product's folder, but are loaded from FlightPlansFolder where that is set.
std::string PlanSavingPath(const std::string& name);
std::string PlanLoadingPath(const std::string& name);
std::string PanelStatePath(const std::string& name);

// Whether FLIGHT PLANS lists a file of that name: a .RTE or .PLN plan, and not temp.rte.
bool IsStoredPlanName(const std::string& name);

// Names that a load would refuse, as one that might leave the folder, are not listed.
void ListStoredFlightPlans();
void ListPanelStates();

}  // namespace k40::deck
