/*
 * Checks that a panel state file brings back switches, route and units, and that bad files do no
 * harm. Most tests save the shared state as text, load that text or a changed one, and compare the
 * state or a second save with what is expected. The message queues tell whether a load or save
 * succeeded, so the tests empty them as they read them. One test runs the full flight deck, to see
 * that restored switches also work their lamps.
 */
#include "core/panel_state.h"

#include <filesystem>
#include <random>
#include <regex>
#include <set>

#include "../route/route_fixture.h"
#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "controls/state.h"
#include "core/settings/config_file.h"
#include "core/state.h"
#include "displays/units/state.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kFolder = "Veltrane/ZXK40/PanelStates/";

std::string TakeMessages(Side side) {
  std::string text;
  // Takes the messages out of the queue, so the next call sees only newer ones. The loop keeps the
  // exchanged queue alive until it ends.
  for (const FmcMessage& message : std::exchange(message_queues.fms_messages[side], {})) {
    text += message.key + "/" + message.text;
  }
  return text;
}

// The module does not run, so what a load sets stays as it is.
class PanelStates : public RouteTest {
 protected:
  // Saves go to OUT and loads come from IN unless told otherwise, so neither overwrites the
  // other's file. The name is given without its extension here, but with it in Load.
  std::string Saved(const std::string& name = "OUT") {
    PanelStateWrite(Side::Capt, PanelSaveMode::Silent, name);
    return FileText(kFolder + name + ".PNL");
  }
  void Load(std::string_view text, const std::string& file = "IN.PNL") {
    PutFile(kFolder + file, text);
    PanelStateLoad(true, file);
  }
};

TEST_F(FlightDeck, APanelSavedOnTheCduRestoresSwitchesAndLamps) {
  Start();
  cdus[Side::Capt].fms_page = CduPageId::InitRefIndex;
  Cdu("TEST1 5R");
  const std::string text = FileText(kFolder + "TEST1.PNL");
  EXPECT_TRUE(text.starts_with("[FLTSIM]\naircraft="));
  EXPECT_THAT(text, HasSubstr("\n\n[CDU]\ncapt_fms_page=23\n"));
  EXPECT_THAT(text, Not(HasSubstr("ap_master")));
  EXPECT_EQ(TakeMessages(Side::Capt), "PANEL STATE SAVED/TEST1.PNL\nOK");
  // A save reports only to the pilot who made it, while the load below reports to both.
  EXPECT_EQ(TakeMessages(Side::Fo), "");

  // Both switches leave their saved positions, and the beacon is seen to light, so that its going
  // out later can only come from the load.
  Set("ZX_OH_LPUMP_FWD_Button", 0);
  Set("ZX_OH_LT_BEACON_Button", 1);
  Wait(2);
  ASSERT_TRUE(ReadFlag(Token::BeaconOn));
  const bool taxi_light = ReadFlag(Token::TaxiLightOn);
  PanelStateLoad(true, "TEST1.PNL");
  Wait(2);
  EXPECT_EQ(Get("ZX_OH_LPUMP_FWD_Button"), 1);
  EXPECT_EQ(Get("ZX_OH_LT_BEACON_Button"), 0);
  EXPECT_FALSE(ReadFlag(Token::BeaconOn));
  EXPECT_EQ(ReadFlag(Token::TaxiLightOn), taxi_light);
  for (const Side side : kSides) EXPECT_EQ(TakeMessages(side), "LOAD PANEL STATE/PANEL STATE LOADED\nOK");
}

TEST_F(PanelStates, AnActiveRouteReturnsWithItsActiveLegLimitsAndHold) {
  EnterRoute();
  selection.fms_dep_rwy = "34R";
  RouteLeg& limited = route.modified_route_legs[4];
  limited.SetRestricted(true, false);
  limited.alt_restr = 9000;
  limited.restr_type = AltitudeRule::AtOrAbove;
  limited.wind_layers[3] = {24000, 270, 55};
  AddHoldAtLeg(4, 3);
  Execute();
  // Leg 3 is CCCCC, counting ZZAA as 0, which is why the segment checked below runs from BBBBB to
  // CCCCC.
  route.stpos = 3;
  const std::string text = Saved();

  // The load meets a route in the middle of an edit and has to replace it with the saved one.
  BeginRouteEdit();
  InsertDirectTo(3, 5, Side::Capt);
  Load(text);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(route.stpos, 3);
  EXPECT_EQ(lnav.segment.from_id + lnav.segment.to_id, "BBBBBCCCCC");
  EXPECT_EQ(ActiveLeg(4).restr_type, AltitudeRule::AtOrAbove);
  EXPECT_EQ(ActiveLeg(4).wind_layers[3], (WindLayer{24000, 270, 55}));
  EXPECT_EQ(ActiveLeg(4).hold_pos, 1);
  EXPECT_EQ(selection.fms_dep_rwy_pos, 2);

  // Leg 40 does not exist in a route of three points, so the active leg falls back to 1. The hold
  // of the earlier route must not survive either.
  Load("fms_fpln_active=3\nstpos=40\nFPLN=ZZAA,47,-122,APT\nFPLN=SHORT,46,-122\nFPLN=ZZCC,44,-122,APT\n");
  EXPECT_EQ(Active(), "ZZAA SHORT ZZCC");
  EXPECT_EQ(route.stpos, 1);
  EXPECT_EQ(ActiveLeg(2).via, "");
  EXPECT_EQ(HoldCount(), 0);
}

// Each key in turn is given another value, which must come back in the next save.
TEST_F(PanelStates, EveryKeySurvivesALoadAndASave) {
  const std::set<std::string_view> not_restored = {"aircraft", "lat", "lon", "alt", "hdg", "fp_cnt", "cargo_doors_anun",
                                                   "EadiMode", "FlightDirectorType", "play_announcements",
                                                   // These need a route.
                                                   "fms_fpln_active", "stpos", "toc_stpos", "tod_stpos", "bod_pos",
                                                   "last_tod_pos", "fms_dep_rwy_pos", "fms_dest_rwy_pos",
                                                   // A unit, not a number: its own test has it.
                                                   "WeightUnit"};
  PutInFlight({47, -122}, 10000, 0, 250);
  // The keys come from a save, so a key added to the file is tested without a change here.
  const std::string start = Saved();
  for (const std::string_view line : SplitLines(start)) {
    const std::string key(Field(Split(line, '='), 0));
    if (!Contains(line, "=") || not_restored.contains(key)) continue;
    const double before = LeadingNumber(Field(Split(line, '='), 1));
    // A value counts only if it differs from the one before, as a key that was ignored would
    // otherwise pass.
    const auto comes_back = [&](int value) {
      Load(Format("%s=%d\n", key.c_str(), value));
      // The line break in front keeps a short key from being found at the end of a longer one, as
      // lat in tod_lat. The 2 skips that break and the equals sign.
      const std::string text = Saved();
      return value != before && LeadingNumber(text.substr(text.find("\n" + key + "=") + key.size() + 2)) == value;
    };
    // Keys accept different ranges, so several values are tried, and one that comes back is
    // enough.
    EXPECT_TRUE(std::ranges::any_of(std::array{0, 1, 2, 3, 4, 20}, comes_back)) << key;
  }
}

// A hand-written file may hold a word where a number belongs: the switch keeps its position instead of going to 0,
// and the load goes on with the other lines.
TEST_F(PanelStates, AValueThatIsNoNumberLeavesItsSwitchAsItIs) {
  PutInFlight({47, -122}, 12000, 0, 280);
  const std::string before = Saved();
  for (const std::string_view line : SplitLines(before)) {
    const std::vector<std::string_view> fields = Split(line, '=');
    if (fields.size() != 2 || !ParseNumber(fields[1])) continue;
    // The two long numbers lie one beyond each end of a 32-bit integer, and hexadecimal is no
    // number here either.
    for (const char* word : {"NAV", "abc", "", "true", "ON", "-2147483649", "2147483648", "0x1"}) {
      Load(Format("%.*s=%s\n", static_cast<int>(fields[0].size()), fields[0].data(), word));
      // Comparing the whole save also shows a change in some other key.
      EXPECT_EQ(Saved(), before) << line << " given " << word;
      EXPECT_EQ(TakeMessages(Side::Capt), "LOAD PANEL STATE/PANEL STATE LOADED\nOK");
    }
  }

  // Numbers still load, blanks and all.
  Load("[OVERHEAD]\nirs_left_knob=NAV\nirs_right_knob= 0 \ndu_capt_rng_nm=40.0\nbattery_button=\n");
  EXPECT_TRUE(irs.left.knob);
  EXPECT_FALSE(irs.right.knob);
  EXPECT_EQ(efis[Side::Capt].rng_nm, 40);
  EXPECT_TRUE(electrical.battery_button);
}

TEST_F(PanelStates, AFlightNumberLongerThanItsFieldIsCutToIt) {
  // The field holds ten characters.
  Load("fms_fltno=" + std::string(3002, '7') + "\n");
  EXPECT_EQ(rte_entries.fms_fltno, "7777777777");
}

TEST_F(PanelStates, ARouteLongerThanARouteCanBeLeavesTheActiveRouteAndSaysSo) {
  ActivateRoute();
  const RouteLegs active = route.active_route_legs;
  const int active_leg = route.stpos;
  // The route is spread over the file, with a switch among its lines, to show that only the route
  // is refused.
  std::string text = "[FLTPLN]\nfms_fpln_active=3\nstpos=5\ntod_lat=10\n[OVERHEAD]\npack_l_button=0\n";
  // Counts up to and including kMostLegs, which makes one leg too many.
  for (int leg = 0; leg <= kMostLegs; ++leg) text += Format("FPLN=F%04d,%.4f,-122\n", leg, 47 - leg * 0.003);
  Load(text + "ToId=F0003\n");
  EXPECT_FALSE(air.pack_button.left) << "the rest of the file is taken";
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
  EXPECT_EQ(route.active_route_legs, active);
  EXPECT_EQ(route.stpos, active_leg);
  // The top of descent and the segment belong to the refused route, so they are left alone with
  // it.
  EXPECT_NE(predictions.tod_pos.lat, 10);
  EXPECT_NE(lnav.segment.to_id, "F0003");
  EXPECT_EQ(TakeMessages(Side::Capt),
            "LOAD PANEL STATE/PANEL STATE LOADED\nOK"
            "FLIGHT PLAN LOAD FAIL/IN.PNL\nNOT LOADED");
}

TEST_F(PanelStates, TheWeightUnitIsReadAsTheConfigurationFileReadsIt) {
  // The order matters, as each case starts from the unit the previous one left: stones and the
  // empty value must keep the KGS set before them.
  const struct {
    const char *written, *unit;
  } cases[] = {
      {"kgs", "KGS"}, {" Lbs", "LBS"}, {"KGS ", "KGS"}, {"stones", "KGS"}, {"", "KGS"}, {"LBS", "LBS"},
  };
  for (const auto& [written, unit] : cases) {
    Load(std::string("WeightUnit=") + written + "\n");
    EXPECT_EQ(config.WeightUnit, unit) << "panel state: " << written;
    PutFile("Veltrane/zxk40.cfg", std::string("WeightUnit=") + written + "\n");
    ConfigRead();
    EXPECT_EQ(config.WeightUnit, unit) << "configuration: " << written;
  }
}

TEST_F(PanelStates, ALegFieldThatIsNoNumberKeepsTheBlankLegsValue) {
  Load("FPLN=ZZAA,47,-122,APT\nFPLN=MID,46,-122,,,,,x,5000\nFPLN=ZZCC,44,-122,APT\n");
  const RouteLeg& mid = route.modified_route_legs[1];
  // The x stands in the altitude's place and is passed over, while the 5000 after it is still
  // taken.
  EXPECT_EQ(mid.alt, RouteLeg().alt);
  EXPECT_EQ(mid.alt_restr, 5000);
}

TEST_F(PanelStates, ARefusedFileChangesNothingAndSaysWhy) {
  ActivateRoute();
  airframe.aircraft_title = "our jet";
  // Both checks are on, so a file must name this aircraft, whatever the case of its title, and lie
  // near its position.
  config.PanelLoadCheckAircraftMatch = config.PanelLoadCheckLatLonMatch = true;
  PutInFlight({47, -122}, 10000, 0, 250);
  const std::string before = Saved();
  const struct {
    const char *file, *checks, *message;
  } cases[] = {
      {"IN.PNL", "aircraft=other\nlat=47\nlon=-122\n", "MODEL DOES NOT MATCH"},
      {"COLD & DARK.PNL", "aircraft=other\n", "MODEL DOES NOT MATCH"},
      {"IN.PNL", "aircraft=Our Jet\nlat=47.034\nlon=-122\n", "NOT WITHIN"},
      {"../IN.PNL", "aircraft=Our Jet\nlat=47\nlon=-122\n", "PANEL STATE LOAD FAIL/FILE NOT FOUND"},
  };
  for (const auto& [file, checks, message] : cases) {
    // For ../IN.PNL the file does get written, one folder up, and the load still has to answer
    // that it is not found.
    Load(std::string(checks) + "pack_l_button=0\n", file);
    EXPECT_THAT(TakeMessages(Side::Fo), HasSubstr(message));
    EXPECT_EQ(Saved(), before) << message;
  }

  // Sparse: the file takes no room, but is far larger than a 32-bit module could read.
  PutFile(kFolder + "HUGE.PNL", "aircraft=Our Jet\nlat=47\nlon=-122\npack_l_button=0\n");
  // The ULL matters: 3 shifted by 30 does not fit a signed 32-bit int.
  std::filesystem::resize_file(PathOf(kFolder + "HUGE.PNL"), 3ULL << 30);
  PanelStateLoad(true, "HUGE.PNL");
  EXPECT_EQ(TakeMessages(Side::Fo), "PANEL STATE LOAD FAIL/HUGE.PNL\nFILE TOO LARGE");
  EXPECT_EQ(Saved(), before);

  Load("aircraft=Our Jet\nlat=47.032\nlon=-122\n");
  EXPECT_THAT(TakeMessages(Side::Fo), HasSubstr("LOADED"));
  // This file name is held to the aircraft check but needs no position.
  Load("aircraft=Our Jet\n", "COLD & DARK.PNL");
  EXPECT_THAT(TakeMessages(Side::Fo), HasSubstr("LOADED"));
}

TEST_F(PanelStates, SavesAreNamedAfterTheRouteAndAFailedOneIsReported) {
  EnterAirports();
  PanelStateWrite(Side::Fo, PanelSaveMode::Manual, "");
  // GoogleTest's own expressions on Windows know no ranges or counts.
  const std::string saved = TakeMessages(Side::Fo);
  // The name is made of both airports and six digits, since none was given.
  EXPECT_TRUE(std::regex_search(saved, std::regex("SAVED/ZZAAZZBB_[0-9]{6}\\.PNL"))) << saved;

  // Putting a file below TAKEN.PNL makes that name a folder, which no save can write to.
  PutFile(kFolder + "TAKEN.PNL/file", "a folder has the name");
  for (const char* name : {"../OUT", "TAKEN"}) {
    PanelStateWrite(Side::Fo, PanelSaveMode::Manual, name);
    EXPECT_THAT(TakeMessages(Side::Fo), HasSubstr("SAVE FAIL")) << name;
  }
  EXPECT_FALSE(FileExists(ProductPath("OUT.PNL")));
}

TEST_F(PanelStates, ImpossibleValuesAndGarbledFilesDoNoHarm) {
  ActivateRoute();
  const std::string sound = Saved();
  // Values outside a control's range must end up on something it can show, as the range knob given
  // 12 does at 4.
  Load("capt_fms_page=2\ndu_lower_mode=999\ndu_capt_rng_knob=12\ndu_capt_rng_nm=0\nseatbelts_switch=3\n");
  EXPECT_EQ(cdus[Side::Capt].fms_page, CduPageId::Ident);
  EXPECT_EQ(display_units.du_lower_mode, 3);
  EXPECT_EQ(efis[Side::Capt].rng_knob, 4);
  EXPECT_EQ(efis[Side::Capt].rng_nm, 10);
  EXPECT_EQ(cabin.seatbelts_switch, Selector::Auto);

  std::mt19937 random(1);
  for (int round = 0; round < 60; ++round) {
    // Keeps at least one byte, because the loop below divides by the text's size.
    std::string text = sound.substr(0, random() % sound.size() + 1);
    // The literal holds seven characters, the NUL among them, so the remainder picks each of them
    // but never its terminator.
    for (int harm = 0; harm < 40; ++harm) text[random() % text.size()] = "-9,=\n\0e"[random() % 7];
    // Nothing is reset between rounds, so each file lands on what the earlier ones left.
    Load(text);
    // Whatever was loaded, an active route must have its active leg within the route.
    EXPECT_TRUE(!HasActiveRoute() || (route.stpos >= 1 && route.stpos <= FpCnt())) << round;
  }
}

}  // namespace
}  // namespace k40::deck
