#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "cdu/keypad.h"
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/vsd/terrain_state.h"
#include "fixture/flight_deck.h"
#include "navdata/geodesy.h"
#include "platform/host.h"
#include "platform/terrain.h"
#include "route/modification.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// Among the made-up mountains south of Seattle, so that the ground varies from sample to sample.
constexpr LatLon kOverTheCascades{46.95, -122.30};

// Where the great circle from `from` along `course` is after `distance_nm`, worked on the globe's unit vectors: the
// place's own turned towards the course's mix of its north and its east.
LatLon AlongGreatCircle(LatLon from, double course, double distance_nm) {
  struct Vector {
    double x, y, z;
  };
  const double lat = Radians(from.lat);
  const double lon = Radians(from.lon);
  const double arc = Radians(distance_nm / 60);
  const Vector place{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  const Vector north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
  const Vector east{-std::sin(lon), std::cos(lon), 0};
  const double ahead = std::sin(arc) * std::cos(Radians(course));
  const double aside = std::sin(arc) * std::sin(Radians(course));
  const Vector to{std::cos(arc) * place.x + ahead * north.x + aside * east.x,
                  std::cos(arc) * place.y + ahead * north.y + aside * east.y,
                  std::cos(arc) * place.z + ahead * north.z + aside * east.z};
  return {Degrees(std::atan2(to.z, std::hypot(to.x, to.y))), Degrees(std::atan2(to.y, to.x))};
}

// Within a tenth of a millimetre or so, with the longitude from -180 to below 180.
testing::AssertionResult IsAtPlace(LatLon seen, LatLon wanted) {
  constexpr double kWithinDegrees = 1e-9;
  const double north = seen.lat - wanted.lat;
  const double east = Wrap180(seen.lon - wanted.lon) * std::cos(Radians(wanted.lat));
  if (std::abs(north) <= kWithinDegrees && std::abs(east) <= kWithinDegrees && seen.lon >= -180 && seen.lon < 180) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "at " << seen.lat << ", " << seen.lon << " for " << wanted.lat << ", "
                                     << wanted.lon;
}

class TerrainSamples : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    PutInFlight(kOverTheCascades, 12000, 20, 250);
    Wait(1);
  }

  // Each of the grid's samples lies at its offset's bearing and distance from the grid's origin, where the host
  // has the ground that it holds.
  static void ExpectWhereTheGridSays(const TerrainGrid& grid) {
    ASSERT_EQ(grid.points.size(), static_cast<std::size_t>(TerrainGrid::kSampleCount));
    for (int index = 0; index < TerrainGrid::kSampleCount; ++index) {
      const Point offset = grid.OffsetOf(index);
      const ProfileSample& sample = grid.points[index];
      ASSERT_TRUE(
          IsAtPlace(sample.pos, AlongGreatCircle(grid.origin, grid.course + Degrees(std::atan2(offset.x, offset.y)),
                                                 std::hypot(offset.x, offset.y))))
          << index;
      ASSERT_EQ(sample.terralt, GetTerrainElevation(sample.pos)) << index;
    }
  }

  // From the origin on, each stretch of the route starts at the waypoint before it and has a sample every quarter of a
  // mile, the last less than half a mile short of its waypoint, whose leg number it bears.
  static void ExpectAlongTheRoute() {
    const RouteLegs& legs = route.active_route_legs;
    const std::vector<ProfileSample>& samples = vsd_route_terrain;
    std::size_t next = 0;
    LatLon from = legs.front().pos;
    for (int leg = 1; leg < Count(legs); ++leg) {
      if (!legs[leg].HasPosition()) continue;
      ASSERT_LT(next, samples.size()) << leg;
      EXPECT_LT(DistanceNm(samples[next].pos, from), 1e-6) << leg;
      const std::size_t first = next;
      for (; next < samples.size() && samples[next].leg == leg; ++next) {
        if (next > first) {
          EXPECT_NEAR(DistanceNm(samples[next - 1].pos, samples[next].pos), 0.25, 1e-6) << next;
        }
        EXPECT_EQ(samples[next].terralt, GetTerrainElevation(samples[next].pos)) << next;
      }
      ASSERT_GT(next, first) << "no samples lead to leg " << leg;
      EXPECT_LT(DistanceNm(samples[next - 1].pos, legs[leg].pos), 0.5) << leg;
      from = legs[leg].pos;
    }
    EXPECT_EQ(next, samples.size());
  }
};

TEST_F(TerrainSamples, AGridIsCompleteWhereTheAircraftWasWhenItStarted) {
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Glareshield;  // the mini map's grid too
  ASSERT_TRUE(WaitUntil(
      [] {
        return nd_terrain_points[Side::Capt].origin == flight.plane_pos &&
               minimap_terrain_points.origin == flight.plane_pos;
      },
      7));
  for (const TerrainGrid* grid : {&nd_terrain_points[Side::Capt], &minimap_terrain_points}) {
    EXPECT_EQ(grid->course, flight.true_track);
    ExpectWhereTheGridSays(*grid);
  }
  EXPECT_EQ(minimap_terrain_points.extent_nm, 20);

  // After a turn the next grid is sampled into the storage of the one before it, and holds nothing of that.
  Set("sim.true_heading", 70);
  ASSERT_TRUE(WaitUntil([&] { return std::abs(nd_terrain_points[Side::Capt].course - 70) < 5; }, 7));
  ExpectWhereTheGridSays(nd_terrain_points[Side::Capt]);
}

// The grids reach across the date line, and past the pole, as far ahead and aside as anywhere else.
TEST_F(TerrainSamples, AGridLiesOnGreatCirclesAcrossTheDateLineAndPastThePole) {
  const struct {
    LatLon place;
    double true_heading;
  } kCases[] = {{{51.2, 179.6}, 80}, {{-62, -179.8}, 250}, {{89.1, 40}, 0}};
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Glareshield;
  ASSERT_TRUE(WaitUntil([&] { return Set("ZX_MCP_L_RANGE_Knob", 7), efis[Side::Capt].rng_nm == 80; }, 5));  // NM
  for (const auto& [place, true_heading] : kCases) {
    PutInFlight(place, 35000, true_heading, 280);
    ASSERT_TRUE(WaitUntil(
        [&] {
          return DistanceNm(nd_terrain_points[Side::Capt].origin, place) < 3 &&
                 DistanceNm(minimap_terrain_points.origin, place) < 3;
        },
        10))
        << place.lat;
    ExpectWhereTheGridSays(nd_terrain_points[Side::Capt]);
    ExpectWhereTheGridSays(minimap_terrain_points);
  }
}

using Samples = std::vector<ProfileSample>;

// The host's ground, noting each place that it is asked for and on which tick.
class AskedPlaces final : public Terrain {
 public:
  explicit AskedPlaces(Terrain& ground) : ground_(ground) {}
  double ElevationMetres(double latitude, double longitude) override {
    asked.emplace_back(tick, LatLon{latitude, longitude});
    return ground_.ElevationMetres(latitude, longitude);
  }

  int tick = 0;
  std::vector<std::pair<int, LatLon>> asked;

 private:
  Terrain& ground_;
};

// The captain's map and the mini map on terrain, and a turn: the two grids and the track profile are sampled afresh.
// A place that two of them share, or that a grid holds twice on its centre line, is asked of the host once. The
// samples are shared out so that no tick asks for many more than the others: the grids' 8978 samples each and the
// profile's, over 21 ticks, within which every set is complete.
TEST_F(TerrainSamples, EachPlaceIsAskedOfTheHostOnceAndInEvenShares) {
  struct Case {
    int range_knob;
    double range_nm;
    int profile_samples;  // 2.5 times the range, a quarter of a mile apart
    int asked;            // of the host for these samples
  };
  // At 20 NM the mini map's grid is the map's, whose centre line is 67 of its places twice. At 80 NM the mini map's
  // points 4 lines and 4 steps apart are the map's: 17 by 17 on the left, and 16 by 17 on the right besides the
  // centre line. The profile's first place, where the aircraft is, is also the grids' first.
  constexpr Case kCases[] = {{5, 20, 201, 8978 - 67 + 201},
                             {7, 80, 801, 8978 - 67 + 8978 - 67 - 17 * 17 - 16 * 17 + 801}};
  constexpr int kSpreadTicks = 21;
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Glareshield;
  terrain_awareness.terrain_alert_holdoff.Start(SimSeconds(1'000'000));  // the look-ahead asks for the ground too
  for (const Case& c : kCases) {
    ASSERT_TRUE(
        WaitUntil([&] { return Set("ZX_MCP_L_RANGE_Knob", c.range_knob), efis[Side::Capt].rng_nm == c.range_nm; }, 5));
    while (frames.output_cycle_54 != 21) Frames(1);
    Set("sim.true_heading", Wrap360(flight.plane_true_heading + 30));
    Frames(1);  // which starts the samplings
    const LatLon origin = flight.plane_pos;

    AskedPlaces places(*host->terrain);
    Host counted = *host;
    counted.terrain = &places;
    const Host* const real_host = std::exchange(host, &counted);
    for (; places.tick < 54; ++places.tick) Frames(1);
    host = real_host;

    const TerrainGrid& map = nd_terrain_points[Side::Capt];
    ASSERT_EQ(std::pair(map.origin, minimap_terrain_points.origin), std::pair(origin, origin)) << c.range_knob;
    ExpectWhereTheGridSays(map);
    ExpectWhereTheGridSays(minimap_terrain_points);
    ASSERT_EQ(Count(vsd_track_terrain), c.profile_samples);
    EXPECT_EQ(vsd_track_terrain[0].pos, map.points[0].pos);

    std::set<std::pair<double, double>> sampled;
    for (const Samples* set :
         std::initializer_list<const Samples*>{&map.points, &minimap_terrain_points.points, &vsd_track_terrain}) {
      for (const ProfileSample& sample : *set) sampled.emplace(sample.pos.lat, sample.pos.lon);
    }
    std::vector<int> per_tick(54);
    int asked = 0;
    for (const auto& [tick, place] : places.asked) {
      ++per_tick[tick];
      asked += sampled.contains({place.lat, place.lon});
    }
    EXPECT_EQ(asked, c.asked) << c.range_knob;
    EXPECT_LE(std::ranges::max(per_tick),
              (2 * TerrainGrid::kSampleCount + c.profile_samples + kSpreadTicks - 1) / kSpreadTicks)
        << c.range_knob;
    EXPECT_TRUE(std::all_of(per_tick.begin() + kSpreadTicks, per_tick.end(), [](int calls) { return calls == 0; }))
        << c.range_knob;
  }
}

// At 10 NM on both sides the profile reaches 25 NM ahead: 101 samples a quarter of a mile apart.
TEST_F(TerrainSamples, TheTrackProfileStepsAQuarterOfAMileAlongTheHeading) {
  ASSERT_EQ(efis[Side::Capt].rng_nm, 10);
  ASSERT_TRUE(WaitUntil(
      [] { return !vsd_track_terrain.empty() && DistanceNm(vsd_track_terrain[0].pos, flight.plane_pos) < 1e-6; }, 4));
  ASSERT_EQ(vsd_track_terrain.size(), 101U);
  for (std::size_t index = 0; index < vsd_track_terrain.size(); ++index) {
    const ProfileSample& sample = vsd_track_terrain[index];
    ASSERT_TRUE(IsAtPlace(sample.pos, AlongGreatCircle(flight.plane_pos, flight.plane_true_heading, 0.25 * index)))
        << index;
    ASSERT_EQ(sample.terralt, GetTerrainElevation(sample.pos)) << index;
  }
}

// The old route's profile goes as EXEC activates the new route, whose leg numbers it would not fit; the new route's
// follows.
TEST_F(TerrainSamples, TheRouteProfileFollowsEachRouteThatIsExecuted) {
  Cdu("RTE KSEAKPDX 3R 6R EXEC");
  ASSERT_TRUE(WaitUntil([] { return !vsd_route_terrain.empty(); }, 5));
  ExpectAlongTheRoute();

  Cdu("LEGS OLM 2L");
  ASSERT_TRUE(IsRouteModified());
  OnFmcExecKey(Side::Capt);
  EXPECT_TRUE(vsd_route_terrain.empty());
  ASSERT_TRUE(WaitUntil([] { return !vsd_route_terrain.empty(); }, 5));
  ASSERT_EQ(route.active_route_legs[2].id, "OLM");
  ExpectAlongTheRoute();
}

}  // namespace
}  // namespace k40::deck
