/*
 * Presses random keys with random entries on the pages from 1 to kHighestPageId, each time on a
 * randomly chosen CDU, and runs once with and once without an active route. Besides surviving, a
 * press must leave neither leg list empty.
 */
#include <random>

#include "cdu_fixture.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// The empty entry stands twice, so that bare key presses come up more often than any single text.
constexpr const char* kEntries[] = {
    "",     "",     "\x7f",  "0",     "-1",    "5",   "350",     "FL350",    "99999999999", "/",       "/5", ".78",
    "ZZAA", "ZZBB", "AAAAA", "CCCCC", "TWICE", "J1",  "ABC",     "16L",      "250/120A",    "280/.78", "/L", "116.8",
    "1E99", "-.",   "ICAO",  "90/20", "0/0",   "A/B", "BBBBB/5", "ABC090/9", "110.30/258",  "N47W122",
};
constexpr int kHighestPageId = 58;

class RandomCduKeys : public CduTest, public testing::WithParamInterface<bool> {};

// Finds crashes, exceptions and, under the sanitizers, bad indices.
TEST_P(RandomCduKeys, EveryPageSurvivesThem) {
  // The fixed seed repeats the presses on each run, so a failure can be reproduced. One generator
  // serves all pages, so a change to the draws for one page also changes those for the pages after
  // it.
  std::mt19937 random(40);
  const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
  for (int page = 1; page <= kHighestPageId; ++page) {
    ResetRouteAndPerformance();
    if (GetParam()) ActivateRoute();
    for (int press = 0; press < 120; ++press) {
      side = kSides[below(2)];
      // The first ten presses start on the page itself; later, two in three go on from wherever
      // the last one led, which also tries the states behind it.
      if (press < 10 || below(3) == 0) Open(static_cast<CduPageId>(page));
      const int row = 1 + below(kCduRows);
      const CduKeyCode line_key = below(2) ? LeftKey(row) : RightKey(row);
      // Five in six presses hit a line key; the rest may hit any key code.
      Put(kEntries[below(Count(kEntries))], below(6) ? line_key : static_cast<CduKeyCode>(below(kCduKeyCodes)));
      ASSERT_FALSE(route.active_route_legs.empty() || route.modified_route_legs.empty()) << "page " << page;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutARoute, RandomCduKeys, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithARoute" : "WithoutARoute");
                         });

}  // namespace
}  // namespace k40::deck
