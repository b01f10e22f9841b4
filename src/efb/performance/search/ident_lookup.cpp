/*
 * Collects the database points that bear one identifier into a single list, with a kind for each.
 * The order of the calls to add sets the order of the result and, once it is full, what is left
 * out.
 */
#include "efb/performance/search/ident_lookup.h"

#include "navdata/database.h"

namespace k40::deck {
namespace {

constexpr size_t kMostMatches = 99;

PointRefs DistinctPoints(const PointList& list, std::string_view ident) {
  PointRefs points = list.WithIdent(ident);
  // Looks at the record just before a point in the list itself, not in the matches: of the idents
  // ABC, ABC, XYZ, ABC the first and the last stay. The first record has none before it.
  std::erase_if(points, [&](const NavFix* point) { return point != &list[0] && (point - 1)->ident == ident; });
  return points;
}

}  // namespace

std::vector<IdentMatch> LookupEfbIdent(std::string_view efb_route_search_text) {
  std::vector<IdentMatch> ident_matches;
  const auto add = [&](const NavFix& point, const char* kind) {
    if (ident_matches.size() < kMostMatches) ident_matches.push_back({point.ident, point.name, kind});
  };
  if (const NavFix* airport = navdata.airport_list.Find(efb_route_search_text)) add(*airport, "APT");
  for (const NavFix* navaid : DistinctPoints(navdata.navaid_list, efb_route_search_text)) {
    add(*navaid, navaid->kind == "V" ? "VOR" : "NDB");
  }
  for (const NavFix* fix : DistinctPoints(navdata.intersection_list, efb_route_search_text)) add(*fix, "INT");
  return ident_matches;
}

}  // namespace k40::deck
