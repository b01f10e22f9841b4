/*
 * Checks on a running flight deck that an edited plan hands its fuel to the tanks and its cruise
 * altitude to the altitude selector, each when its configuration switch is on and a request is
 * pending.
 */
#include "common/config.h"
#include "fixture/flight_deck.h"
#include "route/modification.h"
#include "route/state.h"

namespace k40::deck {
namespace {

TEST_F(FlightDeck, AStandingAircraftIsGivenThePlansFuelAndAltitude) {
  Start();
  config.LoadFuelonFlightPlanLoad = true;
  config.SetMCPCruiseAltonFlightPlanLoad = true;
  const double main_tank_lb = 5737 * 6.7;
  const struct {
    double plan_lb;
    double each_main_lb;
    double center_lb;
  } cases[] = {{100000, main_tank_lb, 100000 - 2 * main_tank_lb}, {40000, 20000, 0}, {50, 15 * 6.7, 0}};
  for (const auto& c : cases) {
    loaded_plan = {.plan_fuel = c.plan_lb, .plan_fuel_load_request = true};
    route.fms_fpln_active = RouteState::None;
    OnFlightPlanEdited();
    Frames(2);
    EXPECT_NEAR(Get("sim.fuel_left"), c.each_main_lb, 10);
    EXPECT_NEAR(Get("sim.fuel_right"), c.each_main_lb, 10);
    EXPECT_NEAR(Get("sim.fuel_center"), c.center_lb, 10);
  }

  Forget();
  pending_entries.plan_cruise_alt = 35000;
  loaded_plan.mcp_alt_set_request = true;
  OnFlightPlanEdited();
  // The first call uses up the request, so the second must not turn the dial again.
  OnFlightPlanEdited();
  EXPECT_EQ(Sent(KeyEvent::DialAltitude), std::vector{35000});
}

}  // namespace
}  // namespace k40::deck
