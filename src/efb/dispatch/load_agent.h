#pragma once

#include <string>

#include "support/files.h"

// The load agent proposes a payload from passenger statistics, and fuel from the route's predictions.
namespace k40::deck {

struct LoadAgent {
  double pax_load_factor = 0;     // percent of the seats
  double pax_cargo_estimate = 0;  // lb; may be negative
  std::string plf_source_carrier;
  std::string plf_source_region;
  int efb_reserve_minutes = 45;
  double efb_load_reserve_fuel = 0;            // lb, until SET FUEL TANKS hands it to the flight management computer
  FileFault pax_data_fault = FileFault::None;  // why the statistics could not be read, which the page shows
};

inline constexpr char kPaxDataName[] = "ZXK40_Pax_Data.csv";
inline LoadAgent load_agent;

// Reads the statistics for this flight, today, and makes the proposal. Statistics that are there but cannot be read
// whole change nothing.
void LoadPassengerLoadFactor(const std::string& origin, const std::string& destination);

// LOAD: puts the proposed payload and, with a predicted route, the block fuel on the load sheet.
void ComputeZeroFuelWeight();

}  // namespace k40::deck
