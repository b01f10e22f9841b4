/*
 * Saves the active route as a plan file and loads plan files into the modified route. A load reads
 * and checks the whole plan before it changes shared state, so a refused file leaves the route and
 * the figures as they were. Host plans are first converted to the same text and then go through
 * the same parser and checks. Failures come back as short texts for the crew.
 */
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

// A saved leg line has its columns, and a line written by hand four: a last line cut short of either tells.
constexpr StoredKind kPlanFile = {.cut_off = EndsInCutPlanLine};

// Either plan is filled, or why says what stopped the load.
struct PlanRead {
  std::optional<StoredPlan> plan;
  std::string why;  // for the crew, when there is no plan
};

// A .RTE plan's text.
StoredText ReadPlanText(const std::string& name) {
  // The name is tested before a path is made of it, and a refused name is reported like a missing
  // file.
  if (!IsPlainFileName(name)) return {.fault = FileFault::Missing};
  return ReadStoredText(PlanLoadingPath(name), kLargestPlanFile, kPlanFile);
}

PlanRead ReadPlan(const std::string& name) {
  // The match is in capitals, which relies on LoadFlightPlanFile having raised the name to upper
  // case.
  const bool is_host_plan = Contains(name, ".PLN") && IsPlainFileName(name);
  const HostPlanConversion converted = is_host_plan ? ConvertHostFlightPlan(name) : HostPlanConversion{};
  const StoredText file = is_host_plan ? converted.plan : ReadPlanText(name);
  if (file.fault != FileFault::None) return {.why = FaultText(file.fault)};
  // What the loader reads is temp.rte: a conversion that cannot be written there is not loaded.
  if (is_host_plan && !converted.written.done) return {.why = converted.written.Told("TEMP.RTE NOT SAVED")};

  StoredPlan plan = ParsePlanText(file.text);
  // Missed approach legs go before the checks below, so the leg limit counts only what would be
  // loaded, and a plan with nothing else is refused for having no legs.
  if (!config.IncludeMissedApproach)
    std::erase_if(plan.legs, [](const RouteLeg& leg) { return leg.IsMissedApproach(); });
  if (plan.legs.empty()) return {.why = "NO LEGS"};
  if (Count(plan.legs) > kMostLegs) return {.why = Format("OVER %d LEGS", kMostLegs)};
  if (!ArePlausibleLegs(plan.legs)) return {.why = "LEG OFF THE EARTH"};
  return {.plan = std::move(plan)};
}

// Why FLIGHT PLANS would not read back a plan saved under the name, or nothing.
const char* NameRefusal(const std::string& name) {
  if (!IsPlainFileName(name)) return "NAME NOT ALLOWED";
  // A name such as A.PLN.RTE ends correctly but is refused, because ReadPlan takes .PLN anywhere
  // in a name as the mark of a host plan.
  if (!ToUpper(name).ends_with(".RTE") || Contains(ToUpper(name), ".PLN")) return "NAME MUST END .RTE";
  if (!IsStoredPlanName(name)) return "NAME KEPT FOR .PLN LOADS";
  return nullptr;
}

void TakePlanFigures(const StoredPlan& plan) {
  // The altitude waits in pending_entries, while the cost index takes effect at once. A plan
  // without an altitude gives 0, and 65000 ft becomes 60000; a plan without a cost index leaves
  // the present one in place.
  pending_entries.plan_cruise_alt = std::clamp(plan.cruise_alt.value_or(0), 0, kHighestPlanAltitudeFt);
  if (plan.cost_index) perf.cost_index = std::clamp(*plan.cost_index, kNoCostIndex, kHighestPlanCostIndex);
  // Assigned as a whole, so that no request left by an earlier plan survives.
  loaded_plan = {.plan_loaded = true,
                 .clear_holds_on_exec = true,
                 .plan_fuel = plan.fuel_lb,
                 .plan_fuel_load_request = plan.has_trip_fuel,
                 .mcp_alt_set_request = plan.cruise_alt.has_value()};
}

}  // namespace

PlanOutcome SaveFlightPlanFile(const std::string& name) {
  if (const char* refusal = NameRefusal(name)) return {.done = false, .why = refusal};
  const std::string text = FormatPlanText(route.active_route_legs, perf.cruise_alt, perf.cost_index);
  // The size limit is the one used for reading.
  const FileOutcome saved = SaveStoredText(PlanSavingPath(name), text, kLargestPlanFile);
  return {.done = saved.done, .why = saved.why == FileFault::None ? "" : FaultText(saved.why)};
}

PlanOutcome LoadFlightPlanFile(const std::string& name) {
  const std::string file = ToUpper(name);
  const PlanRead read = ReadPlan(file);
  if (!read.plan) return {.done = false, .why = read.why};
  const StoredPlan* plan = &*read.plan;

  TakePlanFigures(*plan);
  ReplaceModifiedLegs(plan->legs);
  if (!RouteAwaitsExec()) OnFlightPlanEdited();
  route.legs_edit_stpos = 1;
  if (ModifiedLegCount() >= 1) {
    WriteFlightLog();
    if (AdoptOriginOfNewRoute()) ResetSpeedSchedule();
    // The destination is adopted whether or not the name has a dot, as that call stands first in
    // the condition. The route name is the part before the first dot: ROUTE1.RTE gives ROUTE1.
    if (AdoptDestinationOfNewRoute() && Contains(file, ".")) route.co_route = file.substr(0, file.find('.'));
  }
  RestartFlightLogOnGround();
  return {};
}

std::string PlanOutcome::Told(const std::string& name) const { return why.empty() ? name : name + "\n" + why; }

}  // namespace k40::deck
