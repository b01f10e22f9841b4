#pragma once

#include <string_view>
#include <vector>

#include "navdata/records.h"

namespace k40::deck {

// The airport, then the navaids, then the intersections of exactly this identifier; at most 99. Neighbours in a
// database list count as one point.
std::vector<IdentMatch> LookupEfbIdent(std::string_view efb_route_search_text);

}  // namespace k40::deck
