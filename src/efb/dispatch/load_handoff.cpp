/*
 * Carries the load sheet to the simulator and back. Fuel leaves as gallons and payload as pounds
 * per station, with kStations giving the order and unit in both directions. The functions behind
 * the page's buttons also light their feedback for half a second.
 */
#include "efb/dispatch/load_handoff.h"

#include <algorithm>
#include <utility>

#include "common/sim_readers.h"
#include "common/sim_requests.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/load_sheet.h"
#include "efb/state.h"
#include "fmc/fuel.h"
#include "fmc/performance_state.h"
#include "platform/aircraft.h"

namespace k40::deck {
namespace {

constexpr RealSeconds kButtonLit = 0.5_real_s;
constexpr double kLeastCenterTankGal = 2;

// Converts between a compartment's own unit and pounds: multiplied on the way out, divided on the
// way back.
struct PayloadStation {
  Compartment& compartment;
  double pounds_each;
};

// In the simulator's order, where the aft hold comes before the bulk hold.
constexpr PayloadStation kStations[] = {
    {load_sheet.business_pax, kPassengerLb},
    {load_sheet.economy_pax, kPassengerLb},
    {load_sheet.fwd_cargo, 1},
    {load_sheet.aft_cargo, 1},
    {load_sheet.bulk_cargo, 1},
};

}  // namespace

bool RequestFuelByWeight(double left_lb, double center_lb, double right_lb) {
  const double pounds_per_gal = ReadToken(Token::FuelDensity);
  // Weight cannot become volume without a density, so nothing is requested.
  if (pounds_per_gal <= 0) return false;
  // At 6.7 lb per gallon, 6,700 lb becomes 1,000 gal. An empty centre tank still gets 2 gal.
  RequestFuel({.left_main_gal = std::max(left_lb / pounds_per_gal, kLeastMainTankGal),
               .right_main_gal = std::max(right_lb / pounds_per_gal, kLeastMainTankGal),
               .center_gal = std::max(center_lb / pounds_per_gal, kLeastCenterTankGal)});
  return true;
}

void ApplyEfbFuelToSim() {
  const LoadSheet& sheet = load_sheet;
  if (!RequestFuelByWeight(sheet.left_fuel.Quantity(), sheet.center_fuel.Quantity(), sheet.right_fuel.Quantity()))
    return;
  efb_dispatch.efb_fuel_set_flash.Start(kButtonLit);
  // The exchange zeroes the reserve, so pressing again does not overwrite whatever perf.resv_fuel
  // holds by then.
  if (load_agent.efb_load_reserve_fuel > 0) perf.resv_fuel = std::exchange(load_agent.efb_load_reserve_fuel, 0);
}

void ApplyEfbPayloadToSim() {
  PayloadRequest payload{};
  // Writes one value per station, so PayloadRequest needs room for all of kStations.
  std::ranges::transform(kStations, payload.begin(), [](const PayloadStation& station) {
    return station.compartment.Quantity() * station.pounds_each;
  });
  RequestPayload(payload);
  efb_dispatch.efb_payload_set_flash.Start(kButtonLit);
}

void CopyAircraftFuelToEfb() {
  load_sheet.left_fuel.Enter(LeftFuelWeight());
  load_sheet.center_fuel.Enter(CenterFuelWeight());
  load_sheet.right_fuel.Enter(RightFuelWeight());
  efb_dispatch.efb_copy_feedback.Start(kButtonLit);
}

void UpdatePayloadFromSim() {
  int number = 0;
  for (const PayloadStation& station : kStations) {
    // Stations are numbered from 1, hence the increment before the read.
    station.compartment.Enter(ReadPayloadStation(++number) / station.pounds_each);
  }
  efb_dispatch.efb_copy_payload_request = false;
  efb_dispatch.efb_copy_feedback.Start(kButtonLit);
}

}  // namespace k40::deck
