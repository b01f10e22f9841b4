/*
 * Builds the paths of plans and panel states and refreshes the shared lists of their names. Each
 * listing replaces the former one and then drops names that may not be shown.
 */
#include "route/plans/stored_files.h"

#include "common/config.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
bool IsStoredPlanName(const std::string& name) {
  constexpr size_t kExtensionLength = 4;
  const std::string upper = ToUpper(name);
  // A bare ".rte" has only the four characters of the extension and is refused. The comparison is
  // made in upper case, so ".Rte" counts too.
  return upper.size() > kExtensionLength && (upper.ends_with(".PLN") || upper.ends_with(".RTE")) &&
         !EqualsIgnoringCase(name, kConvertedPlanName);
}

std::string PlanSavingPath(const std::string& name) { return ProductPath("flightplans\\" + name); }

std::string PlanLoadingPath(const std::string& name) {
  // The configured folder is joined with a backslash, so it is expected without one at its end.
  return config.FlightPlansFolder.empty() ? PlanSavingPath(name) : config.FlightPlansFolder + "\\" + name;
}

std::string PanelStatePath(const std::string& name) { return ProductPath("PanelStates\\" + name); }

void ListStoredFlightPlans() {
  stored_files.stored_plan_names = ListFiles(PlanLoadingPath(""));
  std::erase_if(stored_files.stored_plan_names,
                [](const std::string& name) { return !IsStoredPlanName(name) || !IsPlainFileName(name); });
}

void ListPanelStates() {
  stored_files.panel_state_names = ListFiles(PanelStatePath(""), ".pnl");
  std::erase_if(stored_files.panel_state_names, [](const std::string& name) { return !IsPlainFileName(name); });
  for (std::string& name : stored_files.panel_state_names) name = ToUpper(name);
}

}  // namespace k40::deck
