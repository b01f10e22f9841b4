// The autopilot gives the controls back in a turn: from then on the surfaces take the pilot's own inputs, at every
// rate of time. Hands off, the aircraft then keeps about the bank at which it was let go.

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "fixture/autopilot_flight.h"
#include "host/gauges/mouse.h"
#include "host/world/earth.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;

constexpr LatLon kOverOlympia = {46.97, -122.90};

struct LetGo {
  double altitude_ft;
  double rate;
};

class RollingIntoATurn : public AutopilotFlight {
 protected:
  // Level on ALT and HDG SEL at 250 kt, with time at the rate, rolling into a right turn. The modules come from their
  // own files when asked, the DLLs in the Windows build.
  void RollIntoATurn(const LetGo& flight, bool from_module_files = false) {
    if (from_module_files) {
      Restart();
      MakeReadyToFly();
    } else {
      StartReadyToFly();
    }
    Cruise(kOverOlympia, flight.altitude_ft, 90, 250);
    Wait(20);
    Set("sim.rate", flight.rate);
    Set("sim.mcp_heading", Get("sim.heading") + 60);
  }
};

class HandsOffAfterTheAutopilot : public RollingIntoATurn, public testing::WithParamInterface<LetGo> {};

// The pilot takes the autopilot out with the Z key at 10 degrees of bank, while it still rolls the aircraft in. The
// host hands the module the key before it flies the next frame, and the autopilot lets go there and then: the host
// flies none of its aileron after the key, at any rate. The roll under way carries the wings on a degree or two, and at
// 16x up to three: the autopilot rolls in at 4.4 degrees a second at every rate, and the host flies the roll on over
// its frame of nine tenths of a second. Let go in the module's next frame instead, the host flew the autopilot's
// aileron for one more, nine tenths of a second at 16x, and the bank went on to 20 degrees; left where the autopilot
// last put it, the aileron rolled the aircraft on to the bank protection's 31.
TEST_P(HandsOffAfterTheAutopilot, KeepsTheBankAtWhichItWasLetGo) {
  constexpr double kLetGoBank = 10;
  constexpr double kWatchedSeconds = 30;  // simulated
  constexpr double kMostBank = 17;
  // Up to 4x the bank hold brings the wings back by a few degrees.
  constexpr double kBankWithin = 5;
  constexpr double kMostLostFt = 100;
  const LetGo flight = GetParam();
  RollIntoATurn(flight);
  // The first frame at 10 degrees or more: at 16x the bank is then up to a frame's roll beyond, 13.5 degrees.
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.bank") >= kLetGoBank; }, 30));
  const double at_the_key = Get("sim.bank");
  const double altitude_ft = Get("sim.altitude");
  simulator().events.PilotKey(ApOffKey, 0);  // the Z key, between two frames
  double largest_off = 0;
  double largest = at_the_key;
  const double start = Get("sim.seconds");
  while (Get("sim.seconds") - start < kWatchedSeconds) {
    Frames(1);
    EXPECT_EQ(Get("ZX_ap_master_l"), 0);
    largest_off = std::max(largest_off, std::abs(Get("sim.bank") - at_the_key));
    largest = std::max(largest, std::abs(Get("sim.bank")));
  }
  RecordProperty("bank_at_the_key", Format("%.1f", at_the_key));
  RecordProperty("largest_bank", Format("%.1f", largest));
  RecordProperty("lost_ft", Format("%.0f", altitude_ft - Get("sim.altitude")));
  EXPECT_LT(largest, kMostBank);
  EXPECT_LT(largest_off, kBankWithin) << "from " << at_the_key;
  EXPECT_LT(altitude_ft - Get("sim.altitude"), kMostLostFt);
}

INSTANTIATE_TEST_SUITE_P(, HandsOffAfterTheAutopilot,
                         testing::Values(LetGo{10000, 1}, LetGo{10000, 4}, LetGo{10000, 8}, LetGo{10000, 16},
                                         LetGo{19000, 8}, LetGo{19000, 16}),
                         [](const testing::TestParamInfo<LetGo>& info) {
                           return Format("At%.0fFtAt%gx", info.param.altitude_ft, info.param.rate);
                         });

struct BusyHost {
  double rate;
  int frames_per_second;
};

class TheDisengageBar : public RollingIntoATurn, public testing::WithParamInterface<BusyHost> {
 protected:
  double Aileron() {
    return simulator().aircraft.With([](const sim::AircraftState& state) { return state.controls.aileron; });
  }
  // Between two frames, as the host hands on a click.
  void Pull(std::string_view gauge, Point at) {
    sim::Mouse mouse;
    mouse.Press(pilot().GaugeNamed(gauge).gauge(), at, mouse::kLeftClick);
    mouse.Release();
  }
};

// The pilot pulls the disengage bar at 10 degrees of bank, while the autopilot still rolls the aircraft in, on the
// glareshield or on the autoflight computer's own panel, and the next frame flies as it does after the Z key: on the
// pilot's aileron, none of the autopilot's, to the same bank. On a host that draws few frames each one is long: at 16x
// on 18 frames nine tenths of a simulated second, at real time on a host that draws one a second a whole second. Let go
// in the autoflight computer's frame instead, that frame flew on the autopilot's aileron, and 3 degrees further. The
// modules are loaded from their files, so that in the Windows build the bar's event passes between the two DLLs.
TEST_P(TheDisengageBar, LetsGoBeforeTheNextFrameFliesAsTheKeyDoes) {
  constexpr double kLetGoBank = 10;
  struct Way {
    const char* name;
    const char* short_name;
    const char* panel;  // none for the key
    Point bar;
    double autopilots_aileron = 0;
    double aileron = 0;  // what the next frame flies
    double bank = 0;     // after it
  };
  Way ways[] = {
      {"the key", "key", nullptr, {}},
      {"the glareshield's bar", "bar", "MCP", {320, 160}},
      {"the autoflight panel's bar", "panel_bar", "AP_MCP", {340, 176}},
  };
  const BusyHost host = GetParam();
  options.frames_per_second = host.frames_per_second;
  for (Way& way : ways) {
    SCOPED_TRACE(way.name);
    RollIntoATurn({10000, host.rate}, true);
    ASSERT_TRUE(WaitUntil([&] { return Get("sim.bank") >= kLetGoBank; }, 30));
    way.autopilots_aileron = Aileron();
    ASSERT_GT(way.autopilots_aileron, 0.05);  // rolling right
    way.panel ? Pull(way.panel, way.bar) : simulator().events.PilotKey(ApOffKey, 0);
    simulator().events.DeliverPilotInputs();  // as the host hands them over before each frame
    way.aileron = Aileron();
    Frames(1);
    EXPECT_EQ(Get("ZX_ap_master_l"), 0);
    way.bank = Get("sim.bank");
  }
  for (const Way& way : ways) RecordProperty(Format("bank_after_the_%s", way.short_name), Format("%.2f", way.bank));
  const Way& key = ways[0];
  for (const Way& bar : std::span(ways).subspan(1)) {
    SCOPED_TRACE(bar.name);
    EXPECT_NEAR(bar.aileron, key.aileron, 1e-3);
    EXPECT_LT(std::abs(bar.aileron), bar.autopilots_aileron / 4);
    EXPECT_NEAR(bar.bank, key.bank, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(, TheDisengageBar, testing::Values(BusyHost{16, 18}, BusyHost{1, 1}),
                         [](const testing::TestParamInfo<BusyHost>& info) {
                           return Format("At%gxOn%dFrames", info.param.rate, info.param.frames_per_second);
                         });

}  // namespace
}  // namespace k40
