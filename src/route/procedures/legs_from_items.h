#pragma once

// What the departure, arrival and approach insertions share.

#include <string>

#include "route/leg.h"
#include "route/procedures/chart_item.h"

namespace k40::deck {

// A leg without restrictions.
RouteLeg LegFromItem(const ChartItem& item, const char* via_type);

// Restricts the leg if the text is a window: "0500007000B" is from 5000 up to 7000 feet.
bool ApplyAltitudeWindow(const std::string& text, RouteLeg& leg);

// Restricts the leg to "5000", "5000+" or "5000-". The sign counts from character `first_sign` on.
void ApplyAltitude(const std::string& text, size_t first_sign, RouteLeg& leg);

// The destination at the threshold of the chosen runway, without altitudes.
RouteLeg DestinationLeg();

// Makes one leg of two neighbours at the same fix. It is tagged "SIDSTAR" if the earlier had `shared_tag`.
void MergeRepeatedFixes(const char* shared_tag);

// Has the modification's first segment show the legs that now lie around the active one.
void RefreshModifiedSegment();

}  // namespace k40::deck
