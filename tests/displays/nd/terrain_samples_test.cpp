#include <cmath>
#include <cstddef>

#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/vsd/terrain_samples.h"
#include "fixture/flight_deck.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// Among the made-up mountains south of Seattle, so that the ground varies from sample to sample.
constexpr LatLon kOverTheCascades{46.95, -122.30};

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
      const LatLon place = PointFromCourseDistance(grid.origin, grid.course + Degrees(std::atan2(offset.x, offset.y)),
                                                   std::hypot(offset.x, offset.y));
      const ProfileSample& sample = grid.points[index];
      ASSERT_EQ(sample.pos, place) << index;
      ASSERT_EQ(sample.terralt, GetTerrainElevation(place)) << index;
    }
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

// At 10 NM on both sides the profile reaches 25 NM ahead: 101 samples a quarter of a mile apart.
TEST_F(TerrainSamples, TheTrackProfileStepsAQuarterOfAMileAlongTheHeading) {
  ASSERT_EQ(efis[Side::Capt].rng_nm, 10);
  ASSERT_TRUE(WaitUntil(
      [] { return !vsd_track_terrain.empty() && DistanceNm(vsd_track_terrain[0].pos, flight.plane_pos) < 1e-6; }, 4));
  ASSERT_EQ(vsd_track_terrain.size(), 101U);
  for (std::size_t index = 0; index < vsd_track_terrain.size(); ++index) {
    const LatLon place = PointFromCourseDistance(flight.plane_pos, flight.plane_true_heading, 0.25 * index);
    ASSERT_EQ(vsd_track_terrain[index].pos, place) << index;
    ASSERT_EQ(vsd_track_terrain[index].terralt, GetTerrainElevation(place)) << index;
  }
}

}  // namespace
}  // namespace k40::deck
