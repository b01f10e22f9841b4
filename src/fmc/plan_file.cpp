#include "fmc/plan_file.h"

#include <algorithm>

#include "common/config.h"
#include "fmc/logs/flight_log.h"
#include "fmc/performance_state.h"
#include "route/modification.h"
#include "route/plans/host_plan.h"
#include "route/plans/new_route.h"
#include "route/plans/plan_text.h"
#include "route/plans/stored_files.h"
#include "route/state.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kHighestPlanAltitudeFt = 60000;
constexpr int kHighestPlanCostIndex = 999;
constexpr std::uint64_t kLargestPlanFile = 4 * kMegabyte;  // a full route is some hundred kilobytes

std::optional<StoredPlan> ReadPlan(const std::string& name) {
  const bool is_host_plan = Contains(name, ".PLN");
  if (!IsPlainFileName(name) || (is_host_plan && !ConvertHostFlightPlan(name))) return std::nullopt;
  const std::optional<std::string> text =
      ReadFile(PlanLoadingPath(is_host_plan ? kConvertedPlanName : name), kLargestPlanFile);
  if (!text) return std::nullopt;

  StoredPlan plan = ParsePlanText(*text);
  if (!config.IncludeMissedApproach)
    std::erase_if(plan.legs, [](const RouteLeg& leg) { return leg.IsMissedApproach(); });
  return ArePlausibleLegs(plan.legs) ? std::optional(std::move(plan)) : std::nullopt;
}

void TakePlanFigures(const StoredPlan& plan) {
  pending_entries.plan_cruise_alt = std::clamp(plan.cruise_alt.value_or(0), 0, kHighestPlanAltitudeFt);
  if (plan.cost_index) perf.cost_index = std::clamp(*plan.cost_index, kNoCostIndex, kHighestPlanCostIndex);
  loaded_plan = {.plan_loaded = true,
                 .clear_holds_on_exec = true,
                 .plan_fuel = plan.fuel_lb,
                 .plan_fuel_load_request = plan.has_trip_fuel,
                 .mcp_alt_set_request = plan.cruise_alt.has_value()};
}

}  // namespace

bool SaveFlightPlanFile(const std::string& name) {
  return IsPlainFileName(name) &&
         SaveFile(PlanSavingPath(name), FormatPlanText(route.active_route_legs, perf.cruise_alt, perf.cost_index));
}

bool LoadFlightPlanFile(const std::string& name) {
  const std::string file = ToUpper(name);
  const std::optional<StoredPlan> plan = ReadPlan(file);
  if (!plan) return false;

  TakePlanFigures(*plan);
  ReplaceModifiedLegs(plan->legs);
  if (!RouteAwaitsExec()) OnFlightPlanEdited();
  route.legs_edit_stpos = 1;
  if (ModifiedLegCount() >= 1) {
    WriteFlightLog();
    if (AdoptOriginOfNewRoute()) ResetSpeedSchedule();
    if (AdoptDestinationOfNewRoute() && Contains(file, ".")) route.co_route = file.substr(0, file.find('.'));
  }
  RestartFlightLogOnGround();
  return true;
}

}  // namespace k40::deck
