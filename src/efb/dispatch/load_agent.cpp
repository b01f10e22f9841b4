/*
 * Turns passenger statistics into a proposed payload, and the proposal into quantities on the load
 * sheet. LoadPassengerLoadFactor leaves the load factor and cargo estimate in load_agent and marks
 * them Proposed; ComputeZeroFuelWeight works from those stored figures, so it has to come second.
 * It also plans fuel when the route has predictions.
 */
#include "efb/dispatch/load_agent.h"

#include <algorithm>

#include "common/conversions.h"
#include "core/state.h"
#include "efb/dispatch/loading.h"
#include "efb/dispatch/pax_statistics.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
#include "platform/system.h"
#include "route/state.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestPaxData = 64 * kMegabyte;  // a line for each pair of airports

constexpr int kPayloadScatterLb = 4000;  // either way, so that no two flights weigh the same
constexpr double kMostCargoLb = 44100;
constexpr double kImplausibleCargoLb = 60000;
constexpr double kUsualCargoLb = 40000;

// Every row ends with a comma, so a last line without its end and without that comma was cut off.
bool EndsInCutRow(std::string_view text) { return LacksLineEnd(text) && !LastLine(text).ends_with(','); }

constexpr StoredKind kPaxTable = {.cut_off = EndsInCutRow, .empty = [](std::string_view text) { return text.empty(); }};

// The whole table, or why it cannot be taken. Without the file there are no statistics, and the proposal is made from
// none.
StoredText ReadPaxTable() {
  StoredText table = ReadStoredText(ProductPath(std::string("Navdata\\") + kPaxDataName), kLargestPaxData, kPaxTable);
  if (table.fault == FileFault::Missing) return {};
  return table;
}

// The load factor is a percentage: with 226 seats, 80 gives 226 * 190 * 0.8 = 34,352 lb.
double PassengerWeight() { return load_sheet.AllSeatsWeight() * load_agent.pax_load_factor / 100; }

// What the passengers leave of the payload. An estimate of 50,000 lb is capped at 44,100, but one
// of 61,000 is disbelieved and becomes 40,000. A negative result passes through.
double CargoEstimate(double payload_lb) {
  const double cargo_lb = payload_lb - PassengerWeight();
  return cargo_lb > kImplausibleCargoLb ? kUsualCargoLb : std::min(cargo_lb, kMostCargoLb);
}

// Prices climb, cruise and descent separately. With 100 nm to the top of climb, 900 to the top of
// descent and 1000 to go, they cover 100, 800 and 100 nm. A set vnav flag makes its distance 0.
double PlannedTripFuel() {
  const double climb_end_nm = vnav.toc ? 0 : progress.dist_to_toc;
  const double descent_start_nm = vnav.tod ? 0 : progress.dist_to_tod;
  const double trip_lb = climb_end_nm * predictions.clb_burn_per_nm +
                         (descent_start_nm - climb_end_nm) * predictions.crz_burn_per_nm +
                         (progress.dist_to_dest - descent_start_nm) * predictions.des_burn_per_nm;
  return trip_lb * (1 + perf.cost_index_fuel_factor);
}

}  // namespace

void LoadPassengerLoadFactor(const std::string& origin, const std::string& destination) {
  const StoredText table = ReadPaxTable();
  // Stored before the check, so that a good read clears an earlier fault.
  load_agent.pax_data_fault = table.fault;
  if (table.fault != FileFault::None) return;

  const DateText utc_date = FormatSimDate();
  const PaxQuery query{
      .origin = origin,
      .destination = destination,
      .carrier = airframe.atc_parking_code,
      .weekday = utc_date.weekday,
      .month = utc_date.month,
      .local_month = FormatWeekdayDate().month,
      .payload_offset_lb = host->system->Random(2 * kPayloadScatterLb) + 1 - kPayloadScatterLb,
  };
  const PaxFigures figures = FindPaxFigures(table.text, query);

  load_agent.pax_load_factor = figures.load_factor;
  load_agent.pax_cargo_estimate = CargoEstimate(figures.payload_lb);
  if (figures.carrier == query.carrier) {
    load_agent.plf_source_carrier = figures.carrier;
    load_agent.plf_source_region = figures.region;
  }
  efb_dispatch.get_pax_flag = LoadAgentState::Proposed;
}

void ComputeZeroFuelWeight() {
  // A negative cargo estimate lowers the target, so that fewer passengers are boarded.
  DistributePayload(PassengerWeight() + load_agent.pax_cargo_estimate, load_agent.pax_load_factor / 100,
                    load_agent.pax_cargo_estimate / load_sheet.CargoCapacity());
  // Must follow DistributePayload, which sets the flag to Idle.
  efb_dispatch.get_pax_flag = LoadAgentState::Loaded;
  if (route.stpos == kNoLeg || predictions.route_avg_ground_speed <= 0) return;

  // An hourly flow of 12,000 lb and 45 minutes give 9,000 lb.
  load_agent.efb_load_reserve_fuel = predictions.route_avg_fuel_flow / 60 * load_agent.efb_reserve_minutes;
  DistributeFuel(PlannedTripFuel() + load_agent.efb_load_reserve_fuel);
  EndDispatchEntry();
}

}  // namespace k40::deck
