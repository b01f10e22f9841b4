/*
 * Drives the dispatch page of the flight bag by screen touches and checks the shared load_sheet,
 * the aircraft's tanks and stations, and the text drawn. An entry changes load_sheet first; a set
 * button passes it to the aircraft, and a copy button brings the aircraft's figures back. The page
 * must be opened before the fixture's taps mean anything. The Loading tests skip the screen and
 * call the distribution and arrow functions on that same global sheet.
 */
#include <array>

#include "common/config.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "efb/bag_pilot.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/loading.h"
#include "efb/palette.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
#include "host/gauges/mouse.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr Point kBusinessBox{100, 250};
constexpr Point kEconomyBox{200, 250};
constexpr Point kFwdBox{60, 357};
constexpr Point kAftBox{200, 357};
constexpr Point kZfwBox{120, 380};
constexpr Point kPayloadBox{120, 392};
constexpr Point kFuelBox{120, 404};
constexpr Point kSetFuel{170, 185};
constexpr Point kSetPayload{170, 435};
constexpr Point kAgent{290, 435};

std::array<double, 3> Tanks() {
  return {load_sheet.left_fuel.Quantity(), load_sheet.center_fuel.Quantity(), load_sheet.right_fuel.Quantity()};
}

class Dispatch : public BagPilot {
 protected:
  void Open() {
    Start();
    Press(EfbKey::L1);
  }
  void Tap(Point at) { Press(OnBezel(at.x, at.y)); }
  void Type(std::string_view keys) {
    // The keypad is three cells wide, so '5', at index 4, is touched at (262 + 26, 187 + 25) =
    // (288, 212). A character outside the twelve has no cell.
    for (const char key : keys) {
      const int cell = static_cast<int>(std::string_view("123456789%0<").find(key));
      Touch(262 + 26 * (cell % 3), 187 + 25 * (cell / 3));
    }
  }
  void Enter(Point box, std::string_view keys) {
    Tap(box);
    Type(keys);
    // A number is ended by a second tap on its box. A percentage is complete once '%' is typed, so
    // it gets no closing tap.
    if (!keys.ends_with('%')) Tap(box);
  }
};

TEST_F(Dispatch, TypedFuelFillsTheMainsFirstAndReachesTheTanks) {
  Open();
  // The last key rubs out the 9, leaving 100000 lb: twice 38433 in the mains and the other 23134
  // in the centre tank.
  Enter(kFuelBox, "1000009<");
  EXPECT_TRUE(ShowsAll(kBag, {"DISPATCH  K40-8", "38433 Lbs", "23134 Lbs", "15 %"}));
  Tap(kSetFuel);
  EXPECT_NEAR(Get("sim.fuel_left"), 38433, 20);
  EXPECT_NEAR(Get("sim.fuel_center"), 23134, 20);

  Enter(kFuelBox, "20%");
  // The tanks hold 232809 lb together; 20 per cent is 46561.8, half of it in each main. The
  // aircraft still carries the earlier load, which the next touch copies back.
  EXPECT_THAT(Tanks(), Pointwise(DoubleNear(0.01), {23280.9, 0.0, 23280.9}));
  Touch(30, 185);
  EXPECT_THAT(Tanks(), Pointwise(DoubleNear(20), {38433, 23134, 38433}));
  EXPECT_TRUE(efb_dispatch.efb_copy_feedback.Running());
  EXPECT_TRUE(WaitUntil([] { return !efb_dispatch.efb_copy_feedback.Running(); }, 12));
}

TEST_F(Dispatch, TypedPayloadReachesTheStationsAndCanBeCopiedBack) {
  Open();
  Enter(kPayloadBox, "80000");
  EXPECT_TRUE(ShowsAll(kBag, {"182", "21074 Lbs", "2516 Lbs", "17080 Lbs"}));
  Tap(kSetPayload);
  int station = 0;
  // First 25 business and 182 economy passengers at 190 lb, then the three holds; the five weights
  // add up to 80000.
  for (const double pounds : {4750.0, 34580.0, 21073.52, 17080.28, 2516.2}) {
    EXPECT_NEAR(ReadPayloadStation(++station), pounds, 0.01);
  }

  Enter(kPayloadBox, "0");
  Touch(30, 435);
  Wait(2);
  EXPECT_TRUE(ShowsAll(kBag, {"182", "4750", "17080 Lbs", "80000"}));
}

TEST_F(Dispatch, EntriesStayWithinCapacityAndTakeKilograms) {
  options.variant = 9;
  Open();
  Tap(kFuelBox);
  Type("999999999999");
  EXPECT_EQ(efb.efb_entry, "99999999");
  Tap(kBusinessBox);
  EXPECT_THAT(Tanks(), ElementsAre(38433, 155943, 38433));
  Type("40");
  Tap(kBusinessBox);
  EXPECT_EQ(load_sheet.business_pax.Quantity(), 30);
  Enter(kAftBox, "150%");
  EXPECT_EQ(load_sheet.aft_cargo.Quantity(), 25655);

  config.WeightUnit = "KGS";
  Enter(kFwdBox, "1000");
  Enter(kEconomyBox, "120");
  // The sheet stays in pounds, so 1000 kg is stored as 2204.62, while a passenger count is not
  // converted.
  EXPECT_NEAR(load_sheet.fwd_cargo.Quantity(), 2204.62, 0.001);
  EXPECT_EQ(load_sheet.economy_pax.Quantity(), 120);
  EXPECT_TRUE(ShowsAll(kBag, {"1000 Kgs", "17433 Kgs"}));
}

TEST_F(Dispatch, ZeroFuelWeightIsAlwaysTheEmptyWeightPlusThePayload) {
  Open();
  Enter(kZfwBox, "90%");
  const double zfw = 0.9 * (flight.empty_weight + 87115);
  EXPECT_TRUE(Shows(kBag, Format("%.0f", zfw)));
  Enter(kZfwBox, "300000");
  Touch(157, 380);
  EXPECT_TRUE(Shows(kBag, "300001"));
  // Ten per cent falls below the empty weight itself, so the payload stops at 0 instead of going
  // negative.
  Enter(kZfwBox, "10%");
  EXPECT_EQ(load_sheet.PayloadWeight(), 0);

  EXPECT_EQ(ColorOf(kBag, " LBS"), EfbWhite());
  Enter(kZfwBox, "999999");
  Enter(kFuelBox, "100%");
  EXPECT_DOUBLE_EQ(load_sheet.PayloadWeight(), 87115);
  EXPECT_EQ(ColorOf(kBag, " LBS"), (Color{250, 0, 0}));
}

TEST_F(Dispatch, MainTankSlidersMoveTogetherAndOverruleAnEntry) {
  Open();
  pilot().Drag(kBag, OnBezel(58, 127), OnBezel(96, 127));
  EXPECT_THAT(Tanks(), ElementsAre(38433, 0, 38433));
  EXPECT_TRUE(Shows(kBag, "100 %"));

  Enter({70, 162}, "10000");
  EXPECT_THAT(Tanks(), ElementsAre(10000, 0, 38433));
  const Gauge& other_bag = pilot().GaugeNamed("efb_fo").gauge();
  // Both flight bags work on one load_sheet. One notch down takes a 38th off the right tank, 38433
  // x 37 / 38 = 37421.6, and the left tank is brought to the same figure although it held 10000.
  sim::Mouse::Wheel(other_bag, OnBezel(250, 127), false);
  Wait(0.5);
  EXPECT_THAT(Tanks(), Pointwise(DoubleNear(0.1), {37421.6, 0.0, 37421.6}));
}

TEST_F(Dispatch, LoadAgentProposesPayloadAndBlockFuel) {
  Open();
  EXPECT_FALSE(Shows(kBag, "ZX LOAD AGENT"));
  Cdu("RTE KSEAKPDX 3R 6R EXEC");
  Tap(kAgent);
  EXPECT_TRUE(ShowsAll(kBag, {"KSEA - KPDX", "Domestic", "% PLF", "Reserve Fuel"}));
  EXPECT_NEAR(load_agent.pax_load_factor, 78.5, 7.5);
  Tap(kBusinessBox);
  EXPECT_FALSE(Shows(kBag, "Payload Data"));

  Tap(kAgent);
  Touch(270, 308);
  predictions = {.route_avg_ground_speed = 400, .route_avg_fuel_flow = 12000};
  predictions.clb_burn_per_nm = 60;
  predictions.crz_burn_per_nm = 25;
  predictions.des_burn_per_nm = 10;
  progress = {.dist_to_toc = 100, .dist_to_tod = 900, .dist_to_dest = 1000};
  perf.cost_index_fuel_factor = 0.1;
  OnEfbClick(300, 322, Side::Capt, EfbTouch::Press);
  // The burn is 100 x 60 in climb, 800 x 25 in cruise and 100 x 10 in descent, 27000 lb in all,
  // raised by a tenth through the cost index factor. The reserve is 44 minutes at 12000 lb an
  // hour, or 8800 lb.
  EXPECT_NEAR(load_sheet.FuelWeight(), 27000 * 1.1 + 44 * 200, 0.01);
  EXPECT_NEAR(load_sheet.PayloadWeight(), 52000, 4000);
  Tap(kSetFuel);
  EXPECT_EQ(perf.resv_fuel, 8800);
  EXPECT_TRUE(Shows(kBag, "PLF Src: Domestic"));
}

TEST(Loading, AnyTargetIsMetWithoutANegativeOrOverfullHold) {
  for (const double target : {0.0, 100.0, 5000.0, 86000.0, 87115.0}) {
    for (const double cargo_share : {-0.2, 0.5, 1.0}) {
      DistributePayload(target, 1.2, cargo_share);
      EXPECT_NEAR(load_sheet.PayloadWeight(), target, 1e-6);
      // Within 0.5 of 0.5 means from empty to full, even with a load factor above 1 or a negative
      // cargo share.
      for (const Compartment* hold : load_sheet.Holds()) EXPECT_NEAR(hold->Fill(), 0.5, 0.5);
    }
  }
}

TEST(Loading, FuelArrowsEvenTheMainsAndUseTheCentreTankLast) {
  struct Case {
    std::array<double, 3> before;
    int way;
    std::array<double, 3> after;
  };
  // HeldLonger moves 500 lb. Going down, the centre tank empties first, then the fuller main, or
  // both mains when level; going up, the emptier main fills first and the centre last. A step
  // stops at the limit of a tank: 200 in the centre becomes 0 with the mains untouched, and 38400
  // becomes 38433.
  const Case cases[] = {
      {{1000, 0, 1200}, -1, {1000, 0, 700}},     {{1000, 0, 1000}, -1, {500, 0, 500}},
      {{1000, 200, 1000}, -1, {1000, 0, 1000}},  {{1000, 0, 1200}, 1, {1500, 0, 1200}},
      {{38400, 0, 38400}, 1, {38433, 0, 38433}}, {{38433, 0, 38433}, 1, {38433, 500, 38433}},
  };
  for (const Case& c : cases) {
    load_sheet.left_fuel.Enter(c.before[0]);
    load_sheet.center_fuel.Enter(c.before[1]);
    load_sheet.right_fuel.Enter(c.before[2]);
    StepDispatchField(DispatchField::TotalFuel, c.way, EfbTouch::HeldLonger);
    EXPECT_EQ(Tanks(), c.after);
  }
}

TEST(Loading, PayloadArrowsMovePassengersOnlyWhenTheHoldsAreFullOrEmpty) {
  for (Compartment* hold : load_sheet.Holds()) hold->Enter(99999);
  StepDispatchField(DispatchField::Payload, 1, EfbTouch::Held);
  EXPECT_EQ(load_sheet.economy_pax.Quantity(), 1);
  // One 190 lb passenger boards, and the full forward hold gives up 190 and takes back 100, so the
  // payload rises by just the 100 lb step. The count above relies on economy starting at 0.
  EXPECT_EQ(load_sheet.fwd_cargo.Quantity(), 22906 - 190 + 100);
  StepDispatchField(DispatchField::Payload, -1, EfbTouch::Held);
  EXPECT_EQ(load_sheet.bulk_cargo.Quantity(), 2635);

  for (Compartment* hold : load_sheet.Holds()) hold->Enter(0);
  StepDispatchField(DispatchField::Business, 1, EfbTouch::Held);
  StepDispatchField(DispatchField::Payload, -1, EfbTouch::Press);
  StepDispatchField(DispatchField::Payload, -1, EfbTouch::Press);
  EXPECT_EQ(load_sheet.economy_pax.Quantity(), 0);
  EXPECT_EQ(load_sheet.business_pax.Quantity(), 4);
}

}  // namespace
}  // namespace k40::deck
