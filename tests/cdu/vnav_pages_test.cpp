/*
 * Checks the climb, cruise and descent pages of the vertical navigation and the descent forecast
 * reached from the last of them. OpenVnav picks the sub-page, and ActivateAtFl350 supplies the
 * executed route from which modifications start. After that an entry stays pending until Exec, and
 * L6 drops it.
 */
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

class VnavPages : public CduTest {
 protected:
  void OpenVnav(int page) {
    cdu().fms_vnav_page = page;
    Open(CduPageId::Vnav);
  }

  // Level and cost index are set directly and before Execute, so that FL350 and the economy speed
  // are what an erase returns to.
  void ActivateAtFl350() {
    EnterRoute();
    perf.cruise_alt = 35000;
    perf.cost_index = 100;
    Execute();
  }
};

TEST_F(VnavPages, FieldsTakeWhatLiesInTheirRange) {
  // Short altitudes count in hundreds of feet, so 50 becomes 5000. Where a field allows it, a
  // speed may be given in knots, as a Mach number or as both with a slash, as in 290/.80.
  const PageEntry cases[] = {
      {1, L1, "FL350", "FL350"},   {1, L1, "800", nullptr},     {1, R3, "800", nullptr},
      {1, R3, "50", " 5000"},      {1, L2, ".78", nullptr},     {1, L2, "501", nullptr},
      {1, L3, "80/5000", nullptr}, {1, L3, "230/8000", "8000"}, {1, L4, "250/999", nullptr},
      {2, L1, "431", "FL431"},     {2, L1, "9", nullptr},       {2, L2, ".57", ".570"},
      {2, L2, "1", nullptr},       {2, L2, "280/.80", "280"},   {2, R1, "FL390", "FL390"},
      {2, L4, "1500", "1500"},     {3, L2, "/.39", nullptr},    {3, L2, "290/.80", "290/.800"},
      {3, L4, "210/4000", "210"},  {3, L5, "40", "40 NM"},
  };
  ExpectEntries(cases, [&](int page) { OpenVnav(page); });
}

TEST_F(VnavPages, ShowTheEconomySpeedsAndLevelsOfTheWeight) {
  flight.gross_weight = 400000;
  ActivateAtFl350();
  OpenVnav(kVnavClimbPage);
  EXPECT_TRUE(Shows("320") && Shows(".846"));
  Press(NextPage);
  EXPECT_TRUE(Shows(".847"));
  Press(NextPage);
  EXPECT_TRUE(Shows("310") && Shows(".839"));

  // The ideal level is FL367: FL350 lies within an ICAO step of it, but not within 1000 ft.
  flight.gross_weight = 500000;
  Press(PrevPage);
  EXPECT_TRUE(Shows("FL344") && Shows("FL377") && !Shows("FL367"));
  // FL367 is 1700 ft above FL350, which is more than one step of this size.
  perf.fms_step_size = 1000;
  Draw();
  EXPECT_TRUE(Shows("FL367"));
}

TEST_F(VnavPages, ClimbEntriesWaitForExecAndEraseDropsThem) {
  ActivateAtFl350();
  OpenVnav(kVnavClimbPage);
  Put("370", L1);
  Put("/.70", L2);
  EXPECT_TRUE(Shows("MOD"));
  EXPECT_EQ(ColorOf("FL370"), Black());
  Press(L6);
  EXPECT_TRUE(Shows("FL350") && Shows("ECON SPD"));

  Put("280/.78", L2);
  Press(Exec);
  EXPECT_TRUE(Shows("ACT") && Shows("  SEL SPD") && Shows("280") && Shows(".780"));
}

TEST_F(VnavPages, EraseBringsBackTheExecutedCruiseSpeed) {
  ActivateAtFl350();
  OpenVnav(kVnavCruisePage);
  Put("280", L2);
  // 280 is now the executed speed, to which both erasures below must return.
  Press(Exec);

  Put("370", L1);
  Press(L6);
  EXPECT_TRUE(Shows("SEL SPD") && Shows("280")) << "the modification was not one of the speed";

  Press(R6);
  EXPECT_TRUE(Shows("LRC SPD") && !Shows("LRC>"));
  // R6 chose long range and this key economy. The erase must pass over the long range speed in
  // between and restore 280.
  Press(L5);
  Press(L6);
  EXPECT_TRUE(Shows("SEL SPD") && Shows("280")) << "two changes in one modification";

  Press(L5);
  Press(Exec);
  EXPECT_TRUE(Shows("ECON SPD"));
}

TEST_F(VnavPages, ChoosingEconOrLongRangeDropsATypedCruiseSpeedNotYetExecuted) {
  ActivateAtFl350();
  OpenVnav(kVnavCruisePage);
  // The second round starts with the economy speed executed by the first.
  const std::pair<CduKeyCode, const char*> choices[] = {{L5, "ECON SPD"}, {R6, "LRC SPD"}};
  for (const auto& [key, label] : choices) {
    SCOPED_TRACE(label);
    Put("290", L2);
    ASSERT_TRUE(Shows("SEL SPD") && Shows("290"));
    // The typed 290 is still pending here; the choice has to replace it, or Exec would put it into
    // force.
    Press(key);
    Press(Exec);
    EXPECT_TRUE(Shows(label));
    EXPECT_FALSE(Shows("290"));
    EXPECT_NE(speeds.cruise_ias, 290);
  }
}

TEST_F(VnavPages, TheDescentPageFollowsAWindowAndOnlyReadsTheRoute) {
  ActivateAtFl350();
  // A reference into the active route, so the restriction takes effect without an edit or Exec.
  RouteLeg& window = route.active_route_legs[2];
  window.SetRestricted(true, false);
  window.restr_type = AltitudeRule::Window;
  window.alt_restr = 0;
  window.alt_below = 19000;
  window.alt_above = 8000;
  route.bod_pos = 40;
  vnav.toc = vnav.tod = true;
  flight.ground_speed = 300;
  flight.vert_spd = -1500;
  flight.plane_alt = vnav.cross_at_elev = 20000;
  const std::string legs = Active();

  OpenVnav(kVnavDescentPage);
  // Above the window, its upper limit of 19000 ft is the one to meet next.
  EXPECT_TRUE(Shows("BBBBB") && Shows("FL190B") && Shows("3.0"));
  flight.plane_alt = 19000;
  Draw();
  // At 19000 ft the upper limit is met, and the lower one takes its place.
  EXPECT_TRUE(Shows(" 8000A"));
  EXPECT_EQ(Active(), legs);
}

TEST_F(VnavPages, DescentForecastTakesLevelsAndWinds) {
  OpenVnav(kVnavDescentPage);
  Press(R5);
  Put("180", L1);
  Put("FL280", L2);
  Put("210/15", R2);
  Put("90", L3);
  // With the transition level typed as FL180, 90 at L3 is written in feet; the next test types no
  // transition level and reads FL090 there.
  EXPECT_TRUE(Shows("FL180") && Shows("FL280") && Shows("210") && Shows("15") && Shows("9000"));

  Put("432", L3);
  EXPECT_THAT(NewestMessage(), testing::HasSubstr("WIND ALTITUDE"));
  Put("800", L1);
  EXPECT_THAT(NewestMessage(), testing::HasSubstr("TRANSITION LVL"));
  Put("360/20", R2);
  EXPECT_TRUE(Shows("INVALID WIND ENTRY"));
  // A wind and its level go together: deleting at R2 removes FL280 as well.
  Delete(R2);
  EXPECT_FALSE(Shows("FL280") || Shows("210"));
  // The transition level cannot be deleted, and the refusal leaves FL180 in place.
  Delete(L1);
  EXPECT_TRUE(Shows("INVALID DELETE") && Shows("FL180"));
}

TEST_F(VnavPages, DescentForecastWritesTheThirdLevelWithoutLeadingZeros) {
  OpenVnav(kVnavDescentPage);
  Press(R5);
  const struct {
    CduKeyCode key;
    const char* shown;
  } levels[] = {{L2, "FL090"}, {L3, "FL090"}, {L4, "FL90"}, {L5, "FL090"}};
  // L4 holds the third level. FL90 is not contained in FL090, so the padded text of the other rows
  // cannot satisfy its check.
  for (const auto& [key, shown] : levels) {
    Put("90", key);
    EXPECT_TRUE(Shows(shown)) << shown;
  }
}

}  // namespace
}  // namespace k40::deck
