// The ground proximity voice and the height call-outs at the rates of time that the host offers, on a descent with
// the gear up into the sea: each alert begins where it does at real time, and every height is called.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixture/autopilot_flight.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;
using testing::ElementsAre;

constexpr LatLon kOffshore = {47, -125};
constexpr double kSinkFpm = 1500;

class VoicesAtRate : public AutopilotFlight {
 protected:
  struct Alert {
    std::string name;
    double height_ft;  // where it was first said
  };
  struct Descent {
    std::vector<Alert> alerts;
    std::vector<std::string> callouts;
  };

  // Flaps 5 at 165 kt, gear up, on autopilot at 1,500 ft a minute down from 3,500 ft.
  void StartTheDescent() {
    StartReadyToFly();
    Cruise(kOffshore, 3500, 90, 180, 165);
    for (int detent = 0; detent < 3; ++detent) Event("FLAPS_INCR");
    Wait(40);
    // Put in the air clean and below its manoeuvring speed, the aircraft is taken up to it by the autothrottle; with
    // the flaps out, 165 kt is allowed again.
    Set("sim.mcp_speed", 165);
    Wait(40);
    Set("sim.mcp_altitude", 0);
    Press(VsKey);
    Set("sim.mcp_vertical_speed", -kSinkFpm);
    Wait(20);
  }

  Descent DescendIntoTheSea(double rate) {
    StartTheDescent();
    Set("sim.rate", rate);
    simulator().sound.ClearRecord();
    Descent descent;
    // Until the calls of the last heights have had a moment after the touchdown.
    double wet_since = -1;
    while (wet_since < 0 || Get("sim.seconds") - wet_since < 2 * rate) {
      if (wet_since < 0 && Get("sim.on_ground")) wet_since = Get("sim.seconds");
      const double height = Get("sim.radio_altitude");
      Frames(1);
      for (const std::string& file : simulator().sound.Played()) {
        if (!file.starts_with("ZXK40 EGPWS ")) continue;
        const std::string name = file.substr(12, file.size() - 12 - 4);
        const bool height_call = std::isdigit(name[0]) || name.ends_with("Minimums");
        if (height_call) descent.callouts.push_back(name);
        const bool known = std::ranges::any_of(descent.alerts, [&](const Alert& alert) { return alert.name == name; });
        if (!height_call && !known) descent.alerts.push_back({name, height});
      }
      simulator().sound.ClearRecord();
    }
    return descent;
  }

  static std::vector<std::string> Names(const std::vector<Alert>& alerts) {
    std::vector<std::string> names;
    for (const Alert& alert : alerts) names.push_back(alert.name);
    return names;
  }
};

TEST_F(VoicesAtRate, AreThoseOfRealTime) {
  const Descent real_time = DescendIntoTheSea(1);
  ASSERT_THAT(Names(real_time.alerts), ElementsAre("Too Low, Terrain", "Too Low, Gear"));
  ASSERT_THAT(real_time.callouts, ElementsAre("2500", "1000", "500", "400", "300", "Apprch Minimums", "Minimums", "200",
                                              "100", "50", "40", "30", "20", "10"));
  for (const double rate : {4.0, 8.0, 16.0}) {
    const Descent fast = DescendIntoTheSea(rate);
    EXPECT_EQ(fast.callouts, real_time.callouts) << rate << "x";
    ASSERT_EQ(Names(fast.alerts), Names(real_time.alerts)) << rate << "x";
    const double frame_ft = kSinkFpm / 60 * (rate + 1) / kTicksPerSecond;  // one frame at the rate, and at real time
    for (std::size_t index = 0; index < fast.alerts.size(); ++index) {
      EXPECT_NEAR(fast.alerts[index].height_ft, real_time.alerts[index].height_ft, frame_ft) << rate << "x";
    }
  }
}

// A call may come this many feet above its height. At 0 the windows of 50 down to 10 hold no height at all, so those
// heights are never called, however far a frame carries the aircraft past them.
TEST_F(VoicesAtRate, HeightsWithoutAWindowAreNotCalled) {
  Configure("GpwsAltCalloutAbove=0");
  for (const double rate : {1.0, 4.0, 8.0, 16.0}) {
    EXPECT_THAT(DescendIntoTheSea(rate).callouts,
                ElementsAre("2500", "1000", "500", "400", "300", "Apprch Minimums", "Minimums", "200", "100"))
        << rate << "x";
  }
}

}  // namespace
}  // namespace k40
