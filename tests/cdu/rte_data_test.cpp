/*
 * Checks the route data page and the wind pages opened from it. The fixture activates a route from
 * ZZAA over AAAAA to DDDDD and on to ZZBB; row 1 stands for leg 1, and a right-hand key opens the
 * wind page of its row. Edits go to the modified route and reach the active one through Exec.
 */
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "controls/state/flight_phase.h"
#include "fmc/fuel.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

class RteData : public CduTest {
 protected:
  void SetUp() override {
    CduTest::SetUp();
    ActivateRoute();
    Open(CduPageId::RteData);
  }

  // Each leg of 15 NM takes two and a half minutes and 300 lb.
  static void Predict() {
    predictions.route_avg_ground_speed = 360;
    flight.ground_speed = 360;
    predictions.clb_burn_per_nm = predictions.crz_burn_per_nm = predictions.des_burn_per_nm = 20;
    // The offset is added to what the tanks hold, so this makes 40000 lb whatever their content.
    perf_init.fuel_weight_offset = 40000 - TotalFuelWeight();
    // Five minutes before midnight, so that the times run over it: AAAAA at 23:57:30, CCCCC at
    // 00:02:30.
    sim_clock.zulu_hour = 23;
    sim_clock.zulu_minute = 55;
  }
};

TEST_F(RteData, TimeAndFuelRunAlongTheRouteButNotOverADiscontinuity) {
  Predict();
  Draw();
  // Three legs of 300 lb leave 39.1 at CCCCC and a fourth 38.8 at DDDDD; the last 60 NM to ZZBB
  // take 1200 lb more, hence 37.6.
  EXPECT_TRUE(Shows("2357Z") && Shows("39.7") && Shows("0002Z") && Shows("39.1") && Shows("37.6"));

  BeginRouteEdit();
  ReplaceLegWithDiscontinuity(2);
  FinishRouteEdit();
  Draw();
  EXPECT_TRUE(Shows("39.4") && Shows("38.2"));  // DDDDD and ZZBB, without the 30 NM from AAAAA to CCCCC
}

TEST_F(RteData, TheUplinkPromptFollowsTheRequest) {
  Press(R6);
  EXPECT_THAT(NewestMessage(), testing::StartsWith("INVALID WIND DATA UPLINK"));
  EXPECT_FALSE(phase_flags.wind_uplink_delay.Running());

  // The time left on the timer picks the prompt, and a press while it runs draws no message.
  for (const auto& [delay, prompt] : {std::pair{3, "REQUESTING"}, {2, "SENT"}}) {
    phase_flags.wind_uplink_delay.Start(RealSeconds(delay));
    Put("", R6);
    EXPECT_TRUE(Shows(prompt) && NewestMessage().empty()) << prompt;
  }
  phase_flags.wind_uplink_delay.Stop();
  phase_flags.wind_uplink_received = true;
  Press(R6);
  EXPECT_TRUE(Shows("MOD") && Shows("REQUEST>"));
}

TEST_F(RteData, AWindAndATemperatureWaitForExec) {
  route.active_route_legs[2].wind_layers[3].wind_alt = 30000;
  Press(R2);
  // With no temperature entered the page shows the standard one, 15 - 1.98 x 30 = -44.4 degrees.
  // The literal is split because c is a hexadecimal digit and would be read into the escape.
  EXPECT_TRUE(Shows("BBBBB") && Shows("FL300") &&
              Shows("-44\xB0"
                    "c"));

  const std::pair<const char*, CduKeyCode> refused[] = {{"999", L1},     {"99", L1},     {"FL350", L1}, {"360/10", R4},
                                                        {"270/400", R4}, {"250/60", R5}, {"999/0", R5}, {"250", R5}};
  for (const auto& [entry, key] : refused) {
    Put(entry, key);
    EXPECT_THAT(NewestMessage(), testing::StartsWith("INVALID ")) << entry;
    EXPECT_FALSE(IsRouteModified()) << entry;
  }

  Put("270/45", R4);
  // Zero degrees at 10000 ft is 4.8 above the standard there; the same excess turns -44.4 at FL300
  // into -39.6, shown as -40.
  Put("100/0", R5);
  EXPECT_TRUE(Shows("270\xB0/45") && Shows("-40\xB0"
                                           "c"));
  EXPECT_EQ(ColorOf("10000/0"), ColorOf("MOD"));
  EXPECT_EQ(ActiveLeg(2).wind_layers[3].wind_spd, 0);

  Predict();
  Press(R6);
  EXPECT_EQ(ColorOf("W"), ColorOf("MOD"));
  Press(Exec);
  EXPECT_EQ(ActiveLeg(2).wind_layers[3], (WindLayer{30000, 270, 45}));
}

TEST_F(RteData, ADeletedLayerLeavesTheOthersInPlace) {
  route.active_route_legs[1].wind_layers = {{{}, {35000, 0, 0}, {24000, 0, 0}, {17000, 0, 0}}};
  Press(R1);
  Delete(L1);
  // The first layer is empty, so deleting it must not open a modification.
  EXPECT_FALSE(IsRouteModified());
  Delete(L3);
  EXPECT_TRUE(Shows("MOD") && Shows("FL350") && Shows("17000"));
  EXPECT_FALSE(Shows("FL240") || Shows("DELETE"));
  Press(L6);
  EXPECT_TRUE(Shows("FL240"));
}

TEST_F(RteData, SteppingLeavesTheDestinationsWindPageForGood) {
  Press(R5);
  // The destination counts as page 5 beside the four waypoints. Stepping runs over those four, so
  // going forward and back ends on DDDDD.
  EXPECT_TRUE(Shows("ZZBB") && Shows("5/4"));
  Press(NextPage);
  Press(PrevPage);
  EXPECT_TRUE(Shows("DDDDD") && Shows("4/4"));
}

}  // namespace
}  // namespace k40::deck
