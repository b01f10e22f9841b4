/*
 * Checks how the aircraft and the host simulator are recognised from the files in the host's
 * folders. Some tests let a full start do the work and look at the displays and published
 * variables. The others start only the host, put files in place and call the detection functions
 * directly, reading the results from airframe and module_state.
 */
#include "core/server/detection.h"

#include <filesystem>

#include "core/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using Detection = FlightDeck;

TEST_F(Detection, IdentNamesTheVariantAndItsEngines) {
  options.variant = 9;
  Start();
  EXPECT_TRUE(ShowsAll("du5", {"K40-9", "ARV70"}));
  EXPECT_EQ(Get("zxk40_variant"), 9);
  EXPECT_EQ(Get("ZX_ENG_TYPE_RR"), 0);
  EXPECT_EQ(airframe.takeoff_flap_choices, ",5,10,15,17,18,20,");
}

TEST_F(Detection, MorlandEnginesArePublished) {
  options.engines = sim::EngineFamily::Morland;
  Start();
  EXPECT_EQ(Get("ZX_ENG_TYPE_RR"), 1);
  EXPECT_EQ(Get("zxk40_variant"), 8);
  EXPECT_EQ(airframe.takeoff_flap_choices, ",5,15,20,");
}

TEST_F(Detection, AnUnknownAircraftLeavesTheDisplaysBlankAfterTenAttempts) {
  // The only section bears another title, so no attempt can find the aircraft.
  PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg", "[fltsim.0]\ntitle=Other\nsim=zxk40-8\nmodel=ge\npanel=\n");
  Start();
  EXPECT_EQ(airframe.detection_attempts, 10);
  for (const char* gauge : {"du1", "du2", "du3", "du4", "du5", "hud"})
    EXPECT_TRUE(pilot().Texts(gauge).empty()) << gauge;
  EXPECT_FALSE(pilot().Texts("standby").empty()) << "the standby instrument needs no aircraft";
}

TEST_F(Detection, ReadsOnlyTheSectionWithTheTitle) {
  StartHostOnly();
  // The announcement folder has to exist for the parking code abc in the last case to lead to ABC.
  PutFile("Veltrane/ZXK40/Sounds/ZXPAS/abc/welcome.wav", "");
  airframe.aircraft_title = "my own k40";
  // A title outside a section does not count, and neither does a model taken from another section,
  // before or after the right one. The last case shows that case, blanks and line ends do not
  // matter.
  const struct {
    const char* file;
    const char* engine;  // empty: not recognised
  } cases[] = {
      {"title=My Own K40\nsim=zxk40-8\nmodel=ge\npanel=\n", ""},
      {"[a]\ntitle=Other\nmodel=ge\n[b]\ntitle=My Own K40\nsim=zxk40-8\npanel=\n", ""},
      {"[a]\ntitle=My Own K40\nsim=\nmodel=ge\npanel=\n", ""},
      {"[a]\ntitle=My Own K40\nsim=zxk40-8\nmodel=rr\npanel=\n[b]\nmodel=ge\n", "MORLAND 5"},
      {" [a]\r\nTitle = My Own K40 \r\nsim=ZXK40-10\r\nmodel =GE\r\npanel=hires\r\natc_parking_codes=abc", "ARVON-76"},
  };
  for (const auto& [file, engine] : cases) {
    PutFile("SimObjects/Airplanes/A first folder/aircraft.cfg", file);
    EXPECT_EQ(DetectAircraftVariant(), *engine != 0) << file;
    EXPECT_EQ(airframe.engine_type, engine) << file;
  }
  // These are the results of the last case.
  EXPECT_EQ(airframe.aircraft_product_code, "ZXK40-10");
  EXPECT_TRUE(airframe.hires_textures);
  EXPECT_EQ(airframe.announcement_airline_folder, "ABC");
}

TEST_F(Detection, TheHostIsKnownByItsRootFolder) {
  StartHostOnly();
  // Removed so that nothing in the root names a host.
  std::filesystem::remove_all(PathOf("Missions"));
  DetectHostSim();
  EXPECT_EQ(module_state.host_sim_type, HostSimType::Unknown);
  PutFile("ACE.EXE", "");
  DetectHostSim();
  EXPECT_EQ(module_state.host_sim_type, HostSimType::Standard);
  // ACE.EXE is still there, so this file takes precedence over it.
  PutFile("prepar3d.exe", "");
  DetectHostSim();
  EXPECT_EQ(module_state.host_sim_type, HostSimType::Professional);
}

}  // namespace
}  // namespace k40::deck
