#include <algorithm>

#include "controls/state.h"
#include "controls/systems/aircraft/aircraft.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/state.h"
#include "fmc/fuel.h"

namespace k40::deck {
namespace {

constexpr int kLowSystemPsi = 3000;
constexpr int kLowControlsPsi = 2000;
constexpr double kPumpCoolingFuelLb = 4800;  // the wing's fuel cools the hydraulic fluid
constexpr int kLowFuelPressure = 10;
constexpr double kHotBrake = 5.0;

SynopticStatus StatusOf(bool abnormal) { return abnormal ? SynopticStatus::Abnormal : SynopticStatus::Normal; }

bool OnEitherSide(bool (*holds)(Side)) { return holds(Side::Left) || holds(Side::Right); }

int LowestSystemPressure() {
  return std::min({hydraulics.sys_press.left, hydraulics.hydr_c_sys_press, hydraulics.sys_press.right});
}

bool HasDisconnectedDrive(Side side) { return std::ranges::any_of(electrical.gen[side], &Generator::drvdisc_button); }

bool PumpsRunUncooled(Side side) {
  const bool running = hydraulics.edp[side].on || hydraulics.demand[side].on || hydraulics.center_demand[side].on;
  return running && (side == Side::Left ? LeftFuelWeight() : RightFuelWeight()) < kPumpCoolingFuelLb;
}

bool HasFailingFuelPump(Side side) {
  const auto fails = [](const FuelPump& pump, bool commanded) { return commanded && pump.press < kLowFuelPressure; };
  const FuelPump& forward = fuel_system.fwd_pump[side];
  const FuelPump& aft = fuel_system.aft_pump[side];
  const FuelPump& centre = fuel_system.center_pump[side];
  const bool feeds_apu = side == Side::Left && apu.apu_switch == ApuSwitch::On && electrical.ac_pwr;
  return fails(forward, forward.button) || fails(aft, aft.button || feeds_apu) || fails(centre, centre.button);
}

bool LacksSurfacePosition(Side side) {
  return flight_controls.aileron[side] == kNoSurfacePosition || flight_controls.flaperon[side] == kNoSurfacePosition ||
         flight_controls.elevator[side] == kNoSurfacePosition;
}

bool AreFlightControlsDegraded() {
  const bool unseen =
      OnEitherSide(LacksSurfacePosition) || std::ranges::count(flight_controls.spoiler, kNoSurfacePosition) > 0;
  const bool unpowered =
      LowestSystemPressure() < kLowControlsPsi || !electrical.gen.left[1].pwr || !electrical.gen.right[1].pwr;
  const bool unguided = flight_controls.pfc_switch == PfcSwitch::Disconnected || !IsAnyIrsAligned();
  const bool stabiliser_cut_out = flight_controls.stab_norm.left == 1 && !IsEicasPosted("STABILIZER L2");
  return unseen || unpowered || unguided || stabiliser_cut_out;
}

}  // namespace

void UpdateSynopticStatus() {
  synoptic_status = {
      .elec_tab_colour = StatusOf(electrical.power_level < kMainBusPower || OnEitherSide(HasDisconnectedDrive)),
      .hyd_tab_colour = StatusOf(LowestSystemPressure() < kLowSystemPsi || OnEitherSide(PumpsRunUncooled)),
      .fuel_tab_colour = StatusOf(OnEitherSide(HasFailingFuelPump)),
      .door_tab_colour = StatusOf(crew_alerts.open_door_count > 0),
      .gear_tab_colour = StatusOf(std::ranges::max(landing_gear.brake_temps) >= kHotBrake),
      .fctl_tab_colour = StatusOf(AreFlightControlsDegraded()),
  };
}

}  // namespace k40::deck
