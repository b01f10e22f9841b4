// The autopilot gives the controls back in a turn: from then on the surfaces take the pilot's own inputs, at every
// rate of time. Hands off, the aircraft then keeps about the bank at which it was let go.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fixture/autopilot_flight.h"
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

class HandsOffAfterTheAutopilot : public AutopilotFlight, public testing::WithParamInterface<LetGo> {
 protected:
  // Level on ALT and HDG SEL at 250 kt, with time at the rate, rolling into a right turn.
  void RollIntoATurn(const LetGo& flight) {
    StartReadyToFly();
    Cruise(kOverOlympia, flight.altitude_ft, 90, 250);
    Wait(20);
    Set("sim.rate", flight.rate);
    Set("sim.mcp_heading", Get("sim.heading") + 60);
  }
};

// The pilot takes the autopilot out with the Z key at 10 degrees of bank, while it still rolls the aircraft in.
// The host flies on the autopilot's aileron until the module's next frame, which is nine tenths of a second at 16x, so
// the bank goes on a few degrees more; from then on the aileron is the pilot's, and the wings stay where they are.
// Left where the autopilot last put it, the aileron rolled the aircraft on to the bank protection's 31 degrees.
TEST_P(HandsOffAfterTheAutopilot, KeepsTheBankAtWhichItWasLetGo) {
  constexpr double kLetGoBank = 10;
  constexpr double kWatchedSeconds = 30;  // simulated
  // Up to 4x the bank hold brings the wings back by a few degrees: at 1x from 11.5 to 8.6, at 4x from 11.9 to 7.9.
  constexpr double kBankWithin = 5;
  constexpr double kMostLostFt = 100;
  const LetGo flight = GetParam();
  RollIntoATurn(flight);
  ASSERT_TRUE(WaitUntil([&] { return Get("sim.bank") >= kLetGoBank; }, 30));
  RecordProperty("bank_at_the_key", Format("%.1f", Get("sim.bank")));
  Event(ApOffKey);  // the Z key
  // Taken at the next of four steps a cycle at real time, and within a frame when time runs faster.
  EXPECT_TRUE(WaitUntil([&] { return Get("ZX_ap_master_l") == 0; }, 4.0 / kTicksPerSecond));
  const double let_go = Get("sim.bank");
  const double altitude_ft = Get("sim.altitude");
  double largest_off = 0;
  double largest = let_go;
  const double start = Get("sim.seconds");
  while (Get("sim.seconds") - start < kWatchedSeconds) {
    Frames(1);
    largest_off = std::max(largest_off, std::abs(Get("sim.bank") - let_go));
    largest = std::max(largest, std::abs(Get("sim.bank")));
  }
  RecordProperty("bank_let_go", Format("%.1f", let_go));
  RecordProperty("largest_bank", Format("%.1f", largest));
  RecordProperty("lost_ft", Format("%.0f", altitude_ft - Get("sim.altitude")));
  EXPECT_LT(largest_off, kBankWithin) << "from " << let_go;
  EXPECT_LT(altitude_ft - Get("sim.altitude"), kMostLostFt);
}

INSTANTIATE_TEST_SUITE_P(, HandsOffAfterTheAutopilot,
                         testing::Values(LetGo{10000, 1}, LetGo{10000, 4}, LetGo{10000, 8}, LetGo{10000, 16},
                                         LetGo{19000, 8}, LetGo{19000, 16}),
                         [](const testing::TestParamInfo<LetGo>& info) {
                           return Format("At%.0fFtAt%gx", info.param.altitude_ft, info.param.rate);
                         });

}  // namespace
}  // namespace k40
