/*
 * Flies simulated traffic at the aircraft and checks the collision advisories through their level,
 * vertical speed limits, sounds and display colours. Place sets one intruder relative to the
 * aircraft and lets a second pass, so the advisory has been worked out when it returns. Most tests
 * go through the simulator, while the last one swaps the global host and calls the acquisition
 * step directly.
 */
#include "core/state.h"
#include "displays/nd/state.h"
#include "displays/units/window.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "panels/tcas/acquisition.h"
#include "panels/tcas/state.h"
#include "platform/traffic.h"
#include "support/text.h"

namespace k40 {
namespace {

class TcasEncounter : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    // The aircraft flies south, so traffic on the default heading of 0 meets it head-on. At 250 kt
    // each, the two close at 500 kt.
    PutInFlight({46.5, -122.6}, 15000, 180, 200);
    Set("sim.ground_speed", 250);
    Set("ZX_AFT_Transponder_Knob", 4);
  }

  // Straight ahead at 250 kt, head-on unless it is given another heading.
  void Place(int number, double distance_nm, double above_ft, double fpm, double heading = 0) {
    // Altitude is taken from the aircraft's own at the moment of the call, and each call sets all
    // five values again, so nothing is left over from an earlier placing.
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
  // 6 nm at 500 kt take 43.2 s, which the display shows as 43. Climbing 430 ft at 600 fpm takes 43
  // s too, so both ways the intruder arrives together with the aircraft.
  Place(1, 6, -430, 600);
  EXPECT_EQ(Level(), 1);
  EXPECT_TRUE(Heard("Traffic Traffic.wav"));
  EXPECT_TRUE(ShowsAll("TCAS", {"N1TFC", "Traffic Tau:   43", "Closing spd:  500", "TRAFFIC ADVISORY"}));

  Set("sim.pitch", 2);
  // Now 3 nm are left, or 21.6 s, and the traffic advisory becomes a resolution advisory.
  Place(1, 3, -200, 600);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 1500);
  // 99999 stands for no upper limit, as -99999 does for no lower one once the conflict is over.
  EXPECT_EQ(Get("tcas_ra_vs_max"), 99999);
  // 250 kt is about 25,317 ft per minute, and a climb of 1500 over that is an angle of 3.39
  // degrees.
  EXPECT_NEAR(Get("tcas_ra_fpa_tgt"), 3.39, 0.005);
  EXPECT_NEAR(Get("tcas_ra_pitch_min"), 6.5, 0.01);
  EXPECT_TRUE(Heard("Climb Climb.wav"));
  EXPECT_EQ(deck::module_state.tcas_target_table.at(0).threat, TrafficThreat::ResolutionAdvisory);

  // The intruder is level and 500 ft below, so no further climb is demanded, only that the
  // aircraft does not descend.
  Place(1, 0.5, -500, 0);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 0);
  EXPECT_TRUE(Heard("Level Off"));

  Set("ZX_AFT_Transponder_Knob", 3);
  Wait(1);
  EXPECT_FALSE(Heard("Clear of Conflict.wav")) << "the threat persists";
  // On the same heading at the same speed the two no longer close, which ends the conflict
  // although only 2 nm separate them.
  Place(1, 2, -500, 0, 180);
  EXPECT_TRUE(Heard("Clear of Conflict.wav"));
  EXPECT_EQ(Get("tcas_ra_vs_min"), -99999);
}

TEST_F(TcasEncounter, FollowsTheHighestThreatAndEndsWhenItIsGone) {
  // The first intruder is nearer but 2000 ft below and level. The second is only 200 ft above and
  // descending, so it decides the sense: down.
  Place(1, 1.5, -2000, 0);
  Place(2, 3, 200, -600);
  EXPECT_EQ(Get("tcas_ra_vs_max"), -1500);
  EXPECT_TRUE(Heard("Descend Descend.wav"));
  // A distance of zero takes the aircraft out of the traffic.
  Place(1, 0, 0, 0);
  Place(2, 0, 0, 0);
  EXPECT_EQ(Level(), 0);
}

TEST_F(TcasEncounter, LevelTrafficAtOurAltitudeGetsASenseAndMoves) {
  // With no height difference and no vertical speed there is nothing to choose a sense by, and the
  // result must still be a definite one.
  Place(1, 3, 0, 0);
  EXPECT_EQ(Get("tcas_ra_vs_min"), 1500);
  Set("sim.frozen", 0);
  // 7.2 s at 500 kt cover 1 nm, which brings 3 nm down to 2.
  Wait(7.2);
  EXPECT_NEAR(Get("sim.traffic1_distance"), 2, 0.05);
}

TEST_F(TcasEncounter, TheWindowTheGroundAndTheKnobLimitIt) {
  // The vertical window ends between 2690 and 2710 ft, and the third aircraft is too far away, so
  // one target remains.
  Place(1, 5, 2690, 0);
  Place(2, 5, 2710, 0);
  Place(3, 15, 0, 0);
  EXPECT_EQ(deck::module_state.tcas_target_table.size(), 1U);

  // Close to the ground an encounter this near stays at a traffic advisory.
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
  // One entry shows that the reload left no doubled target behind.
  EXPECT_EQ(deck::module_state.tcas_target_table.size(), 1U);
}

TEST_F(TcasEncounter, TheNdShowsATrafficAdvisoryAmberAndAResolutionAdvisoryAsARedSquare) {
  K40_NEEDS_PIXELS();
  deck::nd_settings[Side::Capt].nd_tfc_on = deck::NdLayer::Menu;
  Place(1, 6, -430, 600);
  EXPECT_EQ(ColorOf("du2", "-04"), (Color{233, 183, 62}));

  Set("sim.pitch", 2);
  Place(1, 3, -200, 600);
  ASSERT_EQ(Level(), 2);
  // -190 ft is cut to whole hundreds, hence -01 and not -02.
  const std::optional<sim::DrawnText> tag = FindText("du2", "-01");  // it has climbed 10 ft since it was placed
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->color, (Color{241, 1, 1}));
  // The square's top edge lies 8 units above a tag that is written below it, its middle 4 to the tag's right.
  const sim::Image picture = pilot().Picture("du2");
  const int scale = picture.PixelSize().width / deck::kDuWidth;
  const Color square = picture.PixelAt(scale * (tag->at.x + 4), scale * (tag->at.y - 4));
  EXPECT_GT(square.r, 150);
  EXPECT_LT(square.g + square.b, 30);
}

// A host that knows only the others' names and places lists neither the user's aircraft nor engines nor anything to
// tell a flight by; then every aircraft it lists is tracked, whatever its height.
class FewFacts final : public Traffic {
 public:
  // Range and count are ignored, so whatever is filtered out below was filtered by the acquisition
  // itself.
  std::vector<OtherAircraft> Within(double, int) override { return aircraft; }
  bool HasPositionsOnly() override { return positions_only; }

  std::vector<OtherAircraft> aircraft;
  bool positions_only = false;
};

TEST_F(TcasEncounter, EveryListedAircraftIsTrackedWhenTheHostKnowsOnlyPositions) {
  const double altitude = Get("sim.altitude");
  const auto near = [&](const char* ident, double above_ft, bool engine_running) {
    return OtherAircraft{.atc_id = ident,
                         .airline = "ACME",
                         .flight_number = "12",
                         .latitude = 46.45,
                         .longitude = -122.6,
                         .altitude_ft = altitude + above_ft,
                         .ground_speed_kt = 300,
                         .climb_fpm = 500,
                         .engine_running = engine_running};
  };
  FewFacts traffic;
  traffic.aircraft = {near("FIRST", 0, true), near("GLIDER", 0, false), near("HIGH", 5000, true),
                      near("NEAR", 1000, true)};
  Host with_traffic = *host;
  with_traffic.traffic = &traffic;
  // The global host points at locals of this test until it is put back at the end. Checks in
  // between must therefore not leave the test early, which is why they are EXPECT and not ASSERT.
  const Host* const own_host = std::exchange(host, &with_traffic);

  // With full facts FIRST is passed over as the user's own entry, GLIDER for its stopped engine
  // and HIGH for its 5000 ft. With positions only all four stay, and the given speed and flight
  // number are not used.
  const struct {
    bool positions_only;
    std::vector<std::string> idents;
    std::string flight;
    double ground_speed;
  } cases[] = {{false, {"NEAR"}, "ACME12", 300}, {true, {"FIRST", "GLIDER", "HIGH", "NEAR"}, "ABCDABCD", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.positions_only ? "positions only" : "full facts");
    traffic.positions_only = c.positions_only;
    fbw::AcquireTrafficTargets();
    std::vector<std::string> idents;
    // Targets are counted from 1, up to and including the count.
    for (int i = 1; i <= fbw::tcas.tcas_target_cnt; ++i) idents.push_back(fbw::tcas.tcas_targets[i].atc_id);
    EXPECT_EQ(idents, c.idents);
    EXPECT_EQ(fbw::tcas.tcas_targets[1].flight, c.flight);
    EXPECT_EQ(fbw::tcas.tcas_targets[1].gnd_speed, c.ground_speed);
  }
  host = own_host;
}

}  // namespace
}  // namespace k40
