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

void ListStoredFlightPlans();
void ListPanelStates();

}  // namespace k40::deck
