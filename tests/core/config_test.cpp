/*
 * Checks how the settings file becomes program state and how that state is written back. Most
 * tests put text into the file, let ConfigRead set shared globals such as config, speeds and perf,
 * and then compare either those globals or the text that ConfigWrite leaves behind. What one read
 * sets is still there at the next, so tests that need the start values again call
 * start_values.Restore() in between. Some tests start the whole flight deck, where the message
 * queues, the info page or the electrical system take part.
 */
#include "common/config.h"

#include <filesystem>
#include <random>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/config_keys.h"
#include "common/display_kind.h"
#include "common/messages.h"
#include "common/setting_line.h"
#include "controls/state.h"
#include "core/settings/config_file.h"
#include "core/state.h"
#include "displays/units/state.h"
#include "displays/units/window.h"
#include "fixture/flight_deck.h"
#include "fmc/performance_state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr char kFile[] = "Veltrane/zxk40.cfg";
// Seconds since the start of 1970, UTC. Noon leaves half a day to midnight on both sides, so
// adding whole days always lands clearly inside a date.
constexpr double kNoon9Jan2014 = 1389268800;
constexpr double kDay = 86400;

class Settings : public FlightDeck {
 protected:
  // The host is started on the first call only, so a test can read several files in a row without
  // losing the state between them.
  void Read(std::string_view text) {
    if (!IsStarted()) StartHostOnly();
    PutFile(kFile, text);
    ConfigRead();
  }
  // The check is an EXPECT because ASSERT_TRUE returns without a value and would not compile in a
  // function that returns a string.
  std::string Saved() {
    EXPECT_TRUE(ConfigWrite());
    return FileText(kFile);
  }
  // SAVE CONFIG, on the options page of the lower unit's right half.
  void SaveOnInfoPage() {
    // The clicks below are aimed at the right half of du5, so the layout with Info on that side
    // has to be set, and three frames run, before the first of them.
    display_units.du_lower_mode = *ContentOfLayout({DuFormat::Cdu, DuFormat::Info});
    Frames(3);
    Click("du5", kRightHalfClickOffset + 80.5, 10.5);
    Click("du5", kRightHalfClickOffset + 230.5, 410.5);
  }
  // The titles and texts of the first officer's messages.
  static std::string Messages() {
    // The queue is read but not emptied, so a test that wants only later messages has to clear
    // message_queues itself. Nothing separates one message from the next in the result.
    std::string text;
    for (const FmcMessage& message : message_queues.fms_messages.right) text += message.key + "/" + message.text;
    return text;
  }
};

// Neither part is trimmed: blanks and tabs stay in the key as well as in the value. A star in the
// value stands for a blank, so a*b=c becomes "a b=c" with its second equals sign intact. A line
// without an equals sign is all key, and a comment gives two empty parts.
TEST(SettingLine, SplitsAtTheFirstEqualsSign) {
  const struct {
    const char *line, *key, *value;
  } cases[] = {
      {"Key=My Plans", "Key", "My Plans"},
      {"Key=a*b=c", "Key", "a b=c"},
      {"Key= 5\tnote", "Key", " 5\tnote"},
      {"Key\t=1", "Key\t", "1"},
      {"\tKey=1", "\tKey", "1"},
      {"Key\t3", "Key\t3", ""},
      {"=1", "", "1"},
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
  // Keys match whatever their case, and the later of two lines wins: irsalignsecs gives 4, then
  // IrsAlignSecs gives 5 with its trailing s ignored.
  Read(
      "irsalignsecs=4\r\nIrsAlignSecs= 5s\r\nTransAlt =6000\nBattery\nCostIndex=45.9\nClimbIas=270\nCruiseMach=.84\n"
      "PfdSkyColor=10, 20\nHUDPixelsPerDeg=22.5\nchart_source=0\nsimver=12\nVnavDescFPA=3\nDuFont=My Font\n"
      "ArmPauseAtTod=0\nPauseAtTod=0\nPfcSwitch=0\nDescForecastAlt1=999\nDescForecastAlt2=24000\nDUWxrDisplay=12\n"
      "NdFontSizeAdj=-10\n");
  EXPECT_EQ(config.IrsAlignSecs, 5);
  // The blank before the equals sign belongs to the key, which therefore matches nothing, and the
  // start value stays.
  EXPECT_EQ(config.TransAlt, 18000);
  // Battery stands without an equals sign, so its value is empty, and that turns the button off.
  EXPECT_FALSE(electrical.battery_button);
  // Fractions are cut, not rounded: 45.9 becomes 45, as 22.5 pixels become 22 further down.
  EXPECT_EQ(perf.cost_index, 45);
  EXPECT_EQ(speeds.climb_ias, 270);
  EXPECT_EQ(config.default_climb_ias, 270);
  EXPECT_DOUBLE_EQ(predictions.climb_tas_estimate, 330.75);  // 270 kt plus 1.5 % for each of 15 thousand feet
  EXPECT_DOUBLE_EQ(speeds.cruise_mach, 0.84);
  EXPECT_EQ(config.PfdSkyColor.green, 20);
  // The line gives two of the three colours, so blue keeps its start value.
  EXPECT_EQ(config.PfdSkyColor.blue, 232);
  EXPECT_EQ(config.HUDPixelsPerDeg, 22);
  EXPECT_EQ(config.chart_source, ChartSource::Generated);
  EXPECT_EQ(module_state.host_sim_type, HostSimType::Professional);
  EXPECT_EQ(config.DescFpa, 3);
  EXPECT_EQ(config.display_font_name, "My Font");
  // Both pause lines hold 0, yet the pause is armed: being named in the file is what counts.
  EXPECT_TRUE(config.ArmPauseAtTod);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);
  // A 0 disconnects the switch and leaves its guard open, unlike the 4 that a save writes, which
  // comes back with the guard closed.
  EXPECT_TRUE(flight_controls.pfc_safety_switch);
  EXPECT_EQ(config.DUWxrDisplay, static_cast<int>(DisplayKind::CaptOutbVc));
  EXPECT_EQ(config.NdFontSizeAdj, -10);  // the options page's smallest step
  const auto& [first_altitude, direction, speed] = descent_forecast.desc_forecast_winds[0];
  const auto& [second_altitude, direction2, speed2] = descent_forecast.desc_forecast_winds[1];
  EXPECT_EQ(first_altitude, 0);
  EXPECT_EQ(second_altitude, 24000);
}

TEST_F(Settings, SavesOnlyChangesAndInItsOwnOrder) {
  Read("");
  EXPECT_EQ(Saved(), "");
  Read("remotecdu=0\nweightunit=kgs\nIrsAlignSecs=5\nDiscATOnAPDisc=1.5\n");
  // The order is the program's own: IrsAlignSecs stood third in the file and is written first.
  // Names and units come out in their standard spelling, and 1.5 is written as the 1 it was read
  // as.
  EXPECT_EQ(Saved(), "IrsAlignSecs=5\nWeightUnit=KGS\nRemoteCdu=0\nDiscATOnAPDisc=1\n");
}

TEST_F(Settings, ConvertedValuesSurviveRepeatedSaves) {
  Read("PfcSwitch=0\nHiFiSnapshotDir=C:\\My Wx\nWxrBrt=.5\nZxPasFASeatedRwyDist=3000\nDuLinesize=0\n");
  const std::string expected =
      "PfcSwitch=4\nHiFiSnapshotDir=C:\\My Wx\\Weather\nWxrBrt=0.50\nZxPasFASeatedRwyDist=3000\n";
  EXPECT_EQ(Saved(), expected);
  // Reading back what was saved must be a fixed point. Otherwise the folder would gain another
  // \Weather with each round of reading and saving.
  ConfigRead();
  EXPECT_EQ(Saved(), expected);
  Read("HiFiSnapshotDir=\n");
  // An empty folder stays empty and does not turn into a bare \Weather.
  EXPECT_EQ(config.HiFiSnapshotDir, "");
}

TEST_F(Settings, SavingKeepsWhatWasSetByHand) {
  Read("VolumeGpws=40\r\nTransAlt=6000\r\nPfdSkyColor=1, 2, 3\r\n");
  // This is the start value, so the TransAlt line drops out of the file, while the hand-set lines
  // stay.
  config.TransAlt = 18000;
  // Changed in memory but not named in the file, and the save adds no line for it.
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
  // Unlike WeightUnit, which takes kgs in small letters, this key refuses a small c.
  EXPECT_EQ(config.CabinAirTempUnit, "F");
  EXPECT_FALSE(config.Set1xAtTod);
  EXPECT_TRUE(config.Arm1xAtTod);  // naming the key arms it, whatever it holds
  // The two usable values come first, in the program's order. The refused lines follow exactly as
  // written, in the order of the file.
  EXPECT_EQ(
      Saved(),
      "AccelHt=1200\nDescForecastAlt3=24000\nTransAlt=2147483647\nToFlaps=2147483647\nhud_horizon_pos=2147483647\n"
      "NdFontSizeAdj=2147483647\nIrsAlignSecs=-5\nCostIndex=1e12\nClimbIas=99999\nWxrBrt=7\n"
      "DescForecastAlt2=999\nEfbNiteChart=2\nRemoteCdu=2\nPlayCockpitSounds=-1\nBattery=2\nWeightUnit=STONE\n"
      "CabinAirTempUnit=c\n1xAtTod=2\n");
  // Once the crew has set one, that is what is saved.
  config.TransAlt = 10000;
  // The refused line has to go, or the file would name TransAlt twice.
  EXPECT_THAT(Saved(), testing::AllOf(testing::HasSubstr("TransAlt=10000\n"),
                                      testing::Not(testing::HasSubstr("TransAlt=2147483647"))));
}

// A number is read whole, exponent and all, or its line is refused and a save keeps it as written. White space in or
// before a key voids the line, whether blank or tab.
TEST_F(Settings, EachValueIsReadWholeOrKeptAsWritten) {
  // An empty saved text means that the value came out as the start value: 1e-1 is cut to 0 for
  // EfbNiteChart, which starts at 0. The number 1e309 is beyond a double and 1e308 is finite but
  // beyond TransAlt's use, so both lines are kept. A minus zero loses its sign, and in 5e the
  // dangling e is dropped, leaving 5.
  const struct {
    const char *line, *saved;
  } cases[] = {
      {"IrsAlignSecs=1e3", "IrsAlignSecs=1000\n"},
      {"TransAlt=1.2e4", "TransAlt=12000\n"},
      {"BatteryDrainSecs=5e2", "BatteryDrainSecs=500\n"},
      {"EfbNiteChart=1e-1", ""},
      {"DiscATOnAPDisc=.1e1", "DiscATOnAPDisc=1\n"},
      {"IrsAlignSecs=5e", "IrsAlignSecs=5\n"},
      {"TransAlt=1e309", "TransAlt=1e309\n"},
      {"CostIndex=1e309", "CostIndex=1e309\n"},
      {"DisplayUnitBrightness=1e309", "DisplayUnitBrightness=1e309\n"},
      {"DisplayUnitBrightness=-1e309", "DisplayUnitBrightness=-1e309\n"},
      {"TransAlt=1e308", "TransAlt=1e308\n"},
      {"DisplayUnitBrightness=-0", "DisplayUnitBrightness=0.0\n"},
      {"WxrBrt=-0.00", "WxrBrt=0.00\n"},
      {"ZxPasFASeatedRwyDist=-0", "ZxPasFASeatedRwyDist=0\n"},
      {"PfcSwitch=2", "PfcSwitch=2\n"},
      {"PfcSwitch=-1", "PfcSwitch=-1\n"},
      {"PfcSwitch=4", "PfcSwitch=4\n"},
      {"PfcSwitch=7", ""},
      {"IrsAlignSecs\t=111", "IrsAlignSecs\t=111\n"},
      {"\tIrsAlignSecs=111", "\tIrsAlignSecs=111\n"},
      {"IrsAlignSecs =111", "IrsAlignSecs =111\n"},
      {"DUWxrDisplay\t3", "DUWxrDisplay\t3\n"},
      {"IrsAlignSecs=\t111\t; two minutes", "IrsAlignSecs=111\n"},
  };
  for (const auto& [line, saved] : cases) {
    // Without this, the value of the previous case would still be in the state and appear in the
    // next save.
    start_values.Restore();
    Read(line + std::string("\n"));
    EXPECT_EQ(Saved(), saved) << line;
  }
}

TEST_F(Settings, HandSetSpeedsAndTheSwitchReadTheirWholeNumbers) {
  // A reader that stopped at the e would make 2 of 2.8e2 instead of 280.
  Read("ClimbIas=2.8e2\nCruiseMach=8.4e-1\n");
  EXPECT_EQ(speeds.climb_ias, 280);
  EXPECT_DOUBLE_EQ(speeds.cruise_mach, 0.84);
  // A saved disconnected switch comes back with its guard closed; a number that is no position leaves it normal.
  Read("PfcSwitch=4\n");
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);
  EXPECT_FALSE(flight_controls.pfc_safety_switch);
  // The switch still stands at Disconnected from the file before, so it goes back to its start
  // value first.
  start_values.Restore();
  Read("PfcSwitch=2\n");
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Normal);
}

// The settings followed by comments, to the size given.
std::string PaddedSettings(std::string_view settings, std::size_t bytes) {
  std::string text(settings);
  // Each of these lines has 302 bytes, so the text ends at most 301 bytes beyond the size asked
  // for. The semicolon makes them comments, which set nothing.
  const std::string comment = ";" + std::string(300, '-') + "\n";
  while (text.size() < bytes) text += comment;
  return text;
}

// A file too large to be read is not emptied by a save that could not know its lines.
TEST_F(Settings, ASettingsFileTooLargeToReadIsLeftAsItIs) {
  // The two sizes lie on either side of the limit: 4,200,000 bytes are refused and 4,100,000 are
  // read.
  constexpr std::size_t kKilobyte = 1000;
  const std::string settings = "IrsAlignSecs=111\nTransAlt=15000\n";
  const std::string too_large = PaddedSettings(settings, 4200 * kKilobyte);
  PutFile(kFile, too_large);
  Start();
  // The start value: not even the first lines of the oversized file are taken.
  EXPECT_EQ(config.IrsAlignSecs, 10);
  EXPECT_THAT(Messages(), testing::HasSubstr("CONFIG LOAD FAIL/zxk40.cfg TOO LARGE\n"));
  // Gives the save something to write, so an unchanged file shows that the save was refused.
  config.WeightUnit = "KGS";
  // Drops the message about the failed load, leaving only what the save reports.
  message_queues = {};
  SaveOnInfoPage();
  EXPECT_EQ(FileText(kFile), too_large);
  EXPECT_THAT(Messages(), testing::HasSubstr("SAVE CONFIG FAIL/zxk40.cfg TOO LARGE\nNOT SAVED"));

  // The file is replaced while the module is unloaded, so that the next start reads the smaller
  // one.
  simulator().Unload();
  PutFile(kFile, PaddedSettings(settings, 4100 * kKilobyte));
  Start();
  EXPECT_EQ(config.IrsAlignSecs, 111);
  EXPECT_EQ(config.TransAlt, 15000);
  EXPECT_THAT(Messages(), testing::Not(testing::HasSubstr("CONFIG LOAD FAIL")));
}

// The electrical system clears SystemsOn once the engines power the aircraft; the user's line outlives that.
TEST_F(Settings, SystemsOnOutlivesTheStartThatUsedIt) {
  PutFile(kFile, "PanelState=READY.PNL\nSystemsOn=1\n");
  Start();
  // The flag must be seen to clear first. Otherwise the saved line would prove only that it was
  // still set.
  ASSERT_TRUE(WaitUntil([] { return !config.SystemsOn; }, 30));
  SaveOnInfoPage();
  EXPECT_EQ(FileText(kFile), "SystemsOn=1\nPanelState=READY.PNL\n");

  simulator().Unload();
  // This start reads the file just saved, and text on du1 shows that the displays have power
  // again.
  StartCold();
  Wait(5);
  EXPECT_THAT(pilot().Texts("du1"), testing::Not(testing::IsEmpty()));
}

TEST_F(Settings, AFailedSaveIsReported) {
  Read("");
  std::filesystem::remove(PathOf(kFile));
  // A folder with something in it now has the file's name, so the name can be neither opened nor
  // replaced as a file.
  std::filesystem::create_directories(PathOf(kFile) + "/in the way");
  EXPECT_FALSE(ConfigWrite());
}

TEST_F(Settings, GarbledValuesDoNotStopTheFlightDeck) {
  const std::string values[] = {
      "", "-1", "1e999", "nan", "-99999999999999999999", "%s%n", ",,,", std::string(5000, '9')};
  // The seed is fixed and the standard defines this generator's sequence, so each run sees the
  // same garbage.
  std::mt19937 random(7);
  std::string text;
  for (const auto keys : {SavedConfigKeys(), HandSetConfigKeys()}) {
    for (const ConfigKey& key : keys) text += std::string(key.name) + "=" + values[random() % std::size(values)] + "\n";
  }
  // Any byte but NUL, which would make it no text at all.
  for (int i = 0; i < 2000; ++i) text += static_cast<char>(random() % 255 + 1);
  // Ends the last line of the random bytes.
  text += "\n";
  PutFile(kFile, text);
  Start();
  EXPECT_TRUE(module_state.deferred_startup_done);
  EXPECT_TRUE(ConfigWrite());
}

TEST_F(Settings, NavdataAreCurrentFromTheirFirstDayToTheirLast) {
  // The cycle is found below another comment and whatever its case or spacing.
  PutNavdata("navs.txt", "; navaids\n;airac Cycle : 1401 (09/JAN/2014 - 05/FEB/2014)\n");
  StartHostOnly();
  // The cycle lasts 28 days with both ends included: day 0 is 9 January and day 27 is 5 February,
  // so -1 and 28 are the first days outside it. The last case shows the check switched off.
  const struct {
    int days_after_first;
    const char* settings;
    bool out_of_date;
  } cases[] = {{-1, "", true}, {0, "", false}, {27, "", false}, {28, "", true}, {28, "CheckNavdataStatus=0", false}};
  for (const auto& [days, settings, out_of_date] : cases) {
    // The clock is set before the read, after which the result is checked at once.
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
  // The warning has to be drawn twice on du5, once for each pilot.
  EXPECT_EQ(std::ranges::count_if(pilot().Texts("du5"), warns), 2);
}

TEST_F(Settings, SelcalAndAnnouncementsFollowTheAircraft) {
  // Of the three lines for this registration the middle one gives the code. The first spells the
  // registration in small letters, and the last holds one letter four times. The blank line at the
  // top must not end the reading.
  PutNavdata("selcal.txt", "\nn40zx abcd\nN40ZX fkgl\nN40ZX zzzz\n");
  airframe.aircraft_atc_id = "N40ZX";
  // The title describes a freighter, which turns the announcements off.
  airframe.aircraft_title = "veltrane k20-200sf cargo";
  Read("");
  EXPECT_EQ(airframe.selcal_code, "FK-GL");
  EXPECT_FALSE(config.PlayAnnouncements);
}

}  // namespace
}  // namespace k40::deck
