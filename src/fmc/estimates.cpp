#include "fmc/estimates.h"

#include <algorithm>

#include "fmc/fuel.h"
#include "fmc/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {

std::string Eta::Text() const { return Format("%02d%02dZ", hour, minute); }

Eta EtaAtDistance(double distance_nm, double speed_kt) {
  constexpr int kTenthsPerDay = 24 * 60 * 10;
  const double minutes_to_go = speed_kt > 0 ? std::max(distance_nm, 0.0) * 60 / speed_kt : 0;
  const double minutes = sim_clock.zulu_hour * 60 + sim_clock.zulu_minute + minutes_to_go;
  const int tenths = Truncate(minutes * 10) % kTenthsPerDay;
  return {.hour = tenths / 600, .minute = tenths / 10 % 60, .tenths = tenths % 10};
}

double FuelAtDistance(double distance_nm) {
  const double climb_ends = std::min(vnav.toc ? 0 : progress.dist_to_toc, distance_nm);
  const double cruise_ends = std::clamp(vnav.tod ? 0 : progress.dist_to_tod, climb_ends, distance_nm);
  const double burn = predictions.clb_burn_per_nm * climb_ends +
                      predictions.crz_burn_per_nm * (cruise_ends - climb_ends) +
                      predictions.des_burn_per_nm * (distance_nm - cruise_ends);
  return std::max(FmcFuelWeight() - burn * (1 + perf.cost_index_fuel_factor), 0.0);
}

}  // namespace k40::deck
