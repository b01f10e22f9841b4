#pragma once

namespace k40::deck {

// Gives the zero-fuel weight its first value and loads the airport analysis. Call it once the configuration is read.
void InitPerformanceTables();

// Flap manoeuvring speeds in knots at one gross weight.
struct FlapSpeedRow {
  double gross_weight = 0;  // lb
  int speed_up = 0;
  int speed_1 = 0;
  int speed_5 = 0;
  int speed_15 = 0;
  int speed_20 = 0;
  int speed_25 = 0;
  int speed_30 = 0;
};

// The row in use (flap_speed_row).
const FlapSpeedRow& FlapSpeeds();

// Chooses the row again each time the aircraft has become 1000 lb lighter or heavier.
void SelectPerformanceRowByWeight();

}  // namespace k40::deck
