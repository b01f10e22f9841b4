/*
 * Types entries into the performance initialisation page and checks what it shows and what the
 * shared state then holds. Put types an entry and presses a line key, and Exec turns a pending
 * change into an executed one. Weights are typed in thousands of config.WeightUnit and held in
 * pounds.
 */
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "displays/palette.h"
#include "fmc/fuel.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

class PerfInitPage : public CduTest {
 protected:
  PerfInitPage() { cdu().fms_page = CduPageId::PerfInit; }
};

TEST_F(PerfInitPage, FieldsTakeWhatLiesInTheirRange) {
  // The rows run in order on one page, so an accepted value stays until a later row replaces it; a
  // row that names no unit is in pounds.
  const struct {
    CduKeyCode key;
    const char* entry;
    const char* shown;  // null: rejected
    const char* unit = "LBS";
  } cases[] = {
      {L2, "100", "100.0"},        {L2, "235.1", nullptr},       {L3, "242", nullptr},
      {L3, "242.1", "242.1"},      {L3, "420.1", nullptr},       {L3, "109.9", "109.9", "KGS"},
      {L3, "190", nullptr, "KGS"}, {L4, "210.1", nullptr},       {L4, "", nullptr},
      {R1, "FL350", "FL350"},      {R1, "180", "18000"},         {R1, "18001", "FL180"},
      {R1, "999", nullptr},        {R1, "99999999999", nullptr}, {R2, "0", "  0"},
      {R2, "00", nullptr},         {R2, "1000", nullptr},        {R4, "39.5", " 39.5 %"},
      {R4, "5.9", nullptr},        {R5, "2000", "2000"},         {R5, "9001", nullptr},
  };
  for (const auto& [key, entry, shown, unit] : cases) {
    config.WeightUnit = unit;
    ExpectEntry(entry, key, shown);
  }
  // The refused 999 and 99999999999 must leave the full 18001 in place, although the field shows
  // it as FL180.
  EXPECT_EQ(perf.cruise_alt, 18001);
  // From the row typed in kilograms: 109.9 thousand times 2.20462 is about 242288 lb.
  EXPECT_NEAR(flight.zero_fuel_weight, 242288, 1);
}

TEST_F(PerfInitPage, FuelIsManualOnlyFromAnEntryUntilDelete) {
  Put("341", L3);
  Put("100", L2);
  EXPECT_TRUE(Shows("LB MANUAL") && Shows("441.0"));
  Put("", L2);
  EXPECT_TRUE(Shows("441.0")) << "an empty scratchpad enters nothing";
  Delete(L2);
  EXPECT_TRUE(Shows("LB CALC"));
}

// Fuel typed in kilograms counts 2.20462 lb each; the zero fuel weight and the reserves take the finer factor.
TEST_F(PerfInitPage, KilogramsBecomePoundsByTheFactorOfEachField) {
  config.WeightUnit = "KGS";
  Put("100", L2);
  // Typed fuel is kept as an offset from the tanks' total, so the sum gives back the entry. The
  // finer factor would give 220462.262 and miss the tolerance.
  EXPECT_NEAR(perf_init.fuel_weight_offset + TotalFuelWeight(), 220462, 0.001);
  Put("150", L3);
  EXPECT_NEAR(perf_init.entered_zfw, 330693.393, 0.001);
  Put("10", L4);
  EXPECT_NEAR(perf.resv_fuel, 22046.2262, 0.0001);
}

TEST_F(PerfInitPage, CruiseAltitudeActivatesTheRouteAndEraseBringsBackTheExecutedOne) {
  EnterRoute();
  Put("350", R1);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Activated);
  Press(Exec);

  Put("370", R1);
  Put("390", R1);
  EXPECT_TRUE(Shows("FL390") && Shows("<ERASE"));
  // Two altitudes were typed since Exec; erasing must go back to the executed FL350, not to the
  // 370 in between.
  Press(L6);
  EXPECT_TRUE(Shows("FL350") && Shows("<INDEX"));

  Put("50", R2);
  // Executing a cost index must not revive an erased altitude.
  Press(Exec);
  EXPECT_EQ(perf.cruise_alt, 35000);
}

TEST_F(PerfInitPage, OnAnActiveRouteCostIndexAndStepSizeWaitForExec) {
  ActivateRoute();
  perf.cost_index = 30;
  Put("120", R2);
  Put("RVSM", R5);
  EXPECT_EQ(ColorOf("120"), Black());
  EXPECT_EQ(ColorOf("RVSM"), Black());
  EXPECT_EQ(perf.cost_index, 30);

  Press(Exec);
  EXPECT_EQ(ColorOf("120"), White());
  EXPECT_EQ(perf.fms_step_size, kStepSizeRvsm);
}

}  // namespace
}  // namespace k40::deck
