/*
 * Checks the states in which a flight can begin or be taken up again: ready to taxi, cold, shut
 * down by a panel state, and restored from a saved flight. The choices in options and the
 * configuration have to be made before Start or Restart, which build the cockpit from them. Later
 * changes are waited for in simulated time, because panel states and autosaves take effect over
 * some seconds.
 */
#include <algorithm>
#include <filesystem>

#include "common/messages.h"
#include "controls/state.h"
#include "core/panel_state.h"
#include "displays/instruments/state.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using sim::EngineFamily;
using Aircraft = std::tuple<int, EngineFamily, const char*>;

class DefaultStart : public FlightDeck, public testing::WithParamInterface<Aircraft> {};

// A test name in GoogleTest may not contain a slash, so "KSEA/16L" loses its own and the first
// case is called Arvon8AtKSEA16L.
std::string AircraftName(const testing::TestParamInfo<Aircraft>& info) {
  const auto [variant, engines, at] = info.param;
  std::string name = Format("%s%dAt%s", engines == EngineFamily::Arvon ? "Arvon" : "Morland", variant, at);
  std::erase(name, '/');
  return name;
}

TEST_P(DefaultStart, IsReadyToTaxiWithoutAMessage) {
  // Unpacks the tuple straight into the three options; their order must stay that of the Aircraft
  // alias.
  std::tie(options.variant, options.engines, options.at) = GetParam();
  Configure("PanelLoadCheckAircraftMatch=1");
  Configure("PanelLoadCheckLatLonMatch=1");
  Start();
  EXPECT_EQ(Get("power_level"), 1000);
  EXPECT_TRUE(Shows("du5", "IDENT"));
  EXPECT_TRUE(ReadFlag(Token::ParkBrake));
  for (const Side side : kSides) {
    EXPECT_TRUE(irs[side].aligned);
    EXPECT_EQ(engine_controls[side].thrott, FuelControl::Run);
  }
  // Leaves time for messages that don't come up at once.
  Wait(5);
  EXPECT_FALSE(AnyFmcMessage());
  EXPECT_EQ(crew_alerts.eicas_warning_count() + crew_alerts.eicas_caution_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fleet, DefaultStart,
                         testing::Values(Aircraft{8, EngineFamily::Arvon, "KSEA/16L"},
                                         Aircraft{9, EngineFamily::Morland, "KPDX"},
                                         Aircraft{10, EngineFamily::Arvon, "KSFO"}),
                         AircraftName);

TEST_F(FlightDeck, AColdStartHasTheBatteryOffAndTheIrsKnobsOn) {
  StartCold();
  EXPECT_EQ(Get("power_level"), 0);
  EXPECT_EQ(Get("ZX_OH_ELE_BAT_Button"), 0);
  EXPECT_EQ(Get("ZX_OH_IRS_LEFT_Switch") + Get("ZX_OH_IRS_RIGHT_Switch"), 2);
  // The knobs are on, but without power nothing is aligned yet.
  EXPECT_FALSE(IsAnyIrsAligned());
  EXPECT_FALSE(AnyFmcMessage());
}

TEST_F(FlightDeck, ColdAndDarkShutsARunningAircraftDown) {
  Start();
  PanelStateLoad(true, "COLD & DARK.PNL");
  // The power doesn't go at the moment of loading, so it is polled for up to 30 seconds.
  EXPECT_TRUE(WaitUntil([this] { return Get("power_level") == 0; }, 30));
  EXPECT_FALSE(IsAnyIrsAligned());
}

TEST_F(FlightDeck, ASavedFlightStartsWithItsOwnPanelState) {
  Start();
  // A setting that differs from a normal start, so that finding it again after the restart proves
  // that the saved state was loaded.
  Set("ZX_OH_AC_LPACK_Button", 0);
  Wait(2);
  simulator().events.SaveFlight("My Trip.flt");
  // The frames let the cockpit notice the save and write its panel state beside the flight.
  Frames(2);
  EXPECT_FALSE(AnyFmcMessage());

  options.flight = "My Trip.flt";
  Restart();
  EXPECT_EQ(Get("ZX_OH_AC_LPACK_Button"), 0);
  EXPECT_TRUE(Shows("du5", "PANEL STATE LOADED"));
}

TEST_F(FlightDeck, EnRouteTheFlightIsSavedEveryHalfMinuteUntilTheLanding) {
  const std::string autosaved = "Veltrane/ZXK40/PanelStates/ZXK40 Autosave-FLT.PNL";
  const auto saved_notice = [&] {
    return std::ranges::any_of(simulator().events.Tips(), [](const auto& tip) {
      return tip.text == "Saved the flight \"ZXK40 Autosave\": ZXK40 Flight AutoPanel Save";
    });
  };
  Configure("PanelAutoSaveEnroute=1");
  Start();
  route.fms_fpln_active = RouteState::Entered;
  flight_log.fplog_mode = LogPhase::Climb;
  // Longer than the half-minute interval: a climb with a route that is merely entered, not active,
  // must not save anything.
  Wait(35);
  EXPECT_FALSE(saved_notice());
  EXPECT_EQ(FileText(autosaved), "");

  route.fms_fpln_active = RouteState::Active;
  // One interval with three seconds to spare.
  EXPECT_TRUE(WaitUntil(saved_notice, 33));
  EXPECT_NE(FileText(autosaved), "");

  flight_log.fplog_mode = LogPhase::Landing;
  // The file saved during the climb has to go first, or it would be taken for a new one below. A
  // file that isn't there reads as empty text.
  std::filesystem::remove(PathOf(autosaved));
  Wait(35);
  EXPECT_EQ(FileText(autosaved), "");
}

}  // namespace
}  // namespace k40::deck
