#pragma once

// The rows of the DEPARTURES and ARRIVALS pages. They are built into the records of the FMC's origin and
// destination, the approach rows into `selection`. An argument of kNotSelected filters nothing.

#include <string>

namespace k40::deck {

void BuildDepartureRunwayList(const std::string& sid);
void BuildSidList(const std::string& runway, const std::string& transition);
void BuildSidTransitionList(const std::string& sid, const std::string& runway);

// A single runway is chosen as fms_appr_rwy at once.
void BuildArrivalRunwayList(const std::string& star);
void BuildStarList(const std::string& runway, const std::string& transition);
void BuildStarTransitionList(const std::string& star, const std::string& runway);

// The approaches to the runways of the chosen STAR; fms_appr_row follows the chosen one.
void BuildArrivalApproachList();
void BuildApproachPairs(const std::string& runway);
void BuildApproachTransitionList();

}  // namespace k40::deck
