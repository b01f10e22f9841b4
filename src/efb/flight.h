#pragma once

#include <string>

namespace k40::deck {

// The route's airports: the executed ones, else those still pending on the CDU. Empty for none.
std::string EfbRouteOrigin();
std::string EfbRouteDestination();
bool EfbHasRoute();

// INITIALIZE FLIGHT fills the chart airports and the performance pages from the route; once both chart airports are
// set, the same button is CLOSE FLIGHT and forgets them.
bool IsEfbFlightOpen();
void InitializeEfbFlight();

// The takeoff page's wind, temperature, QNH, weight and CG from the aircraft's sensors and the CDU.
void SenseEfbTakeoffConditions();

// The sensed wind's; north reads 360.
double MagneticWindDirection();

// The airport, also for the charts, and the route's runway. The takeoff page gets flaps and conditions as well.
void CopyRouteToEfbTakeoff(const std::string& origin);
void CopyRouteToEfbLanding(const std::string& destination);

// Choose a runway of the page's loaded airport, with its course and, for landing, its length.
void SetEfbTakeoffRunway(const std::string& designator);
void SetEfbLandingRunway(const std::string& designator);

}  // namespace k40::deck
