#pragma once

// How the aircraft climbs, cruises and descends. Each lookup takes the nearest table entry, without interpolation.
namespace k40::deck {

struct ProfilePoint {
  double true_airspeed = 0;  // kt
  double rate = 0;           // of climb or of descent, ft/min
  double fuel_flow = 0;      // both engines, lb/h
  int row = 0;               // in its table, from 1
};

ProfilePoint ClimbProfileLookup(double weight_lb, double altitude_ft);
ProfilePoint CruiseProfileLookup(double weight_lb, double altitude_ft);
ProfilePoint DescentProfileLookup(double altitude_ft);

// All zero for a row that the table lacks.
ProfilePoint DescentProfileRow(int row);

// The highest level that the aircraft reaches at any weight, ft.
inline constexpr double kAltitudeCapabilityFt = 43100;

}  // namespace k40::deck
