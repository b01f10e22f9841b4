/*
 * Puts a byte-order mark and one telling line in front of five kinds of text file, starts the
 * module, and checks through each reader that the line took effect. A reader that took the mark as
 * part of the text would lose that line, and its case would fail.
 */
#include "common/config.h"
#include "controls/state.h"
#include "core/panel_state.h"
#include "fixture/flight_deck.h"
#include "fmc/plan_file.h"
#include "navdata/airports.h"
#include "route/state.h"
#include "support/text.h"

namespace k40 {
namespace {

// Notepad and many other editors begin a file with a byte-order mark. The first line, data or not, must still count.
TEST_F(FlightDeck, EveryReaderOfTheUsersTextFilesSkipsAByteOrderMark) {
  using namespace deck;
  const struct {
    const char* file;
    const char* first_line;
    std::function<bool()> read;
  } cases[] = {
      {"Veltrane/zxk40.cfg", "IncludeMissedApproach=0", [] { return !config.IncludeMissedApproach; }},
      {"Veltrane/ZXK40/Navdata/navs.txt", ";AIRAC Cycle : 1401 (09/JAN/2014 - 05/FEB/2014)",
       [this] {
         return bool(ShowsAll("du5", {"AIRAC 1401", "JAN09FEB05/14"}));
       }},
      {"Veltrane/ZXK40/Navdata/apts.txt", "ZZZZ FIRST_LINE 433 47.45 -122.31 09L_9000_47.1_-122.4_091_110.30_IAAA_092",
       [] { return ReadAirport("ZZZZ").has_value(); }},
      {"Veltrane/ZXK40/FlightPlans/FIRST.RTE", "CruiseAlt=23000",
       [] { return LoadFlightPlanFile("FIRST.RTE") && pending_entries.plan_cruise_alt == 23000; }},
      {"Veltrane/ZXK40/PanelStates/FIRST.PNL", "pack_l_button=0",
       [] {
         PanelStateLoad(false, "FIRST.PNL");
         return !air.pack_button.left;
       }},
  };
  for (const auto& entry : cases) {
    // FileText runs before PutFile overwrites the file, so the old content follows the new first
    // line. The flight plan also gets two points to load.
    PutFile(entry.file,
            std::string(kByteOrderMark) + entry.first_line + "\r\n" + FileText(entry.file) +
                (Contains(entry.file, ".RTE") ? "[FlightPlan]\nZZZZ 47.45 -122.31 APT\nKSEA 47.4 -122.3 APT\n" : ""));
  }
  // The config case only looks at the loaded settings and reads nothing itself, so the files must
  // be written before Start.
  Start();
  for (const auto& entry : cases) EXPECT_TRUE(entry.read()) << entry.file;
}

}  // namespace
}  // namespace k40
