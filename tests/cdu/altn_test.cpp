/*
 * Drives the alternate pages of one CDU through key presses and checks the text drawn, and in
 * places the alternates' own state. Put clears the scratchpad and messages before each entry, but
 * what earlier entries changed stays, so the steps within a test depend on their order.
 */
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "fmc/fuel.h"
#include "navdata/alternates.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using testing::HasSubstr;
using AltnPages = CduTest;

TEST_F(AltnPages, AnEnteredAlternateShowsItsTimeAndFuel) {
  Press(Altn);
  Put("ABC", L1);
  EXPECT_THAT(NewestMessage(), HasSubstr("ALTN INHIBIT AIRPORT"));
  EXPECT_EQ(cdu().scratchpad, "ABC");

  // At 450 knots 153 nm takes 0.34 hours, about 20 minutes, so 23:50 becomes 0010Z, past midnight.
  // At a flow of 12000 an hour that burns 4080 of the 40000 set below, leaving 35.9 thousand.
  flight.plane_pos = {44 + 153.0 / 60, -122};
  flight.ground_speed = 450;
  flight.engines_fuel_flow = 12000;
  perf_init.fuel_weight_offset = 40000 - TotalFuelWeight();
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  Put("ZZCC", L1);
  EXPECT_TRUE(Shows("0010Z") && Shows("35.9"));
  Press(R1);
  EXPECT_TRUE(Shows("1 / 4") && Shows("ZZCC") && Shows("0010z/35.9"));
}

TEST_F(AltnPages, TheAirportsOfANewRouteLeaveTheList) {
  Press(Altn);
  EXPECT_TRUE(Shows("ZZAA"));
  EnterAirports();
  Press(Altn);
  EXPECT_FALSE(Shows("ZZAA") || Shows("ZZBB"));
  EXPECT_EQ(alternates.alternate_list[1].ident, "ZZCC");
}

TEST_F(AltnPages, InhibitsChangeOnlyWhenEveryNamedAirportExists) {
  Press(Altn);
  // The cases run in order on one state, so a refused entry must still show the pair before it.
  // "ZZCC/QQQQ" changes neither half, although the last case shows that ZZCC alone would do.
  const std::pair<const char*, const char*> cases[] = {
      {"/ZZBB", "----/ZZBB"}, {"ZZAA", "ZZAA/ZZBB"},   {"ZZCC/QQQQ", "ZZAA/ZZBB"},
      {"ZZCC/", "ZZAA/ZZBB"}, {"ZZCCC1", "ZZAA/ZZBB"}, {"ZZCC/ZZAA", "ZZCC/ZZAA"},
  };
  for (const auto& [entry, shown] : cases) {
    Put(entry, R5);
    EXPECT_TRUE(Shows(shown)) << entry;
  }
}

TEST_F(AltnPages, PageKeysAndPromptsMoveBetweenThePages) {
  Open(CduPageId::AltnList);
  Press(NextPage);
  ASSERT_TRUE(Shows("PURGE>"));
  Press(L6);
  EXPECT_TRUE(Shows("INIT/REF  INDEX"));

  // Both page keys within one frame: the list turns on.
  Press(Altn);
  // The flags are set by hand because Press draws after each key, which would put the two in
  // separate frames.
  cdu().prev_page_key = cdu().next_page_key = true;
  Draw();
  EXPECT_TRUE(Shows("2/2"));

  Press(Altn);
  Press(R2);
  ASSERT_TRUE(Shows("2 / 4"));
  Press(L6);
  EXPECT_EQ(cdu().fms_page, CduPageId::AltnList);
  EXPECT_TRUE(Shows("1/2") && Shows("ALTN INHIBIT"));
}

TEST_F(AltnPages, ASecondRequestListsNoAirportTwice) {
  Open(CduPageId::AltnList);
  for (const CduKeyCode key : {NextPage, L5, L5}) Press(key);
  EXPECT_TRUE(Shows("ZZAA"));
  // Shows is content with one match, so only a count of the rows can reveal a duplicate.
  EXPECT_EQ(std::ranges::count(alternates.altn_list_rows, "ZZAA", &AlternateEntry::ident), 1);
  Press(R5);
  EXPECT_FALSE(Shows("ZZAA"));
}

}  // namespace
}  // namespace k40::deck
