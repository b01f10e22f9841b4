/*
 * Turns tank levels into pounds and adds them up by side, centre and aircraft; the computer's fuel
 * and the gross weight build on the tank total. No weight is kept between calls, so each one reads
 * the tanks again. The one value written is the entered reserve, on the way through
 * TotalFuelWeight.
 */
#include "fmc/fuel.h"

#include <algorithm>
#include <array>

#include "cdu/performance_state.h"
#include "fmc/state.h"
#include "platform/aircraft.h"

namespace k40::deck {
namespace {

struct Tank {
  Token level;     // fraction of the capacity times kFullLevel
  Token capacity;  // US gallons
};

constexpr double kFullLevel = 8388608;

constexpr Tank kCenterTank = {Token::CentreFill, Token::CentreSize};

// The main tank comes first.
constexpr PerSide<std::array<Tank, 3>> kSideTanks = {
    {{{Token::LeftMainFill, Token::LeftMainSize},
      {Token::LeftExtraFill1, Token::LeftExtraSize1},
      {Token::LeftExtraFill2, Token::LeftExtraSize2}}},
    {{{Token::RightMainFill, Token::RightMainSize},
      {Token::RightExtraFill1, Token::RightExtraSize1},
      {Token::RightExtraFill2, Token::RightExtraSize2}}},
};

double TankWeight(const Tank& tank) {
  // Level 4194304 in a 1000-gallon tank at 6.7 lb per gallon gives 0.5 * 1000 * 6.7 = 3350 lb.
  return ReadToken(tank.level) / kFullLevel * ReadToken(tank.capacity) * ReadToken(Token::FuelDensity);
}

double SideFuelWeight(Side side) {
  double weight = 0;
  for (const Tank& tank : kSideTanks[side]) weight += TankWeight(tank);
  return weight;
}

}  // namespace

double TotalFuelWeight() {
  const double total = CenterFuelWeight() + LeftFuelWeight() + RightFuelWeight();
  // The limit is the tanks' sum without the PERF INIT correction. FmcFuelWeight and
  // PresentGrossWeight lower the reserve too, as they come through here.
  perf.resv_fuel = std::min(perf.resv_fuel, total);
  return total;
}

double LeftFuelWeight() { return SideFuelWeight(Side::Left); }

double RightFuelWeight() { return SideFuelWeight(Side::Right); }

double CenterFuelWeight() { return TankWeight(kCenterTank); }

double MainTankWeight(Side side) { return TankWeight(kSideTanks[side].front()); }

double FmcFuelWeight() { return TotalFuelWeight() + perf_init.fuel_weight_offset; }

double PresentGrossWeight() { return FmcFuelWeight() + flight.zero_fuel_weight; }

}  // namespace k40::deck
