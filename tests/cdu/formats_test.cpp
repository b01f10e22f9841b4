/*
 * Checks how positions, arrival times and fuel predictions are worked out, with figures simple
 * enough to follow by hand. The tests set the clock, speeds and burn rates directly in shared
 * state before calling the functions.
 */
#include "cdu/toolkit/formats.h"

#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "fmc/estimates.h"
#include "fmc/fuel.h"

namespace k40::deck {
namespace {

using CduFormats = CduTest;

TEST_F(CduFormats, PositionsHaveFixedFields) {
  EXPECT_EQ(CduPositionEntry({47.3758, -122.1385}), "N4722.5W12208.3");
  // The literal is split because a hex escape takes in all hex digits that follow it, and would
  // swallow the 06.
  EXPECT_EQ(CduPositionText({-3.1, 8.5}).lat,
            "S03\xB0"
            "06.0");
  EXPECT_EQ(CduPositionText({-3.1, 8.5}).lon,
            "E008\xB0"
            "30.0");
}

TEST_F(CduFormats, EtaCarriesMinutesAndDays) {
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  EXPECT_EQ(EtaAtDistance(153, 450).Text(), "0010Z");
  // At 60 kt 9.9 miles take 9.9 minutes, giving 23:59.9, which is cut to 2359 and not rounded up.
  EXPECT_EQ(EtaAtDistance(9.9, 60).Text(), "2359Z");
  EXPECT_EQ(EtaAtDistance(2500, 100).Text(), "0050Z");
  // With no speed the result is the present time.
  EXPECT_EQ(EtaAtDistance(100, 0).Text(), "2350Z");
}

// At 18:23:50, ten miles at 600 kt are flown by 18:24:50, as the map reads it "1824.8".
TEST_F(CduFormats, EtaCountsTheClocksSeconds) {
  sim_clock.zulu_hour = 18;
  sim_clock.zulu_minute = 23;
  sim_clock.clock_second = 50;
  const Eta eta = EtaAtDistance(10, 600);
  EXPECT_EQ(eta.Text(), "1824Z");
  EXPECT_EQ(eta.tenths, 8);
  EXPECT_EQ(EtaAtDistance(2, 600).Text(), "1824Z");
}

TEST_F(CduFormats, FuelBurnsAtTheRateOfEachPhase) {
  perf_init.fuel_weight_offset = 20000 - TotalFuelWeight();
  perf.cost_index_fuel_factor = 0.5;
  predictions.clb_burn_per_nm = 40;
  predictions.crz_burn_per_nm = 20;
  predictions.des_burn_per_nm = 10;
  progress.dist_to_toc = 100;
  progress.dist_to_tod = 300;
  // The factor adds to the burn: 50 x 40 x 1.5 = 3000 off 20000. At 400 NM the phases take 6000,
  // 6000 and 1500, leaving 6500.
  EXPECT_EQ(FuelAtDistance(50), 17000);
  EXPECT_EQ(FuelAtDistance(200), 11000);
  EXPECT_EQ(FuelAtDistance(400), 6500);
  EXPECT_EQ(FuelAtDistance(4000), 0);
  vnav.toc = vnav.tod = true;
  EXPECT_EQ(FuelAtDistance(100), 18500);
}

}  // namespace
}  // namespace k40::deck
