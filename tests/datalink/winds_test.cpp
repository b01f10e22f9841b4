#include "../route/route_fixture.h"
#include "cdu/performance_state.h"
#include "common/messages.h"
#include "core/state.h"
#include "datalink/wind_uplink.h"
#include "host/world/weather_add_on.h"
#include "platform/system.h"
#include "route/leg_winds.h"

namespace k40::deck {
namespace {

class Winds : public RouteTest {
 protected:
  void SetUp() override {
    RouteTest::SetUp();
    ActivateRoute();
    BeginRouteEdit();
    module_state.weather_addon_dir = PathOf("Hifi/AsnFsx/Weather");
  }
  void PutWeather(const std::string& snapshot) {
    // Name, latitude and longitude. MUTE gets no line in the snapshots passed to this method, so
    // it is a station without winds.
    PutFile("Hifi/AsnFsx/Weather/wx_station_list.txt", "MUTE,46.75,-122\nNRTH,47,-122\nSUTH,45.8,-122\n");
    PutFile("Hifi/AsnFsx/Weather/current_wx_snapshot.txt", snapshot);
  }
};

TEST_F(Winds, WindsReachTheirWaypointsAfterADescentUplinkAndAnEdit) {
  EXPECT_FALSE(UplinkRouteWinds());
  PutWeather("");
  EXPECT_TRUE(UplinkRouteWinds() && UplinkDescentWinds());
  // The filler makes a very long line. Of the nine pairs the ninth, 090,9, is expected at 39000
  // and the fifth, 050,5, at 18000; the single pair of SUTH is expected to serve at 30000.
  PutWeather("NRTH::" + std::string(2000, 'M') + "::T  ::010,1/020,2/030,3/040,4/050,5/060,6/070,7/080,8/090,9/\n" +
             "SUTH::M::T  ::180,50\n");
  ASSERT_TRUE(UplinkRouteWinds());
  // The altitude must stand before the uplink, which fills in the wind for it.
  descent_forecast.desc_forecast_winds[0].altitude = 10000;
  ASSERT_TRUE(UplinkDescentWinds());
  EXPECT_EQ(descent_forecast.desc_forecast_winds[0].speed, 50);

  EnterWaypoint(1, "EEEEE");
  FinishRouteEdit();
  CheckWindDataAge(Side::Capt);
  const auto layers = [](const char* id) {
    // The id must be that of a modified leg, because the search result is dereferenced directly.
    return std::ranges::find(route.modified_route_legs, id, &RouteLeg::id)->wind_layers;
  };
  // Entered after the uplink, so it has no wind.
  EXPECT_EQ(layers("EEEEE")[0].wind_spd, 0);
  EXPECT_EQ(layers("AAAAA")[0], (WindLayer{39000, 90, 9}));
  EXPECT_EQ(layers("AAAAA")[3], (WindLayer{18000, 50, 5}));
  EXPECT_EQ(layers("DDDDD")[1], (WindLayer{30000, 180, 50}));
}

// As the CDU would: a wind that it refuses on entry comes as none, and a station beyond the Earth is not one.
TEST_F(Winds, AnUplinkBringsNoWindThatTheCduWouldRefuse) {
  PutFile("Hifi/AsnFsx/Weather/wx_station_list.txt", "NRTH,47,-122\nSUTH,1e308,-1e308\nMUTE,nan,inf\n");
  // Only pairs seven to nine of NRTH are acceptable: a speed of 360 or a direction of 361 is
  // already too much.
  PutFile("Hifi/AsnFsx/Weather/current_wx_snapshot.txt",
          "NRTH::M::T  ::1e308,1e308,1e308/-90,10,0/090,360,0/,,/090,1e300,0/361,20/120,20/120,20/120,20/\n"
          "SUTH::M::T  ::180,50/\nMUTE::M::T  ::180,50/\n");
  ASSERT_TRUE(UplinkRouteWinds());
  CheckWindDataAge(Side::Capt);
  for (const RouteLeg& leg : route.modified_route_legs) {
    for (const WindLayer& layer : leg.wind_layers) {
      EXPECT_GE(layer.wind_dir, 0) << leg.id;
      EXPECT_LE(layer.wind_dir, 360) << leg.id;
      EXPECT_GE(layer.wind_spd, 0) << leg.id;
      EXPECT_LT(layer.wind_spd, 360) << leg.id;
      // A speed of 50 occurs in the snapshot only under SUTH and MUTE, whose positions are
      // impossible.
      EXPECT_NE(layer.wind_spd, 50) << leg.id << " has the winds of a station beyond the Earth";
    }
  }
  EXPECT_EQ(std::ranges::find(route.modified_route_legs, "AAAAA", &RouteLeg::id)->wind_layers[0],
            (WindLayer{39000, 120, 20}));
}

TEST_F(Winds, TheStandInsWindBecomesATailwindAndItsAgeIsReported) {
  sim::WeatherAddOn add_on(PathOf(""), simulator().aircraft.scenery());
  // Seven hours of 3600 seconds before now give the age in the message.
  add_on.Tick({.wind_from = 0, .wind_kt = 40}, 0, host->system->WallClock() - 7 * 3600);
  ASSERT_TRUE(UplinkRouteWinds());
  CheckWindDataAge(Side::Fo);
  EXPECT_EQ(message_queues.fms_messages[Side::Fo].back(),
            (FmcMessage{"WIND DATA UPLINK COMPLETED", "WIND DATA IS 7 HOURS OLD", MessageClass::Amber}));
  ASSERT_TRUE(IsRouteModified());
  Execute();
  EXPECT_NEAR(WindAtLegAltitude(2, 3), 40, 0.01);
}

}  // namespace
}  // namespace k40::deck
