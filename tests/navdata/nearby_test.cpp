/*
 * Checks searches around a position: the point list itself, the nearest airports and VORs, the
 * alternates and the airport search. The tests write the shared globals such as navdata, flight
 * and route directly, call a refresh or build function, and read the outcome back from nearest,
 * alternates and nearby. Most points lie on the zero meridian, so a latitude in NM is also the
 * distance from 0 N 0 E. The scattered points instead compare the list with a brute-force scan.
 */
#include <algorithm>
#include <random>
#include <span>

#include "common/flight_data.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "navdata_test.h"
#include "route/state.h"

namespace k40::deck {
namespace {

NavFix AirportAt(const char* ident, double north_nm, double runway_ft = 9000) {
  return {.ident = ident, .pos = AtNm(north_nm, 0), .kind = "APT", .longest_runway_ft = runway_ft};
}

// The element at index 0 is left out, as the alternates count from slot 1.
std::string AlternateIdents() {
  return Joined(std::span(alternates.alternate_list).subspan(1), &AlternateEntry::ident);
}

PointList ScatteredPoints() {
  // The fixed seed repeats the same points on each run. Of 4000 points with idents modulo 1500,
  // "0" to "999" occur three times and "1000" to "1499" twice, so the ident checks below cover
  // three, two and no matches.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> share(-1, 1);
  std::vector<NavFix> points;
  for (int index = 0; index < 4000; ++index) {
    const LatLon pos{90 * share(random), 180 * share(random)};
    points.push_back({.ident = std::to_string(index % 1500), .pos = pos, .longest_runway_ft = 9000});
  }
  // The two points at 180 and -180 are one place under two longitudes, and latitude 100 is out of
  // range but must still be found wherever the scan finds it.
  for (const LatLon pos : {LatLon{90, 0}, {-90, 0}, {10, 180}, {10, -180}, {100, 20}}) points.push_back({.pos = pos});
  return PointList(points);
}

TEST(PointList, AnswersAsAPlainScanDoesAlsoAtThePolesAndTheDateLine) {
  const PointList list = ScatteredPoints();
  const auto scan = [&](auto wanted) {
    PointRefs found;
    for (const PointRef point : list) {
      if (wanted(*point)) found.push_back(point);
    }
    return found;
  };
  for (const LatLon centre : {LatLon{47, -122}, {90, 0}, {-89.9, 50}, {10, 180}, {-40, -179.9}, {80, -160}}) {
    const auto distance = [&](const NavFixView& point) { return DistanceNm(centre, point.pos); };
    // A radius equal to the distance of a point must include it, and one 0.001 less must not,
    // which pins the comparison as "not farther than".
    const double on_a_point = distance(*list[7]);
    for (const double radius : {0.0, 200.0, 1700.0, 20000.0, on_a_point, on_a_point - 0.001}) {
      EXPECT_EQ(list.Within(centre, radius), scan([&](const NavFixView& point) { return distance(point) <= radius; }));
    }
    // min_element keeps the first of several equally near points, so Nearest has to settle a tie
    // in favour of the earliest in the list.
    EXPECT_EQ(list.Nearest(centre),
              *std::ranges::min_element(list, {}, [&](PointRef point) { return distance(*point); }));
  }
  for (const char* ident : {"7", "1499", "1500"}) {
    EXPECT_EQ(list.WithIdent(ident), scan([&](const NavFixView& point) { return point.ident == ident; }));
  }
  EXPECT_EQ(PointList().Nearest({}), nullptr);
}

TEST(Nearest, TheAirportTableAndAlternatesKeepUpWithAFlight) {
  navdata.airport_list = ScatteredPoints();
  // Each step moves 0.7 degrees, or 42 NM, up a meridian beside the date line, so results kept
  // from the step before go stale and points across the line come into play.
  for (double lat = 60; lat < 89; lat += 0.7) {
    flight.plane_pos = {lat, 179};
    RefreshNearbyNavaidLists();
    std::vector<double> all;
    for (const PointRef airport : navdata.airport_list) all.push_back(DistanceNm(flight.plane_pos, airport->pos));
    std::ranges::sort(all);
    for (int slot = 1; slot <= 5; ++slot) ASSERT_EQ(nearest.nearest_airport_table[slot].distance, all[slot - 1]) << lat;
  }
}

TEST(Alternates, AreTheNearestLongRunwaysOffTheRouteAndPassOverTheCrewsOwn) {
  // The limits are straddled: 4799 ft is too short and 4800 ft is enough. DEST is nearer than NEAR
  // but is the destination, so it goes to the map's airports with SHRT.
  navdata.airport_list =
      PointList({AirportAt("FAR", 900), AirportAt("DEST", 5), AirportAt("MID", 30), AirportAt("SHRT", 8, 4799),
                 AirportAt("CREW", 500), AirportAt("NEAR", 10, 4800), AirportAt("OUT", 1701)});
  route.route_destination = "DEST";
  EXPECT_FALSE(EnterAlternate(2, "NONE"));
  // The crew's choice holds slot 2 in both lists below, whatever lies nearer.
  EXPECT_TRUE(EnterAlternate(2, "CREW"));
  CollectMapAirports({});
  EXPECT_EQ(AlternateIdents(), "NEAR CREW MID FAR");
  EXPECT_EQ(Joined(nearby.map_airports.points, &NavFix::ident), "DEST SHRT");

  RefreshAlternateList();
  RefreshAlternateList();
  EXPECT_EQ(Joined(std::span(alternates.altn_list_rows).subspan(1), &AlternateEntry::ident), "DEST SHRT");

  flight.plane_pos = AtNm(1700, 0);
  BuildAlternateList();
  EXPECT_EQ(AlternateIdents(), "OUT CREW NEAR MID");
}

TEST(Nearest, TunesTheTwoNearestVorsAhead) {
  const auto navaid = [](const char* ident, double north_nm, const char* kind) {
    return NavFix{.ident = ident, .pos = AtNm(north_nm, 0), .kind = kind};
  };
  navdata.navaid_list = PointList({navaid("N40", 40, "V"), navaid("S10", -10, "V"), navaid("NDB", 5, "N"),
                                   navaid("N20", 20, "V"), navaid("N321", 321, "V")});
  CollectNearbyVors();
  UpdateNearestVorTable();
  // The leading blank is the empty slot 0. NDB is nearest but of another kind, and N321 does not
  // make the table.
  EXPECT_EQ(Joined(nearest.nearest_vor_table, &NavFix::ident), " S10 N20 N40");
  const auto tuned = [](VorSearch search) {
    VorForActiveLeg(search);
    return std::pair(nearest.autotune_vor1_slot, nearest.autotune_vor2_slot);
  };
  EXPECT_EQ(tuned(VorSearch::AlongHeading), std::pair(0, 0)) << "no active leg";
  route.active_route_legs.emplace_back().pos = AtNm(-50, 0);
  route.stpos = 1;
  // The numbers are slots of the table above: 2 and 3 are N20 and N40. With the leg's end 50 NM
  // south, the search along the leg puts S10, slot 1, first.
  EXPECT_EQ(tuned(VorSearch::AlongHeading), std::pair(2, 3));
  EXPECT_EQ(tuned(VorSearch::AlongActiveLeg), std::pair(1, 3));
}

TEST(Nearest, ASearchListsTheFirstFiveAirportsByIdentOrName) {
  navdata.airport_list = PointList({{"KSEA"}, {"KPDX"}, {"KBFI", "SEATTLE"}, {"SEA1"}, {"SEA2"}, {"SEA3"}, {"SEA4"}});
  SearchAirports("SEA");
  // KBFI matches through its name alone. Matches stay in list order, and SEA4 would be the sixth.
  EXPECT_EQ(Joined(nearest.airport_matches, &NavFix::ident), "KSEA KBFI SEA1 SEA2 SEA3");
}

}  // namespace
}  // namespace k40::deck
