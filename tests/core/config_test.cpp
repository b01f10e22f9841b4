#include "common/config.h"

#include <filesystem>
#include <random>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/config_keys.h"
#include "common/display_kind.h"
#include "common/setting_line.h"
#include "controls/state.h"
#include "core/settings/config_file.h"
#include "core/state.h"
#include "fixture/flight_deck.h"
#include "fmc/performance_state.h"

namespace k40::deck {
namespace {

constexpr char kFile[] = "Veltrane/zxk40.cfg";
constexpr double kNoon9Jan2014 = 1389268800;
constexpr double kDay = 86400;

class Settings : public FlightDeck {
 protected:
  void Read(std::string_view text) {
    if (!IsStarted()) StartHostOnly();
    PutFile(kFile, text);
    ConfigRead();
  }
  std::string Saved() {
    EXPECT_TRUE(ConfigWrite());
    return FileText(kFile);
  }
};

TEST(SettingLine, SplitsAtTheFirstEqualsSign) {
  const struct {
    const char *line, *key, *value;
  } cases[] = {
      {"Key=My Plans", "Key", "My Plans"},
      {"Key=a*b=c", "Key", "a b=c"},
      {"Key= 5\tnote", "Key", " 5"},
      {"Battery", "Battery", ""},
      {";Key=1", "", ""},
      {"", "", ""},
  };
  for (const auto& [line, key, value] : cases) {
    EXPECT_EQ(ParseSettingLine(line).key, key) << line;
    EXPECT_EQ(ParseSettingLine(line).value, value) << line;
  }
}

TEST_F(Settings, ReadsEachKindOfValue) {
  Read(
      "irsalignsecs=4\r\nIrsAlignSecs= 5s\r\nTransAlt =6000\nBattery\nCostIndex=45.9\nClimbIas=270\nCruiseMach=.84\n"
      "PfdSkyColor=10, 20\nHUDPixelsPerDeg=22.5\nchart_source=0\nsimver=12\nVnavDescFPA=3\nDuFont=My Font\n"
      "ArmPauseAtTod=0\nPauseAtTod=0\nPfcSwitch=0\nDescForecastAlt1=999\nDescForecastAlt2=24000\nDUWxrDisplay=12\n");
  EXPECT_EQ(config.IrsAlignSecs, 5);
  EXPECT_EQ(config.TransAlt, 18000);
  EXPECT_FALSE(electrical.battery_button);
  EXPECT_EQ(perf.cost_index, 45);
  EXPECT_EQ(speeds.climb_ias, 270);
  EXPECT_EQ(config.default_climb_ias, 270);
  EXPECT_DOUBLE_EQ(predictions.climb_tas_estimate, 330.75);  // 270 kt plus 1.5 % for each of 15 thousand feet
  EXPECT_DOUBLE_EQ(speeds.cruise_mach, 0.84);
  EXPECT_EQ(config.PfdSkyColor.green, 20);
  EXPECT_EQ(config.PfdSkyColor.blue, 232);
  EXPECT_EQ(config.HUDPixelsPerDeg, 22);
  EXPECT_EQ(config.chart_source, ChartSource::Generated);
  EXPECT_EQ(module_state.host_sim_type, HostSimType::Professional);
  EXPECT_EQ(config.DescFpa, 3);
  EXPECT_EQ(config.display_font_name, "My Font");
  EXPECT_TRUE(config.ArmPauseAtTod);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);
  EXPECT_TRUE(flight_controls.pfc_safety_switch);
  EXPECT_EQ(config.DUWxrDisplay, static_cast<int>(DisplayKind::CaptOutbVc));
  const auto& [first_altitude, direction, speed] = descent_forecast.desc_forecast_winds[0];
  const auto& [second_altitude, direction2, speed2] = descent_forecast.desc_forecast_winds[1];
  EXPECT_EQ(first_altitude, 0);
  EXPECT_EQ(second_altitude, 24000);
}

TEST_F(Settings, SavesOnlyChangesAndInItsOwnOrder) {
  Read("");
  EXPECT_EQ(Saved(), "");
  Read("remotecdu=0\nweightunit=kgs\nIrsAlignSecs=5\nDiscATOnAPDisc=1.5\n");
  EXPECT_EQ(Saved(), "IrsAlignSecs=5\nWeightUnit=KGS\nRemoteCdu=0\nDiscATOnAPDisc=1\n");
}

TEST_F(Settings, ConvertedValuesSurviveRepeatedSaves) {
  Read("PfcSwitch=0\nHiFiSnapshotDir=C:\\My Wx\nWxrBrt=.5\nZxPasFASeatedRwyDist=3000\nDuLinesize=0\n");
  const std::string expected =
      "PfcSwitch=4\nHiFiSnapshotDir=C:\\My Wx\\Weather\nWxrBrt=0.50\nZxPasFASeatedRwyDist=3000\n";
  EXPECT_EQ(Saved(), expected);
  ConfigRead();
  EXPECT_EQ(Saved(), expected);
  Read("HiFiSnapshotDir=\n");
  EXPECT_EQ(config.HiFiSnapshotDir, "");
}

TEST_F(Settings, SavingKeepsWhatWasSetByHand) {
  Read("VolumeGpws=40\r\nTransAlt=6000\r\nPfdSkyColor=1, 2, 3\r\n");
  config.TransAlt = 18000;
  config.lnav_tracking_dist = 3.7;
  EXPECT_EQ(Saved(), "VolumeGpws=40\nPfdSkyColor=1, 2, 3\n");
}

// Beyond what its use allows, a key keeps its start value, and a save leaves the user's line as it stands.
TEST_F(Settings, AValueBeyondItsKeysUseKeepsTheStartValue) {
  Read(
      "TransAlt=2147483647\nToFlaps=2147483647\nhud_horizon_pos=2147483647\nNdFontSizeAdj=2147483647\n"
      "IrsAlignSecs=-5\nCostIndex=1e12\nClimbIas=99999\nWxrBrt=7\nAccelHt=1200\nDescForecastAlt2=999\n"
      "DescForecastAlt3=24000\nEfbNiteChart=2\nRemoteCdu=2\nPlayCockpitSounds=-1\nBattery=2\nWeightUnit=STONE\n"
      "CabinAirTempUnit=c\nArm1xAtTod=0\n1xAtTod=2\n");
  EXPECT_EQ(config.TransAlt, 18000);
  EXPECT_EQ(config.ToFlaps, 5);
  EXPECT_EQ(config.hud_horizon_pos, 5);
  EXPECT_EQ(config.NdFontSizeAdj, 0);
  EXPECT_EQ(config.IrsAlignSecs, 10);
  EXPECT_EQ(perf.cost_index, kNoCostIndex);
  EXPECT_EQ(config.default_climb_ias, 280);
  EXPECT_DOUBLE_EQ(config.WxrBrt, 0.75);
  EXPECT_EQ(config.AccelHt, 1200);
  EXPECT_EQ(descent_forecast.desc_forecast_winds[1].altitude, 0);  // below 1000 ft names no level
  EXPECT_EQ(descent_forecast.desc_forecast_winds[2].altitude, 24000);
  EXPECT_FALSE(config.EfbNiteChart);  // flags are 0 or 1
  EXPECT_TRUE(config.RemoteCdu);
  EXPECT_TRUE(config.PlayCockpitSounds);
  EXPECT_TRUE(electrical.battery_button);
  EXPECT_EQ(config.WeightUnit, "LBS");
  EXPECT_EQ(config.CabinAirTempUnit, "F");
  EXPECT_FALSE(config.Set1xAtTod);
  EXPECT_TRUE(config.Arm1xAtTod);  // naming the key arms it, whatever it holds
  EXPECT_EQ(
      Saved(),
      "AccelHt=1200\nDescForecastAlt3=24000\nTransAlt=2147483647\nToFlaps=2147483647\nhud_horizon_pos=2147483647\n"
      "NdFontSizeAdj=2147483647\nIrsAlignSecs=-5\nCostIndex=1e12\nClimbIas=99999\nWxrBrt=7\n"
      "DescForecastAlt2=999\nEfbNiteChart=2\nRemoteCdu=2\nPlayCockpitSounds=-1\nBattery=2\nWeightUnit=STONE\n"
      "CabinAirTempUnit=c\n1xAtTod=2\n");
  // Once the crew has set one, that is what is saved.
  config.TransAlt = 10000;
  EXPECT_THAT(Saved(), testing::AllOf(testing::HasSubstr("TransAlt=10000\n"),
                                      testing::Not(testing::HasSubstr("TransAlt=2147483647"))));
}

TEST_F(Settings, AFailedSaveIsReported) {
  Read("");
  std::filesystem::remove(PathOf(kFile));
  std::filesystem::create_directories(PathOf(kFile) + "/in the way");
  EXPECT_FALSE(ConfigWrite());
}

TEST_F(Settings, GarbledValuesDoNotStopTheFlightDeck) {
  const std::string values[] = {
      "", "-1", "1e999", "nan", "-99999999999999999999", "%s%n", ",,,", std::string(5000, '9')};
  std::mt19937 random(7);
  std::string text;
  for (const auto keys : {SavedConfigKeys(), HandSetConfigKeys()}) {
    for (const ConfigKey& key : keys) text += std::string(key.name) + "=" + values[random() % std::size(values)] + "\n";
  }
  for (int i = 0; i < 2000; ++i) text += static_cast<char>(random());
  PutFile(kFile, text);
  Start();
  EXPECT_TRUE(module_state.deferred_startup_done);
  EXPECT_TRUE(ConfigWrite());
}

TEST_F(Settings, NavdataAreCurrentFromTheirFirstDayToTheirLast) {
  PutNavdata("navs.txt", "; navaids\n;airac Cycle : 1401 (09/JAN/2014 - 05/FEB/2014)\n");
  StartHostOnly();
  const struct {
    int days_after_first;
    const char* settings;
    bool out_of_date;
  } cases[] = {{-1, "", true}, {0, "", false}, {27, "", false}, {28, "", true}, {28, "CheckNavdataStatus=0", false}};
  for (const auto& [days, settings, out_of_date] : cases) {
    Set("sim.utc", kNoon9Jan2014 + days * kDay);
    Read(settings);
    EXPECT_EQ(navdata_cycle.navdata_out_of_date, out_of_date) << days << settings;
  }
}

TEST_F(Settings, OldNavdataShowOnIdentAndWarnBothPilots) {
  PutNavdata("navs.txt", ";AIRAC Cycle : 1401 (09/JAN/2014 - 05/FEB/2014)\n");
  Start();
  EXPECT_TRUE(ShowsAll("du5", {"AIRAC 1401", "JAN09FEB05/14"}));
  const auto warns = [](const sim::DrawnText& drawn) { return drawn.text == "NAV DATA OUT OF DATE"; };
  EXPECT_EQ(std::ranges::count_if(pilot().Texts("du5"), warns), 2);
}

TEST_F(Settings, SelcalAndAnnouncementsFollowTheAircraft) {
  PutNavdata("selcal.txt", "\nn40zx abcd\nN40ZX fkgl\nN40ZX zzzz\n");
  airframe.aircraft_atc_id = "N40ZX";
  airframe.aircraft_title = "veltrane k20-200sf cargo";
  Read("");
  EXPECT_EQ(airframe.selcal_code, "FK-GL");
  EXPECT_FALSE(config.PlayAnnouncements);
}

}  // namespace
}  // namespace k40::deck
