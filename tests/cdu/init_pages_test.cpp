/*
 * Covers the pages used before and around a flight: identification, the choice made by INIT REF,
 * stored plans and panel states, and the announcement status. The tests set flight and performance
 * state directly, press keys, then compare the page text, messages and files on disk. The plan
 * tests write real files in the product's folder, so they depend on what is there when they start.
 */
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "common/config.h"
#include "controls/state/cabin.h"
#include "controls/state/sounds.h"
#include "core/state.h"
#include "fmc/plan_file.h"
#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using InitPages = CduTest;

TEST_F(InitPages, IdentShowsTheRatingAndTakesDragAndFuelFlow) {
  airframe.aircraft_model = "K40-9";
  airframe.engine_type = "MORLAND 5";
  const struct {
    const char *entry, *shown;
    bool rejected;
  } steps[] = {
      {"", "+0.0/+0.0", false},     {"1.5/-2.0", "+1.5/-2.0", false}, {"/3", "+1.5/+3.0", false},
      {"-9.9", "-9.9/+3.0", false}, {"10", "-9.9/+3.0", true},        {"1/-9.95", "-9.9/+3.0", true},
  };
  // The steps build on each other: "/3" keeps the drag of +1.5, and "-9.9" keeps the fuel flow of
  // +3.0. In "1/-9.95" the second half is out of range, so the valid 1 is not taken either.
  for (const auto& [entry, shown, rejected] : steps) {
    Put(entry, R5);
    EXPECT_TRUE(Shows(shown)) << entry;
    EXPECT_EQ(Shows("INVALID ENTRY"), rejected) << entry;
    // A refused entry stays in the scratchpad for correction; an accepted one is cleared.
    EXPECT_EQ(cdu().scratchpad, rejected ? entry : "");
  }
  EXPECT_TRUE(Shows("MORLAND 5C"));
}

TEST_F(InitPages, InitRefChoosesThePageForTheStateOfTheFlight) {
  const auto chosen = [this] {
    PressCduKey(side, InitRef);
    return cdu().fms_page;
  };
  perf.resv_fuel = 10000;
  perf.cruise_alt = 35000;
  selection.fms_dep_rwy = "16L";
  EXPECT_EQ(chosen(), CduPageId::PerfInit);
  // A cost index of 0 counts as entered, so PERF INIT is no longer chosen. The takeoff page holds
  // up to and including 1500 ft, and one foot more moves on to the thrust page.
  perf.cost_index = 0;
  flight.radio_altitude = 1500;
  EXPECT_EQ(chosen(), CduPageId::TakeoffRef);
  flight.radio_altitude = 1501;
  EXPECT_EQ(chosen(), CduPageId::ThrustLim);
  vnav.toc = true;
  EXPECT_EQ(chosen(), CduPageId::ApproachRef);
}

TEST_F(InitPages, ASavedPlanIsListedAndLoadsAgain) {
  Open(CduPageId::InitRefIndex);
  Put("", R6);
  EXPECT_TRUE(Shows("NO ACTIVE FLIGHT PLAN"));

  // Other plans are removed first so that the saved one is on the first line, where L1 loads it.
  for (const std::string& sample : ListFiles(PlanSavingPath(""))) RemoveFile(PlanSavingPath(sample));
  ActivateRoute();
  const std::string legs = Active();
  Put("", R6);
  EXPECT_TRUE(Shows("FLIGHT PLAN SAVED"));
  // Clears the route, so the legs compared below can only have come from the file.
  ResetRouteAndPerformance();

  Press(R2);
  EXPECT_TRUE(Shows("< ZZAAZZBB.RTE"));
  Press(L1);
  EXPECT_EQ(Modified(), legs);
  EXPECT_EQ(cdu().fms_page, CduPageId::Rte);
}

// A plan is saved only under a name that FLIGHT PLANS lists and reads back as one of its own, and the crew is told why
// another is not.
TEST_F(InitPages, APlanThatWasNotWrittenIsNotReportedSaved) {
  ActivateRoute();
  Open(CduPageId::InitRefIndex);
  // Writing a file beneath TAKEN.RTE makes a folder of that name, which the save then cannot
  // replace.
  ASSERT_TRUE(SaveFile(ProductPath("FlightPlans\\TAKEN.RTE\\file"), "a folder has the name"));
  const struct {
    const char* entry;
    const char* file;  // in the plans' folder, which is not written
    const char* why;
  } cases[] = {
      {"../OUT.RTE", "../OUT.RTE", "../OUT.RTE\nNAME NOT ALLOWED"},
      {"TRIP.PLN", "TRIP.PLN", "TRIP.PLN\nNAME MUST END .RTE"},
      {"TRIP.TXT", "TRIP.TXT", "TRIP.TXT\nNAME MUST END .RTE"},
      {"TRIP.PLN.RTE", "TRIP.PLN.RTE", "TRIP.PLN.RTE\nNAME MUST END .RTE"},
      {"TEMP.RTE", "TEMP.RTE", "TEMP.RTE\nNAME KEPT FOR .PLN LOADS"},
      {"TAKEN", "TAKEN.RTE\\file", "TAKEN.RTE\nNOT A FILE"},
  };
  for (const auto& [entry, file, why] : cases) {
    Put(entry, R6);
    EXPECT_EQ(NewestMessage(), std::string("FLIGHT PLAN SAVE FAIL\n") + why + "\nNOT SAVED") << entry;
    // TAKEN is left out because its file is the one written above; its text is checked after the
    // loop instead.
    EXPECT_FALSE(FileExists(PlanSavingPath(file)) && std::string_view(entry) != "TAKEN") << entry;
  }
  // This is where "../OUT.RTE" would land, one folder above the plans.
  EXPECT_FALSE(FileExists(ProductPath("OUT.RTE")));
  EXPECT_EQ(FileText("Veltrane/ZXK40/FlightPlans/TAKEN.RTE/file"), "a folder has the name");

  // A name typed in small letters is one that the list shows.
  Put("trip.rte", R6);
  EXPECT_EQ(NewestMessage(), "FLIGHT PLAN SAVED\ntrip.rte\nSaved");
  ListStoredFlightPlans();
  EXPECT_THAT(stored_files.stored_plan_names, testing::Contains("trip.rte"));
  EXPECT_TRUE(LoadFlightPlanFile("trip.rte"));
}

TEST_F(InitPages, StoredListsTurnTheirPagesForEachPilot) {
  // Seven names fill one page of six and leave G.PNL alone on the second. Paging wraps both ways:
  // back from page 1 gives page 2, and forward from there gives page 1.
  stored_files.panel_state_names = {"A.PNL", "B.PNL", "C.PNL", "D.PNL", "E.PNL", "F.PNL", "G.PNL"};
  side = Side::Fo;
  Open(CduPageId::StoredPanels);
  Press(PrevPage);
  EXPECT_TRUE(Shows(" 2 / 2 ") && Shows("G.PNL") && !Shows("F.PNL"));
  // Each pilot has a page number of their own, so the captain's stays at 1.
  EXPECT_EQ(cdus[Side::Capt].stored_panels_page, 1);
  Press(L2);
  EXPECT_EQ(NewestMessage(), "") << "an empty row loads nothing";
  Press(NextPage);
  EXPECT_TRUE(Shows("A.PNL"));
}

TEST_F(InitPages, AnnouncementsStartAtTheStepThatSuitsTheFlightAndCanBeSkipped) {
  config.PlayTakeoffCalloutSounds = config.PlayAnnouncements = config.LdgChecklist = false;
  Open(CduPageId::AnnouncementStatus);
  // With the switches off, a skip leaves the mode at 0.
  Press(R2);
  EXPECT_EQ(callouts.cockpit_callout_mode, 0);

  Press(L2);
  Press(L4);
  EXPECT_TRUE(Shows("MODE: 11") && Shows("ON - MODE: 5 "));
  EXPECT_TRUE(config.LdgChecklist);
  // Eight skips take the mode from 11 to 17, fewer steps than presses.
  for (int skip = 0; skip < 8; ++skip) Press(R2);
  EXPECT_TRUE(Shows("MODE: 17") && Shows("ZXCAS COMPLETED"));
}

TEST_F(InitPages, AnnouncementStatusNamesTheFirstUnmetCondition) {
  const auto waits_for = [this](const char* condition) {
    Open(CduPageId::AnnouncementStatus);
    // The condition is padded to 20 columns, so the match includes the blanks in front of it and
    // not the words alone.
    return Shows(Format("%20s", condition));
  };
  flight.on_ground = true;
  callouts.annuncement_mode = 3;
  // The holdoff is already running but is reported last. Doors, runway and position come before
  // it, and each one put right uncovers the next.
  callouts.cabin_announcement_holdoff.Start(RealSeconds(7));
  doors.aft_cargo_door_open = true;
  EXPECT_TRUE(waits_for("Close all Doors"));
  doors = {};
  EXPECT_TRUE(waits_for("Select Departure Rwy"));

  EnterAirports();
  callouts.annuncement_mode = 3;
  callouts.cabin_announcement_holdoff.Start(RealSeconds(7));
  selection.fms_dep_rwy_pos = 1;
  flight.plane_pos = {47.005, -122};  // 0.3 NM from the threshold
  EXPECT_TRUE(waits_for(" >= 3400 ft of 16L"));
  // 0.005 degrees of latitude is 0.3 NM, and 0.3 x 6076 ft is 1823 ft.
  EXPECT_TRUE(Shows("DIST FROM RWY 16L 1823 FT"));
  flight.plane_pos = {47, -122};
  EXPECT_TRUE(waits_for("Spacing 7 secs rem"));
}

}  // namespace
}  // namespace k40::deck
