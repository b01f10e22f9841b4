#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "fixture/flight_deck.h"
#include "host/world/earth.h"
#include "host/world/scenery.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr int kRadarRows = 640;
std::vector<std::uint8_t> delivered;

// The storm's rain worked out cell by cell, each with its own sine, as the picture is defined.
std::vector<std::uint8_t> RainCellByCell(const sim::AircraftState& state, int heading, int range_metres) {
  std::vector<std::uint8_t> grid(2 * kRadarRows * kRadarRows);
  const double cells_per_nm = kRadarRows * kMetresPerNm / range_metres;
  const double off_nose =
      sim::TrueBearing(state.motion.position, state.storm.centre) - heading - state.air_data.variation;
  const double cells = sim::DistanceNm(state.motion.position, state.storm.centre) * cells_per_nm;
  const double right = cells * SinDeg(off_nose);
  const double ahead = cells * CosDeg(off_nose);
  const double radius = state.storm.radius_nm * cells_per_nm;
  for (int row = std::max(0, Round(ahead - radius)); row < std::min(kRadarRows, Round(ahead + radius)); ++row) {
    for (int x = std::max(-kRadarRows, Round(right - radius)); x < std::min(kRadarRows, Round(right + radius)); ++x) {
      const double across = (x - right) / radius;
      const double along = (row - ahead) / radius;
      const double out = (across * across + along * along) * (1.25 + 0.25 * std::sin(7 * across + 5 * along * along));
      std::uint8_t& cell = grid[row * 2 * kRadarRows + x + kRadarRows];
      cell = static_cast<std::uint8_t>(std::clamp<double>(state.storm.strength * std::min(1.0, 1.05 - out), cell, 255));
    }
  }
  return grid;
}

// Far from the standing storms, a placed one near and far, large and small, in and partly out of the picture.
TEST_F(FlightDeck, RadarPictureIsTheRainOfEachCell) {
  StartHostOnly();
  constexpr LatLon kOverTheGulf{27.0, -90.0};
  constexpr struct {
    double north_nm, east_nm, radius_nm, strength;
    int heading, range_nm;
  } kCases[] = {
      {6, 1, 4, 255, 0, 10}, {30, -12, 9, 200, 10, 40}, {-90, 70, 25, 131, 150, 160}, {300, 0, 14, 77, 355, 320}};
  for (const auto& storm : kCases) {
    simulator().aircraft.Change([&](sim::AircraftState& state, sim::Scenery&) {
      state.motion.position = kOverTheGulf;
      state.storm = {sim::Travel(sim::Travel(kOverTheGulf, 0, storm.north_nm), 90, storm.east_nm), storm.radius_nm,
                     storm.strength};
    });
    const int range_metres = static_cast<int>(storm.range_nm * kMetresPerNm);
    simulator().storms.Request(storm.heading, range_metres, 0, [](int rows, std::span<const std::uint8_t> cells) {
      EXPECT_EQ(rows, kRadarRows);
      delivered.assign(cells.begin(), cells.end());
    });
    const std::vector<std::uint8_t> expected =
        RainCellByCell(simulator().aircraft.Snapshot(), storm.heading, range_metres);
    EXPECT_GT(std::ranges::count_if(expected, [](std::uint8_t cell) { return cell > 0 && cell < 255; }), 1000);
    EXPECT_TRUE(delivered == expected) << "storm of " << storm.radius_nm << " NM at " << storm.range_nm << " NM range";
  }
}

// Ten airports a few miles apart, more than the ground blends, far from the sample airports.
constexpr char kCluster[] =
    "XA01 A 120 45.00 -100.00\nXA02 B 2400 45.05 -100.02\nXA03 C 30 44.93 -99.95\nXA04 D 900 45.10 -100.10\n"
    "XA05 E 5200 44.80 -100.20\nXA06 F 15 45.20 -99.70\nXA07 G 1300 44.70 -100.40\nXA08 H 700 45.40 -100.30\n"
    "XA09 I 4100 45.55 -99.60\nXA10 J 3300 44.40 -100.90\n";

// The ground worked out with each airport's distance taken on its own: the nearest eight, the one at hand weighing
// most.
double GroundCellByCell(const sim::Scenery& scenery, LatLon place) {
  double sum = 0;
  double weights = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(scenery.nearby_airports().size(), 8); ++i) {
    const sim::Airport& airport = *scenery.nearby_airports()[i];
    const double distance = sim::DistanceNm(place, airport.position);
    const double beyond = std::max(distance - 3, distance * 1e-3) + 1e-6;
    sum += airport.elevation_ft / std::pow(beyond, 4);
    weights += 1 / std::pow(beyond, 4);
  }
  return sum / weights;
}

TEST_F(FlightDeck, TheGroundBlendsTheNearestAirportsAsTheirDistancesSayOneByOne) {
  PutNavdata("apts.txt", FileText("Veltrane/ZXK40/Navdata/apts.txt") + kCluster);
  StartHostOnly();
  constexpr LatLon kCentre{45.01, -100.03};
  const auto centre_on = [this](LatLon centre) {
    simulator().aircraft.Change([&](sim::AircraftState& state, sim::Scenery& scenery) {
      state.motion.position = centre;
      scenery.CentreOn(centre);
    });
  };
  centre_on(kCentre);
  const sim::Scenery& scenery = simulator().aircraft.scenery();
  ASSERT_EQ(scenery.nearby_airports().size(), 10U);
  const LatLon first = scenery.nearby_airports().front()->position;
  std::vector<LatLon> places = {kCentre, first, {44.0, -101.5}, {46.5, -98.0}};
  for (const sim::Airport* airport : scenery.nearby_airports()) {
    for (const double nm : {0.0, 1e-7, 1e-4, 0.02, 2.99, 3.0, 3.01, 4.0, 10.0, 60.0}) {
      for (const double bearing : {0.0, 137.0, 290.0}) places.push_back(sim::Travel(airport->position, bearing, nm));
    }
  }
  for (const LatLon place : places) {
    const sim::Scenery::Ground ground = scenery.GroundAt(sim::SpherePoint(place));
    EXPECT_NEAR(ground.feet, GroundCellByCell(scenery, place), 1e-6) << place.lat << " " << place.lon;
    ASSERT_TRUE(ground.nearest_airport_nm);
    EXPECT_NEAR(*ground.nearest_airport_nm, sim::DistanceNm(place, first), 1e-9) << place.lat << " " << place.lon;
  }

  // Nothing within radio range: sea level, and no airport to level the mountains.
  centre_on({10, 10});
  const sim::Scenery::Ground at_sea = scenery.GroundAt(sim::SpherePoint({10, 10}));
  EXPECT_EQ(at_sea.feet, 0);
  EXPECT_FALSE(at_sea.nearest_airport_nm);
}

// From one place to itself, a few metres, a few miles and across oceans.
// The ground is made from the airports' elevations, so an elevation that no place on earth has would wreck it.
TEST_F(FlightDeck, AnAirportHigherOrLowerThanTheEarthIsNoAirport) {
  std::string airports;
  for (const char* elevation : {"1e12", "1e100", "-2000", "30000", "nan", "abc", "-1300", "29000"}) {
    airports += Format("Z%s X %s 47.5 -122.3 16_9000_47.6_-122.3_160\n", elevation, elevation);
  }
  PutNavdata("apts.txt", FileText("Veltrane/ZXK40/Navdata/apts.txt") + airports);
  StartHostOnly();
  const sim::Scenery& scenery = simulator().aircraft.scenery();
  for (const char* refused : {"Z1e12", "Z1e100", "Z-2000", "Z30000", "Znan", "Zabc"}) {
    EXPECT_FALSE(scenery.FindAirport(refused)) << refused;
  }
  ASSERT_TRUE(scenery.FindAirport("Z-1300"));
  EXPECT_EQ(scenery.FindAirport("Z29000")->elevation_ft, 29000);
}

TEST(Earth, TheChordBetweenTwoPlacesGivesTheirDistance) {
  constexpr struct {
    LatLon from, to;
  } kCases[] = {{{47.45, -122.31}, {47.45, -122.31}}, {{47.45, -122.31}, {47.45001, -122.31002}},
                {{47.45, -122.31}, {47.9, -122.9}},   {{-33.9, 151.2}, {51.5, -0.45}},
                {{0, 179.9}, {0.5, -179.8}},          {{89.99, 10}, {89.99, -170}}};
  for (const auto& [from, to] : kCases) {
    const double nm = sim::DistanceNm(from, to);
    EXPECT_NEAR(sim::DistanceNm(sim::SpherePoint(from), sim::SpherePoint(to)), nm, 1e-9 * std::max(1.0, nm));
  }
}

// Short and long, on every side of a place, wherever it is: each distance is the chord's arc to its last bits, as an
// arc sine of greater precision gives it from the same points.
TEST(Earth, AChordsDistanceIsItsArcToTheLastBits) {
  constexpr long double kNmPerRadian = 10800 / 3.14159265358979323846264338327950288L;
  for (const LatLon from : {LatLon{47.45, -122.31}, LatLon{0.1, 179.95}, LatLon{-33.9, 151.2}, LatLon{89.9, 10}}) {
    for (double bearing = 0; bearing < 360; bearing += 29) {
      for (double nm = 1e-6; nm < 3000; nm *= 1.3) {
        const sim::SpherePoint a(from);
        const sim::SpherePoint b(sim::Travel(from, bearing, nm));
        const long double x = static_cast<long double>(a.x) - b.x;
        const long double y = static_cast<long double>(a.y) - b.y;
        const long double z = static_cast<long double>(a.z) - b.z;
        const long double arc = 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2);
        const double expected = static_cast<double>(arc * kNmPerRadian);
        EXPECT_NEAR(sim::DistanceNm(a, b), expected, 1e-15 * expected) << from.lat << " " << bearing << " " << nm;
      }
    }
  }
}

}  // namespace
}  // namespace k40
