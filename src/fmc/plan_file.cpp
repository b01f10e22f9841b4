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
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kHighestPlanAltitudeFt = 60000;
constexpr int kHighestPlanCostIndex = 999;
constexpr std::uint64_t kLargestPlanFile = 4 * kMegabyte;  // a full route is some hundred kilobytes

struct PlanRead {
  std::optional<StoredPlan> plan;
  std::string why;  // for the crew, when there is no plan; may be empty
};

PlanRead ReadPlan(const std::string& name) {
  const bool is_host_plan = Contains(name, ".PLN");
  if (!IsPlainFileName(name) || (is_host_plan && !ConvertHostFlightPlan(name))) return {};
  const StoredText file = ReadStoredText(PlanLoadingPath(is_host_plan ? kConvertedPlanName : name), kLargestPlanFile);
  if (file.fault != FileFault::None) return {.why = FaultText(file.fault)};
  if (EndsInCutPlanLine(file.text)) return {.why = FaultText(FileFault::CutOff)};

  StoredPlan plan = ParsePlanText(file.text);
  if (!config.IncludeMissedApproach)
    std::erase_if(plan.legs, [](const RouteLeg& leg) { return leg.IsMissedApproach(); });
  if (plan.legs.empty()) return {.why = "NO LEGS"};
  if (Count(plan.legs) > kMostLegs) return {.why = Format("OVER %d LEGS", kMostLegs)};
  if (!ArePlausibleLegs(plan.legs)) return {.why = "LEG OFF THE EARTH"};
  return {.plan = std::move(plan)};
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
  const std::string text = FormatPlanText(route.active_route_legs, perf.cruise_alt, perf.cost_index);
  return IsPlainFileName(name) && text.size() <= kLargestPlanFile && SaveFile(PlanSavingPath(name), text);
}

PlanLoad LoadFlightPlanFile(const std::string& name) {
  const std::string file = ToUpper(name);
  const PlanRead read = ReadPlan(file);
  if (!read.plan) return {.loaded = false, .why = read.why};
  const StoredPlan* plan = &*read.plan;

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
  return {};
}

std::string PlanLoad::Told(const std::string& name) const { return why.empty() ? name : name + "\n" + why; }

}  // namespace k40::deck
