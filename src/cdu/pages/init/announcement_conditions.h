#pragma once

#include <string>

#include "navdata/records.h"

// What ANNOUNCEMENT STATUS tells the crew. The sequencers make their own tests.

namespace k40::deck {

// What the present step waits for; empty when it waits for nothing.
std::string CrewCalloutCondition();
std::string CabinAnnouncementCondition();

// From the aircraft to the threshold.
double NmToRunway(const RunwayRecord& runway);

}  // namespace k40::deck
