#include "core/state.h"
#include "fixture/flight_deck.h"
#include "support/text.h"

namespace k40 {
namespace {

class TcasEncounter : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    PutInFlight({46.5, -122.6}, 15000, 180, 200);
    Set("sim.ground_speed", 250);
    Set("ZX_AFT_Transponder_Knob", 4);
  }

  // Straight ahead at 250 kt, head-on unless it is given another heading.
  void Place(int number, double distance_nm, double above_ft, double fpm, double heading = 0) {
    const auto set = [&](const char* what, double value) { Set(Format("sim.traffic%d_%s", number, what), value); };
    set("altitude", Get("sim.altitude") + above_ft);
    set("vertical_speed", fpm);
    set("heading", heading);
    set("speed", 250);
    set("distance", distance_nm);
    Wait(1);
  }

  double Level() { return Get("tcas_advisory_level"); }
};

TEST_F(TcasEncounter, GoesFromTrafficToClimbToLevelOffToClear) {
  Place(1, 6, -430, 600);
  EXPECT_EQ(Level(), 1);
  EXPECT_TRUE(Heard("Traffic Traffic.wav"));
  EXPECT_TRUE(ShowsAll("TCAS", {"N1TFC", "Traffic Tau:   43", "Closing spd:  500", "TRAFFIC ADVISORY"}));

  Set("sim.pitch", 2);
  Place(1, 3, -200, 600);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 1500);
  EXPECT_EQ(Get("tcas_ra_vs_max"), 99999);
  EXPECT_NEAR(Get("tcas_ra_fpa_tgt"), 3.39, 0.005);
  EXPECT_NEAR(Get("tcas_ra_pitch_min"), 6.5, 0.01);
  EXPECT_TRUE(Heard("Climb Climb.wav"));
  EXPECT_EQ(deck::module_state.tcas_target_table.at(0).threat, TrafficThreat::ResolutionAdvisory);

  Place(1, 0.5, -500, 0);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 0);
  EXPECT_TRUE(Heard("Level Off"));

  Set("ZX_AFT_Transponder_Knob", 3);
  Wait(1);
  EXPECT_FALSE(Heard("Clear of Conflict.wav")) << "the threat persists";
  Place(1, 2, -500, 0, 180);
  EXPECT_TRUE(Heard("Clear of Conflict.wav"));
  EXPECT_EQ(Get("tcas_ra_vs_min"), -99999);
}

TEST_F(TcasEncounter, FollowsTheHighestThreatAndEndsWhenItIsGone) {
  Place(1, 1.5, -2000, 0);
  Place(2, 3, 200, -600);
  EXPECT_EQ(Get("tcas_ra_vs_max"), -1500);
  EXPECT_TRUE(Heard("Descend Descend.wav"));
  Place(1, 0, 0, 0);
  Place(2, 0, 0, 0);
  EXPECT_EQ(Level(), 0);
}

TEST_F(TcasEncounter, LevelTrafficAtOurAltitudeGetsASenseAndMoves) {
  Place(1, 3, 0, 0);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 1500);
  Set("sim.frozen", 0);
  Wait(7.2);
  EXPECT_NEAR(Get("sim.traffic1_distance"), 2, 0.05);
}

TEST_F(TcasEncounter, TheWindowTheGroundAndTheKnobLimitIt) {
  Place(1, 5, 2690, 0);
  Place(2, 5, 2710, 0);
  Place(3, 15, 0, 0);
  EXPECT_EQ(deck::module_state.tcas_target_table.size(), 1U);

  Set("sim.radio_altitude", 1040);
  Place(1, 1, -100, 600);
  EXPECT_EQ(Level(), 1);
  Set("ZX_AFT_Transponder_Knob", 2);
  Frames(1);
  EXPECT_EQ(Level(), 0);
}

TEST_F(TcasEncounter, WorksAgainAfterAPanelReload) {
  simulator().Load(test::LinkedModules());
  simulator().RunStartUp();
  Set("ZX_AFT_Transponder_Knob", 4);
  Place(1, 3, -200, 600);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(deck::module_state.tcas_target_table.size(), 1U);
}

}  // namespace
}  // namespace k40
