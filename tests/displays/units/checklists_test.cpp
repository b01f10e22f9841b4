/*
 * Works the checklists on the lower display unit: by clicks, by the aircraft state that closes
 * items on its own, and by the choice of the checklist that comes next. These meet in the global
 * checklists state, where next_normal_checklist is the page on show and each page keeps its items,
 * its current item and its completion. Two tests measure the layout on real pixels instead, as
 * recorded texts do not tell where the ink falls.
 */
#include <ranges>
#include <vector>

#include "common/flight_data.h"
#include "controls/state/hydraulics.h"
#include "controls/state/sounds.h"
#include "displays/drawn_picture.h"
#include "displays/palette.h"
#include "displays/units/checklists/format.h"
#include "displays/units/checklists/normal_checklists.h"
#include "displays/units/checklists/state.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "fmc/guidance_state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using enum ChecklistPage;

constexpr DuContentCode kChklChkl = 12;

class ChecklistFormat : public FlightDeck {
 protected:
  // Goes to the page by writing the state that the display reads, not through the menu, and runs
  // frames so that a following look or click finds the page drawn.
  void Open(ChecklistPage page) {
    display_units.du_lower_mode = kChklChkl;
    checklists.next_normal_checklist = page;
    Frames(2);
  }

  // Items are sensed as the page is drawn, so it is drawn into a picture that is thrown away. No
  // frame runs, which leaves the aircraft values as the test has set them.
  static bool IsSensedDone(ChecklistPage page, int item) {
    checklists.next_normal_checklist = page;
    DrawnPicture([](Canvas& canvas) { DrawChecklistFormat(canvas, {}); });
    return checklists[page].IsClosed(item);
  }
};

TEST_F(ChecklistFormat, PreflightIsWorkedFromEitherHalf) {
  StartCold();
  // A cold aircraft has no power for its displays: the battery comes on first, then external power
  // is made available and connected.
  Set("ZX_OH_ELE_BAT_Button", 1);
  Set("ext_power_avail", 1);
  Wait(3);
  Set("ZX_OH_FWDEXTPWR_LEFT_Button", 1);
  Wait(100);
  Open(Preflight);
  EXPECT_EQ(ColorOf("du5", "Parking brake"), nominal::kGreen);
  EXPECT_EQ(ColorOf("du5", "FUEL CONTROL"), nominal::kGreen);

  // Two items are left to the pilot, one in each half. The checklist is complete after the second
  // click, whichever half it falls in.
  Click("du5", 100, 55);
  EXPECT_FALSE(Shows("du5", "CHECKLIST COMPLETE"));
  Click("du5", 383, 85);
  EXPECT_TRUE(Shows("du5", "CHECKLIST COMPLETE"));
  Click("du5", 30, 395);
  EXPECT_TRUE(Shows("du5", "BEFORE START"));
}

TEST_F(ChecklistFormat, OverridesCloseAChecklistAndAClickReopensIt) {
  Start();
  Open(Descent);
  Click("du5", 90, 395);
  EXPECT_EQ(ColorOf("du5", "Recall"), nominal::kCyan);
  EXPECT_EQ(checklists[Descent].chkl_current, 2);
  Click("du5", 160, 395);
  EXPECT_TRUE(Shows("du5", "CHECKLIST OVERRIDDEN"));

  // An item that was closed by the override opens at the first click and is closed by hand at the
  // second. The checklist then counts as complete, no longer as overridden.
  Click("du5", 100, 115);
  EXPECT_FALSE(checklists[Descent].chkl_complete);
  Click("du5", 100, 115);
  EXPECT_TRUE(Shows("du5", "CHECKLIST COMPLETE"));
  EXPECT_EQ(checklists[Descent].chkl_current, 3);

  Click("du5", 230, 395);
  EXPECT_EQ(ColorOf("du5", "Recall"), nominal::kWhite);
  EXPECT_FALSE(checklists[Descent].chkl_complete);
}

// The items' marks and chkl_complete are kept apart: picking the checklist from the menu clears
// the marks, but the flag, which the choice of the next checklist goes by, stays.
TEST_F(ChecklistFormat, TheMenuReopensAChecklistButKeepsItsCompletion) {
  Start();
  Open(BeforeTaxi);
  Click("du5", 160, 395);
  Click("du5", 50, 10);
  Click("du5", 50, 115);
  EXPECT_EQ(ColorOf("du5", "Anti-ice"), nominal::kWhite);
  EXPECT_TRUE(checklists[BeforeTaxi].chkl_complete);

  Click("du5", 93, 10);
  EXPECT_TRUE(Shows("du5", "RESET ALL"));
  Click("du5", 240, 395);
  EXPECT_EQ(checklists.next_normal_checklist, Menu);
}

TEST_F(ChecklistFormat, ClosedLoopItemsFollowTheAircraft) {
  options.variant = 9;
  Start();
  const struct {
    double angle;
    ChecklistPage page;
    int item;
    bool done;
  } flaps[] = {
      {33.9, BeforeTakeoff, 1, false}, {34, BeforeTakeoff, 1, true},  {53.5, BeforeTakeoff, 1, true},
      {53.6, BeforeTakeoff, 1, false}, {18.7, AfterTakeoff, 2, true}, {18.7, Shutdown, 3, false},
      {56.9, Landing, 3, false},       {57, Landing, 3, true},
  };
  gear_and_flaps.le_flaps_angle = 0;
  for (const auto& c : flaps) {
    gear_and_flaps.te_flaps_angle = c.angle;
    EXPECT_EQ(IsSensedDone(c.page, c.item), c.done) << c.angle;
  }

  EXPECT_TRUE(IsSensedDone(Landing, 2));
  // One leg that differs from the other two leaves the gear neither down for Landing nor up for
  // AfterTakeoff.
  gear_and_flaps.gear_legs = {0, 0, 1000};
  EXPECT_FALSE(IsSensedDone(Landing, 2) || IsSensedDone(AfterTakeoff, 1));

  flight_controls.elev_trim_ind = 3;
  gear_and_flaps.rudder_trim_pos = -0.005;
  EXPECT_TRUE(IsSensedDone(BeforeStart, 6));
  gear_and_flaps.rudder_trim_pos = -0.006;
  EXPECT_FALSE(IsSensedDone(BeforeStart, 6));
}

// Where the title row of the left half holds ink, in canvas units from the half's left edge.
std::vector<double> InkAcrossTitleRow(const sim::Image& picture) {
  const double pixels_per_unit = picture.PixelSize().width / kDuWidth;
  std::vector<double> columns;
  for (int x = 0; x < kHalfWidth * pixels_per_unit; ++x) {
    for (int y = Round(38 * pixels_per_unit); y <= Round(42 * pixels_per_unit); ++y) {
      const Color pixel = picture.PixelAt(x, y);
      // The channels must average above 128: the usual white sums to 685 and counts, while a pure
      // green of 255 stays below 384.
      if (pixel.r + pixel.g + pixel.b > 3 * 128) {
        columns.push_back(x / pixels_per_unit);
        // One lit pixel is enough for a column. Each column is thus listed once, from left to
        // right, as the search for gaps needs.
        break;
      }
    }
  }
  return columns;
}

TEST_F(ChecklistFormat, TitlesStandMidwayBetweenTheirMarkersAndMenuTitlesInTheMiddle) {
  K40_NEEDS_PIXELS();
  Start();
  for (int number = 1; number <= kNormalChecklistCount; ++number) {
    const auto page = static_cast<ChecklistPage>(number);
    Open(page);
    const std::vector<double> ink = InkAcrossTitleRow(pilot().Picture("du5"));
    // The markers are solid triangles: the first and the last run of ink, with the title between them.
    const auto gap_after = std::ranges::adjacent_find(ink, [](double a, double b) { return b - a > 1; });
    // Read from the right, the pair holds the last marker's first column and then the title's
    // last, hence the subtraction the other way round.
    const auto gap_before =
        std::ranges::adjacent_find(ink | std::views::reverse, [](double a, double b) { return a - b > 1; });
    ASSERT_TRUE(gap_after != ink.end() && gap_before != ink.rend()) << NormalChecklistOf(page).title;
    const double left_gap = gap_after[1] - gap_after[0];
    const double right_gap = gap_before[0] - gap_before[1];
    // The titles lean a little to the right, all alike; one marker far from its title stands out.
    EXPECT_NEAR(left_gap, right_gap, 7) << NormalChecklistOf(page).title;
  }
  for (const ChecklistPage page : {NormalMenu, Resets, NonNormalMenu}) {
    Open(page);
    const std::vector<double> ink = InkAcrossTitleRow(pilot().Picture("du5"));
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR((ink.front() + ink.back()) / 2, kHalfWidth / 2.0, 4) << static_cast<int>(page);
  }
}

TEST_F(ChecklistFormat, TheCursorsFrameRoundTheFirstItemPassesBelowTheTitle) {
  K40_NEEDS_PIXELS();
  Start();
  display_units.l_rel = {100, 60};  // on the first item of the left half
  for (const ChecklistPage page : {Preflight, BeforeStart}) {
    Open(page);
    const sim::Image picture = pilot().Picture("du5");
    const double pixels_per_unit = picture.PixelSize().width / kDuWidth;
    int lowest_title_ink = 0, frame_top = 0;
    // The search ends with the row where the frame's colour first shows. As it starts well below
    // the top, 0 can stand for a frame that was not found.
    for (int y = Round(24 * pixels_per_unit); y < Round(52 * pixels_per_unit) && !frame_top; ++y) {
      for (int x = Round(90 * pixels_per_unit); x < Round(200 * pixels_per_unit); ++x) {
        const Color pixel = picture.PixelAt(x, y);
        if (pixel == nominal::kMagenta) frame_top = y;
        if (pixel.r > 128 && pixel.g > 128 && pixel.b > 128) lowest_title_ink = y;
      }
    }
    ASSERT_GT(frame_top, 0) << NormalChecklistOf(page).title;
    // At least one clear row must lie between: with the frame at row 42, title ink may reach down
    // to 40 but not 41.
    EXPECT_LT(lowest_title_ink, frame_top - 1) << NormalChecklistOf(page).title;
  }
}

TEST_F(ChecklistFormat, TheNextChecklistSkipsThoseTheFlightHasOvertaken) {
  StartCold();
  const auto next = [] {
    UpdateNextNormalChecklist();
    return checklists.next_normal_checklist;
  };
  flight.radio_altitude = 50;
  // Landing is done from the outset, which must not matter on the ground; it is why Approach is
  // followed by Shutdown further down. The checklists before takeoff are never completed here, the
  // flight just leaves them behind.
  checklists[Landing].chkl_complete = true;
  EXPECT_EQ(next(), Preflight);
  flight.radio_altitude = 20000;
  EXPECT_EQ(next(), AfterTakeoff);
  vnav.tod = true;
  EXPECT_EQ(next(), Descent);
  flight.radio_altitude = 5000;
  EXPECT_EQ(next(), Approach);
  checklists[Approach].chkl_complete = true;
  EXPECT_EQ(next(), Shutdown);
  checklists[Shutdown].chkl_complete = checklists[Secure].chkl_complete = true;
  EXPECT_EQ(next(), NormalMenu);
}

TEST_F(ChecklistFormat, RunningEnginesOvertakeTheFirstTwoChecklists) {
  Start();
  UpdateNextNormalChecklist();
  EXPECT_EQ(checklists.next_normal_checklist, BeforeTaxi);
}

TEST(ChecklistBriefings, AreAskedForOnlyBeforeTakeoffAndUntilPlayed) {
  const auto request = [](ChecklistPage page) {
    checklists.next_normal_checklist = page;
    // Cleared before each click, so that an earlier request is not taken for a new one.
    sounds.click_sound_request = ClickCode::None;
    OnChecklistClick({100, 85});
    return sounds.click_sound_request;
  };
  flight_log.fplog_mode = LogPhase::Taxi;
  EXPECT_EQ(request(Preflight), ClickCode::WelcomeBrief);
  sounds.welcome_brief_played = true;
  EXPECT_EQ(request(Preflight), ClickCode::None);
  EXPECT_EQ(request(BeforeStart), ClickCode::PilotBrief);
  // The pilot's briefing has not been marked as played, so it is the phase alone that silences it.
  flight_log.fplog_mode = LogPhase::Takeoff;
  EXPECT_EQ(request(BeforeStart), ClickCode::None);
}

}  // namespace
}  // namespace k40::deck
