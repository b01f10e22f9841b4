#pragma once

#include <string>

#include "displays/units/checklists/state.h"
#include "navdata/records.h"

// What ANNOUNCEMENT STATUS tells the crew, and the tests that it shares with the sequencers (controls/sounds).

namespace k40::deck {

// What the present step waits for; empty when it waits for nothing.
std::string CrewCalloutCondition();
std::string CabinAnnouncementCondition();

bool IsEntryDoorOpen();
bool IsServiceDoorOpen();
bool IsAnyEngineTurning();
bool AreEnginesStarted();
bool HasOpenItem(ChecklistPage page, int items);

inline constexpr double kLinedUpNm = 0.032916;  // 200 ft
inline constexpr double kNearRunwayNm = 0.28;   // 1700 ft

// From the aircraft to the threshold.
double NmToRunway(const RunwayRecord& runway);

}  // namespace k40::deck
