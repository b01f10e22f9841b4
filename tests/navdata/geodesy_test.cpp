#include "navdata/geodesy.h"

#include "navdata/magnetic_model.h"
#include "navdata_test.h"

namespace k40::deck {
namespace {

TEST(Geodesy, DistanceAndCourseLeadBackToThePoint) {
  const struct {
    LatLon from, to;
    double distance, course;
  } cases[] = {{{0, 0}, {0, 1}, 60, 90},  {{0, 0}, {1, 0}, 60, 0},    {{1, 0}, {0, 0}, 60, 180},
               {{0, 1}, {0, 0}, 60, 270}, {{10, 20}, {10, 20}, 0, 0}, {{0, 179}, {0, -179}, 120, 90}};
  for (const auto& [from, to, distance, course] : cases) {
    EXPECT_NEAR(GreatCircleDistanceCourse(from, to).distance, distance, 1e-6);
    EXPECT_NEAR(GreatCircleDistanceCourse(from, to).course, course, 1e-6);
    EXPECT_TRUE(IsAt(PointFromCourseDistance(from, course, distance), to, 1e-6));
  }
}

TEST(Geodesy, PointsThatDifferOnlyByRoundingHaveADistance) {
  for (double lat = -89; lat < 89; lat += 0.37) EXPECT_LT(DistanceNm({lat, 8}, {lat, 8 + 1e-13}), 1e-3);
}

TEST(Geodesy, CoursesCrossOnlyAheadOfBothPoints) {
  EXPECT_TRUE(IsAt(CourseIntersection({0, 0}, 45, {0, 1}, 315), {0.49998, 0.5}, 0.001));
  EXPECT_TRUE(IsAt(CourseIntersection({0, 0}, 135, {0, 1}, 225), {-0.49998, 0.5}, 0.001));
  EXPECT_TRUE(IsAt(CourseIntersection({0, 0}, 315, {1, 0}, 225), {0.49998, -0.5}, 0.001));
  EXPECT_TRUE(IsAt(CourseIntersection({47, -122}, 90, {48, -121}, 180), {46.99565, -121}, 0.001));
  EXPECT_FALSE(CourseIntersection({0, 0}, 45, {0, 1}, 135));
  EXPECT_FALSE(CourseIntersection({0, 0}, 315, {0, 1}, 45));
  EXPECT_FALSE(CourseIntersection({0, 0}, 90, {0, 1}, 270));
  EXPECT_FALSE(CourseIntersection({47, 8}, 45, {47, 8}, 100));
}

TEST(Geodesy, TurnRadiusFollowsItsThreeSpeedBands) {
  for (const auto& [speed, radius] : {std::pair{219.99, 1.2007}, {220, 1.1964}, {399.99, 5.7918}, {400, 8.4813}}) {
    EXPECT_NEAR(TurnRadiusFromSpeedAltitude(speed, 0), radius, 1e-4);
  }
  EXPECT_NEAR(TurnRadiusFromSpeedAltitude(200, 10000), 1.1964, 1e-4);
}

TEST(MagneticModel, GivesTheDeclinationAndRoundsEasterlyOnesUp) {
  const struct {
    LatLon place;
    double declination;
    int variation;
  } cases[] = {{{47, -122}, 17.58, 18},
               {{51, 0}, -2.30, -2},
               {{40, -73}, -13.58, -13},
               {{-33, 151}, 12.24, 13},
               {{35, 140}, -6.65, -6}};
  for (const auto& [place, declination, variation] : cases) {
    EXPECT_NEAR(EvaluateMagneticModel(place), declination, 0.05);
    EXPECT_EQ(MagneticVariationAt(place), variation);
  }
  EXPECT_NEAR(EvaluateMagneticModel({90, 0}), EvaluateMagneticModel({89.999, 0}), 0.05);
}

}  // namespace
}  // namespace k40::deck
