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

// Each way of placing a point along a course finds the same one. Where the course leaves due east or west the start is
// the highest or lowest point of its great circle, and the right-angled triangle of the pole, the start and the point
// gives sin(lat) = sin(start's lat) cos(arc) and tan(east) = tan(arc) / cos(start's lat).
TEST(Geodesy, APointAlongACourseLiesOnItsGreatCircle) {
  const struct {
    LatLon from;
    double course, distance;
    LatLon to;
  } cases[] = {
      {{0, 179.5}, 90, 60, {0, -179.5}},                                        // across the date line
      {{0, -179.5}, 270, 60, {0, 179.5}},                                       // and back
      {{89.5, 10}, 0, 60, {89.5, -170}},                                        // over the pole
      {{10, 20}, 180, 600, {0, 20}},                                            // down a meridian
      {{60, 150}, 90, 3600, {25.658906273255287, -136.10211375198602}},         // 60 degrees of arc east
      {{89, 30}, 90, 60, {88.58582233904805, 75.00436354465501}},               // beside the pole
      {{-45, -20}, 270, 1800, {-37.76124390703503, -59.231520483592256}},       // south, westwards
      {{-45, -20}, 270 + 360, 1800, {-37.76124390703503, -59.231520483592256}}  // as a course past a turn
  };
  for (const auto& [from, course, distance, to] : cases) {
    const PointsFrom points(from);
    const PointsFrom::Arc arc = PointsFrom::ArcOf(distance);
    EXPECT_TRUE(IsAt(PointFromCourseDistance(from, course, distance), to, 1e-6)) << course;
    EXPECT_TRUE(IsAt(points.At(course, arc), to, 1e-6)) << course;
    EXPECT_TRUE(IsAt(points.At(PointsFrom::DirectionOf(course), arc), to, 1e-6)) << course;
    // A map's grid turns its course by each point's.
    const PointsFrom::Direction turned = PointsFrom::DirectionOf(course - 125).Turned(PointsFrom::DirectionOf(125));
    EXPECT_TRUE(IsAt(points.At(turned, arc), to, 1e-6)) << course;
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
