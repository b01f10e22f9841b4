// Pumps, crossfeed, jettison and balancing, built on the host's three tanks and its selector for each engine.
// Quantities are in gallons, and rates in gallons a second.
#include <algorithm>
#include <cmath>
#include <optional>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/flaps.h"
#include "fbw/readers.h"
#include "fbw/systems/systems.h"
#include "fbw/thrust/engine_model.h"
#include "interface/engines.h"
#include "interface/fuel_pumps.h"
#include "interface/overhead.h"
#include "platform/key_events.h"

namespace k40::fbw {
namespace {

struct FuelSide {
  NamedVariable centre_pump;
  NamedVariable fuel_flow;
  FuelSelector main_tank;
  double starving_pitch;  // degrees nose up at sea level; the two differ so that the engines do not stop together
};
constexpr PerSide<FuelSide> kFuelSides = {
    {kCentrePumpButtons.left, kEngineFuelFlows.left, FuelSelector::LeftMain, 22.75},
    {kCentrePumpButtons.right, kEngineFuelFlows.right, FuelSelector::RightMain, 22.25},
};
constexpr double kRecoveringPitch = 21.75;
constexpr double kSuctionLossPerFoot = 0.0005;  // degrees
constexpr double kCentreEmptyGallons = 10;

struct Selection {
  FuelSelector tank;
  PerSide<KeyEvent> event;
};
constexpr Selection kSelections[] = {
    {FuelSelector::Centre, {KeyEvent::Feed1Centre, KeyEvent::Feed2Centre}},
    {FuelSelector::RightMain, {KeyEvent::Feed1Right, KeyEvent::Feed2Right}},
    {FuelSelector::LeftMain, {KeyEvent::Feed1Left, KeyEvent::Feed2Left}},
    {FuelSelector::Off, {KeyEvent::Feed1Off, KeyEvent::Feed2Off}},
};

bool IsOn(const NamedVariable& button) { return ReadNamed(button) == 1; }
bool IsCentrePumpOn(Side side) { return IsOn(kFuelSides[side].centre_pump); }
bool IsEitherCentrePumpOn() { return IsCentrePumpOn(Side::Left) || IsCentrePumpOn(Side::Right); }

// Feed, from the pumps that have their pressure: switched on, powered and with fuel to pump.

bool DeliversCentreFuel(Side side) { return ReadNamed(kFuelPumpPressures[side].centre) >= kCentrePumpDelivers; }
bool IsAnyPumpDelivering(Side side) {
  const FuelPumpPressures& pumps = kFuelPumpPressures[side];
  return ReadNamed(pumps.forward) >= kMainPumpDelivers || ReadNamed(pumps.aft) >= kMainPumpDelivers ||
         DeliversCentreFuel(side);
}

FuelSelector PumpedTank(Side side) {
  const bool from_centre = DeliversCentreFuel(side) && ReadFuelTankCenterGallons() > kCentreEmptyGallons;
  return from_centre ? FuelSelector::Centre : kFuelSides[side].main_tank;
}

// After the start no engine starves for 40 s of flight: the pumps come up in the flight's own time.
constexpr SimSeconds kPumpsKnownAfterFlight = 40_sim_s;

// Without pumps an engine sucks from its own tank, which fails with the nose high in thin air.
std::optional<FuelSelector> SuctionTank(Side engine) {
  const double pitch = ReadIndicatedAltitude() * kSuctionLossPerFoot - ReadPitchAttitude();
  if (pitch > kFuelSides[engine].starving_pitch && schedule.flown_since_start > kPumpsKnownAfterFlight)
    return FuelSelector::Off;
  if (pitch < kRecoveringPitch) return kFuelSides[engine].main_tank;
  return std::nullopt;
}

// Nothing: the selector stays as it is.
std::optional<FuelSelector> FeedingTank(Side engine) {
  if (IsAnyPumpDelivering(engine)) return PumpedTank(engine);
  if (!IsOn(kFuelCrossfeedButton)) return SuctionTank(engine);
  if (IsAnyPumpDelivering(Other(engine))) return PumpedTank(Other(engine));
  return std::nullopt;
}

void SelectFeed(Side engine) {
  const auto tank = FeedingTank(engine);
  if (tank == ReadEngineFuelSelector(engine)) return;
  for (const Selection& selection : kSelections) {
    if (selection.tank == tank) SendKeyEvent(selection.event[engine], static_cast<int>(selection.tank));
  }
}

// Transfers

struct Flow {
  double centre = 0;
  double left = 0;
  double right = 0;
};

// A flow into the tanks over `time` of simulated time.
void MoveFuelOver(Flow flow, SimSeconds time) {
  const bool moves = flow.centre != 0 || flow.left != 0 || flow.right != 0;
  if (host_state.host_paused || time <= SimSeconds{} || !moves) return;
  const double seconds = time.value;
  const auto after = [seconds](double gallons, double rate) { return std::max(0.0, gallons + rate * seconds); };
  SetFuelTankGallons(after(ReadFuelTankCenterGallons(), flow.centre), after(ReadFuelTankLeftMainGallons(), flow.left),
                     after(ReadFuelTankRightMainGallons(), flow.right));
}

// A flow that runs while its conditions hold, moved on every frame over the frame's simulated time: it stops where
// they stop holding at every rate, and not up to a cycle of simulated time later.
void MoveFuel(Flow flow) { MoveFuelOver(flow, ThisFrame().Simulated()); }

double LowerMainTank() { return std::min(ReadFuelTankLeftMainGallons(), ReadFuelTankRightMainGallons()); }

void ScavengeCentreTank() {
  constexpr double kRoomInMainBelow = 5200;
  constexpr double kScavengesBelow = 746;
  constexpr double kRate = 0.4;
  const double centre = ReadFuelTankCenterGallons();
  if (LowerMainTank() < kRoomInMainBelow && centre > kRate && centre < kScavengesBelow) {
    MoveFuel({-kRate, kRate / 2, kRate / 2});
  }
}

void Jettison() {
  constexpr double kMainRate = 1.56;
  constexpr double kCentreRate = 4.34;
  const double floor_lb = airframe.variant_code == 8 ? 380000 : 425000;
  if (!IsOn(kFuelArmButton) || !IsOn(kNozzleLeftButton)) return;
  if (ReadHeightOverGroundFeet() <= 100 || ReadTotalWeight() <= floor_lb) return;
  MoveFuel({IsEitherCentrePumpOn() ? -kCentreRate : 0, -kMainRate, -kMainRate});
}

void BurnApuFuel() {
  constexpr double kRunningAboveRpm = 50;
  apu.apu_rpm_sample = ReadNamed(kApuRpm);
  if (apu.apu_rpm_sample > kRunningAboveRpm) MoveFuel({.left = -0.022});
}

// Over each frame's simulated time, so that the transfer stops where the tanks are balanced at every rate: each side
// moves half of what parts them beyond the balance at most.
void BalanceMainTanks(Span frame) {
  constexpr double kLeastGallons = 574;
  constexpr double kBalancedWithin = 10;
  constexpr double kRounding = 1e-6;  // of a transfer that stopped exactly at the balance
  constexpr double kRate = 0.5;
  const double left_excess = ReadFuelTankLeftMainGallons() - ReadFuelTankRightMainGallons();
  const double beyond_balance = std::abs(left_excess) - kBalancedWithin;
  const bool selected = IsOn(kFuelBalanceButton);
  const bool possible = !IsEitherCentrePumpOn() && !IsOn(kFuelArmButton) && LowerMainTank() >= kLeastGallons &&
                        beyond_balance >= -kRounding;
  WriteNamed(kLampFbbFault, selected && !possible);
  if (!selected || !possible || beyond_balance <= kRounding || !frame.Moved()) return;
  const double to_right = std::copysign(std::min(kRate * frame.Simulated().value, beyond_balance / 2), left_excess);
  MoveFuelOver({.left = -to_right, .right = to_right}, 1_sim_s);
}

// Engine start: the host's engines burn far too much at low speeds.

constexpr double kCorrectedBelowN1 = 50;

bool IsStarting(double n1) { return n1 > 10 && n1 < kCorrectedBelowN1; }

// What both engines' corrections depend on, read once for the two.
struct StartConditions {
  double true_airspeed;
  bool second_family;
};

// Pounds an hour; never positive.
double StartFuelFlowCorrection(double n1, const StartConditions& conditions) {
  constexpr double kFadedAtKt = 150;
  if (n1 > kCorrectedBelowN1) return 0;
  const double base = n1 >= 19 ? 100 * (n1 - kCorrectedBelowN1) : -163.16 * n1;
  const double correction = base * std::max(0.0, kFadedAtKt - conditions.true_airspeed) / kFadedAtKt;
  const bool longest = airframe.variant_code == 10;
  if (!conditions.second_family) return std::max(1.5 * correction, longest ? -4100.0 : -3700.0);
  return longest ? std::max(1.45 * correction, -3900.0) : std::max(1.4 * correction, -3700.0);
}

// What was burnt but not shown goes back, to the tank that the pumps feed from, over the frame's simulated time as
// the host burns it, so that no tank rises. An engine turning on its starter, before fuel reaches it, burns nothing.
void ReturnStartFuel(PerSide<double> start_fuel_correction, Span frame) {
  constexpr double kPoundsAnHourPerGallonASecond = 23833;
  const double left = -start_fuel_correction.left / kPoundsAnHourPerGallonASecond;
  const double right = -start_fuel_correction.right / kPoundsAnHourPerGallonASecond;
  const bool centre_feeds = DeliversCentreFuel(Side::Left) || DeliversCentreFuel(Side::Right);
  if (ReadFuelTankCenterGallons() <= 1 || !centre_feeds) {
    return MoveFuelOver({.left = left, .right = right}, frame.Simulated());
  }
  MoveFuelOver(DeliversCentreFuel(Side::Left) ? Flow{.centre = left + right} : Flow{.centre = right, .left = left},
               frame.Simulated());
}

void PublishFuelFlow() {
  const PerSide<double> n1 = {ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)};
  const bool starting = IsStarting(n1.left) || IsStarting(n1.right);
  const StartConditions conditions =
      starting ? StartConditions{ReadTrueAirspeed(), HasSecondEngineFamily()} : StartConditions{};
  PerSide<double> correction;
  for (const Side engine : kSides) {
    const double burnt = ReadEngineFuelFlow(engine);
    if (starting) correction[engine] = std::max(StartFuelFlowCorrection(n1[engine], conditions), -burnt);
    WriteNamed(kFuelSides[engine].fuel_flow, burnt + correction[engine]);
  }
  if (starting) ReturnStartFuel(correction, ThisFrame());
}

}  // namespace

void UpdateFuelSystem() {
  // The tank that feeds each engine is the aircraft's: chosen at real time's moment in the flight, once a second of
  // flight at every rate, and not once a real second.
  if (AtRealTimesMoment(kFeedFuelStep)) {
    for (const Side engine : kSides) SelectFeed(engine);
  }
  ScavengeCentreTank();
  Jettison();
  BurnApuFuel();
  BalanceMainTanks(ThisFrame());
  PublishFuelFlow();
}

}  // namespace k40::fbw
