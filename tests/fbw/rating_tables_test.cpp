#include "fbw/thrust/rating_tables.h"

#include <gtest/gtest.h>

namespace k40::fbw {
namespace {

struct RatingCase {
  bool second_family;
  double altitude_ft, celsius, n1;
};

// At the tables' breakpoints, between them and past both ends, where the edge rows and columns hold.
TEST(RatingTables, TakeoffN1FollowsAltitudeAndOutsideAirTemperature) {
  constexpr RatingCase cases[] = {
      {false, -100, 15, 95.4},  {false, 2000, 15, 96.7},  {false, 4000, 15, 97.9},   {false, 8000, 15, 100.1},
      {false, 14000, 15, 96.6}, {false, -100, 30, 97.8},  {false, 8000, 30, 97.7},   {false, 14000, 30, 94.0},
      {false, -100, 75, 88.6},  {false, 14000, 75, 81.9}, {false, 11000, 15, 98.35}, {false, -100, 17.5, 95.8},
      {false, -100, 80, 88.6},  {false, 20000, 30, 94.0}, {false, -500, 15, 95.4},   {false, -100, -60, 84.0},
      {true, -100, 15, 87.6},   {true, 2000, 15, 88.7},   {true, 4000, 15, 89.7},    {true, 8000, 15, 91.4},
      {true, 14000, 15, 88.7},  {true, -100, 55, 83.9},   {true, 4000, 65, 82.7},    {true, 8000, 57.5, 80.6},
      {true, 14000, 90, 75.3},  {true, -100, -60, 77.1},
  };
  for (const RatingCase& c : cases) {
    EXPECT_NEAR(TakeoffN1(c.second_family, c.altitude_ft, c.celsius), c.n1, 1e-9)
        << (c.second_family ? "second" : "first") << " family, " << c.altitude_ft << " ft, " << c.celsius << " C";
  }
}

TEST(RatingTables, ClimbN1FollowsAltitudeAndTotalAirTemperature) {
  constexpr RatingCase cases[] = {
      {false, 0, 0, 87.3},     {false, 5000, 0, 89.7},  {false, 10000, 0, 92.0}, {false, 15000, 0, 94.2},
      {false, 20000, 0, 96.3}, {false, 25000, 0, 98.5}, {false, 30000, 0, 99.1}, {false, 35000, 0, 98.6},
      {false, 40000, 0, 96.7}, {false, 43000, 0, 96.6}, {false, 2500, 0, 88.5},  {false, 41500, 0, 96.65},
      {false, 50000, 0, 96.6}, {false, -1000, 0, 87.3}, {true, 0, 0, 79.1},      {true, 5000, 0, 81.3},
      {true, 10000, 0, 83.8},  {true, 15000, 0, 86.3},  {true, 20000, 0, 90.0},  {true, 25000, 0, 92.1},
      {true, 30000, 0, 93.4},  {true, 35000, 0, 93.3},  {true, 40000, 0, 91.8},  {true, 43000, 0, 91.3},
      {true, 45000, 0, 91.3},  {true, 0, -60, 73.6},    {true, 0, 80, 82.0},     {true, 0, -5, 78.45},
  };
  for (const RatingCase& c : cases) {
    EXPECT_NEAR(ClimbN1(c.second_family, c.altitude_ft, c.celsius), c.n1, 1e-9)
        << (c.second_family ? "second" : "first") << " family, " << c.altitude_ft << " ft, " << c.celsius << " C";
  }
}

}  // namespace
}  // namespace k40::fbw
