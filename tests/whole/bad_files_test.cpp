// Every stored file, spoiled in each way that a user's disk can hold it: the load changes nothing of the aircraft or
// its route, the crew is told which file and why, and no save or start-up rewrites it.

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/config.h"
#include "common/messages.h"
#include "core/panel_state.h"
#include "displays/units/state.h"
#include "displays/units/window.h"
#include "efb/dispatch/load_agent.h"
#include "fixture/flight_deck.h"
#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/text.h"

namespace k40 {
namespace {

namespace fs = std::filesystem;
using deck::message_queues;

constexpr std::uint64_t kMegabyte = 1 << 20;

enum class Spoilt {
  Empty,
  Binary,
  Utf16,
  Utf16WithoutMark,
  CutOff,
  CutInValue,
  TooLarge,
  BrokenLink,
  LinkToDevice,
  Pipe,
  Folder
};

const char* NameOf(Spoilt spoilt) {
  constexpr const char* kNames[] = {"Empty",        "Binary",     "Utf16",    "Utf16WithoutMark",
                                    "CutOff",       "CutInValue", "TooLarge", "BrokenLink",
                                    "LinkToDevice", "Pipe",       "Folder"};
  return kNames[static_cast<int>(spoilt)];
}

// What the crew is told of each.
const char* ReasonFor(Spoilt spoilt) {
  switch (spoilt) {
    case Spoilt::Empty: return "EMPTY";
    case Spoilt::Binary:
    case Spoilt::Utf16:
    case Spoilt::Utf16WithoutMark: return "NOT 8-BIT TEXT";
    case Spoilt::CutOff:
    case Spoilt::CutInValue: return "CUT OFF";
    case Spoilt::TooLarge: return "TOO LARGE";
    case Spoilt::BrokenLink: return "BROKEN LINK";
    case Spoilt::LinkToDevice:
    case Spoilt::Pipe:
    case Spoilt::Folder: return "NOT A FILE";
  }
  return "";
}

std::string Utf16(std::string_view text) {
  std::string wide;
  for (const char c : text) wide += std::string{c, '\0'};
  return wide;
}

// A link in a file's place, or why this system cannot make one: Windows lets only some users make them, and its
// standard library may not make them at all.
std::string MakeLink(const fs::path& to, const fs::path& path) {
  std::error_code error;
  fs::create_symlink(to, path, error);
  return error ? "no links here: " + error.message() : "";
}

// The good file spoilt, or what this system lacks to spoil it so. Each good file would change the aircraft if it
// were read, so that a reader that takes the part before a fault is caught.
std::string Spoil(const fs::path& path, const std::string& good, std::uint64_t limit, Spoilt spoilt) {
  fs::create_directories(path.parent_path());
  fs::remove_all(path);
  const auto write = [&](std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return "";
  };
  switch (spoilt) {
    case Spoilt::Empty: return write("");
    case Spoilt::Binary: return write(good + std::string("\0\x01\x7f\xff\0\n", 6));
    case Spoilt::Utf16: return write("\xFF\xFE" + Utf16(good));
    case Spoilt::Utf16WithoutMark: return write(Utf16(good));
    case Spoilt::CutOff: {
      // Three characters into the last line: inside its key.
      const std::size_t last_line = good.find_last_of('\n', good.size() - 2) + 1;
      return write(good.substr(0, last_line + 3));
    }
    // Without its line end and the last character of its last value: each line before it is whole.
    case Spoilt::CutInValue: return write(good.substr(0, good.size() - 2));
    case Spoilt::TooLarge: {
      std::string text = good;
      while (text.size() <= limit) text += ";" + std::string(1000, '-') + "\n";
      return write(text);
    }
    case Spoilt::BrokenLink: return MakeLink(path.parent_path() / "gone", path);
#ifdef _WIN32
    case Spoilt::LinkToDevice: return "no device files here";
    case Spoilt::Pipe: return "no named pipes among the files here";
#else
    case Spoilt::LinkToDevice: return MakeLink("/dev/zero", path);
    case Spoilt::Pipe: return mkfifo(path.c_str(), 0600) == 0 ? "" : "no pipe made";
#endif
    case Spoilt::Folder: fs::create_directories(path / "in the way"); return "";
  }
  return "";
}

// What stands on the disk by that name, to be compared byte for byte.
std::string OnDisk(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_fifo(status)) return "pipe";
  if (fs::is_directory(status)) return "folder";
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class BadFiles : public FlightDeck {
 public:
  using FlightDeck::Shows;
  // The whole state that a panel state keeps: switches, displays, modes and the route.
  std::string Aircraft() {
    deck::PanelStateWrite(Side::Capt, deck::PanelSaveMode::Silent, "AIRCRAFT NOW");
    return FileText("Veltrane/ZXK40/PanelStates/AIRCRAFT NOW.PNL") + "WeightUnit=" + deck::config.WeightUnit +
           Format("\nIrsAlignSecs=%d\nPaxLoadFactor=%g\n", deck::config.IrsAlignSecs, deck::load_agent.pax_load_factor);
  }
  // Pounds, which the running engines draw on while the test goes on.
  std::vector<double> Tanks() { return {Get("sim.fuel_left"), Get("sim.fuel_right"), Get("sim.fuel_center")}; }
  void FlyRoute() {
    Cdu("RTE KSEAKSFO 3R 6R EXEC");
    ASSERT_TRUE(Shows("du5", "ACT"));
  }
  // Opens a list of stored files, picks the file where it is listed on the first page, and goes back to the route.
  void PickOnTheCdu(std::string_view keys, const std::vector<std::string>& names, std::string_view file) {
    Cdu(keys);
    const auto listed = std::ranges::find(names, file);
    const int row = static_cast<int>(listed - names.begin()) + 1;
    if (listed != names.end() && row <= 6) Cdu(Format("%dL", row));
    Cdu("RTE");
  }
  // DISPATCH on the captain's flight bag, and the load agent's button.
  void AskTheLoadAgent() {
    Click("efb_capt", 20, 111);
    Click("efb_capt", 45 + 290.5 * 338 / 340, 55 + 435.5 * 446 / 448);
  }
  void SaveConfigOnInfo() {
    deck::display_units.du_lower_mode = *deck::ContentOfLayout({deck::DuFormat::Cdu, deck::DuFormat::Info});
    Frames(3);
    Click("du5", deck::kRightHalfClickOffset + 80.5, 10.5);
    Click("du5", deck::kRightHalfClickOffset + 230.5, 410.5);
  }
  static std::string TakeMessages() {
    std::string text;
    for (const Side side : kSides) {
      for (const deck::FmcMessage& message : std::exchange(message_queues.fms_messages[side], {})) {
        text += message.key + "/" + message.text + "|";
      }
    }
    return text;
  }
};

// A simulator's plan with two waypoints, as it writes one.
constexpr char kHostPlan[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
    "<FlightPlan.FlightPlan>\n<DepartureID>KSEA</DepartureID>\n"
    "<ATCWaypoint id=\"KSEA\">\n<ATCWaypointType>Airport</ATCWaypointType>\n"
    "<WorldPosition>N47\xC2\xB0 26' 56.40\",W122\xC2\xB0 18' 33.50\",+000433.00</WorldPosition>\n</ATCWaypoint>\n"
    "<ATCWaypoint id=\"KPDX\">\n<ATCWaypointType>Airport</ATCWaypointType>\n"
    "<WorldPosition>N45\xC2\xB0 35' 19.40\",W122\xC2\xB0 35' 51.00\",+000030.00</WorldPosition>\n</ATCWaypoint>\n"
    "</FlightPlan.FlightPlan>\n</SimBase.Document>\n";

struct StoredFile {
  const char* what;
  const char* file;  // under the root
  std::string good;
  std::uint64_t limit;
  const char* told;  // the message's title and the file's name, before the reason
  // Read at start-up; else loaded on the flight deck after the route KSEA-KSFO is flown.
  std::function<void(BadFiles&)> load = nullptr;
  const char* save_told = nullptr;     // SAVE CONFIG's message before the reason, where it rewrites the file
  const char* settings = "";           // the settings file to start with, where this is not that file
  const char* empty_reason = "EMPTY";  // nothing where an empty file is a good one
  const char* folder_told = nullptr;   // where a folder is not taken for the file at all; empty where nothing is said
  // Where a file that people and other tools write may end without a line end, a value cut short looks whole.
  bool tells_cut_value = true;
  const char* shown_on = nullptr;  // the gauge that shows the file's name and the reason, where no message tells
  const char* kept = nullptr;      // another file that a load of this one would write, and must leave as it is
};

const StoredFile kFiles[] = {
    {.what = "settings",
     .file = "Veltrane/zxk40.cfg",
     .good = "; mine\nIrsAlignSecs=111\nWeightUnit=KGS\n",
     .limit = 4 * kMegabyte,
     .told = "CONFIG LOAD FAIL/zxk40.cfg ",
     .save_told = "SAVE CONFIG FAIL/zxk40.cfg ",
     .settings = nullptr,
     .empty_reason = nullptr,  // what a save writes while every setting has its start value
     .tells_cut_value = false},
    {.what = "start-up panel state",
     .file = "Veltrane/ZXK40/PanelStates/IN.PNL",
     .good = "preset=1\nirs_l_knob=0\npack_l_button=0\ncost_index=155\n",
     .limit = 4 * kMegabyte,
     .told = "PANEL STATE LOAD FAIL/IN.PNL\nFILE ",
     .settings = "PanelState=IN.PNL\n"},
    {.what = "panel state",
     .file = "Veltrane/ZXK40/PanelStates/IN.PNL",
     .good = "preset=1\npack_l_button=0\nFPLN=KSEA,47.449,-122.309,APT\nFPLN=KPDX,45.589,-122.598,APT\n",
     .limit = 4 * kMegabyte,
     .told = "PANEL STATE LOAD FAIL/IN.PNL\nFILE ",
     .load =
         [](BadFiles& deck) { deck.PickOnTheCdu("INIT_REF 6L 4R", deck::stored_files.panel_state_names, "IN.PNL"); },
     .folder_told = ""},
    {.what = "company route",
     .file = "Veltrane/ZXK40/FlightPlans/BAD.RTE",
     .good = "CruiseAlt=23000\n[FlightPlan]\nKSEA 47.44900 -122.30931 APT\nKPDX 45.58872 -122.59750 APT\n",
     .limit = 4 * kMegabyte,
     .told = "FLIGHT PLAN LOAD FAIL/BAD.RTE\n",
     .load = [](BadFiles& deck) { deck.Cdu("RTE BAD 3R"); },
     .empty_reason = "NO LEGS",
     .folder_told = "COMPANY ROUTE NOT FOUND",  // a folder is no stored plan, and is not listed as one
     .tells_cut_value = false},                 // a leg of four columns, as written by hand, ends in a kind
    {.what = "flight plan",
     .file = "Veltrane/ZXK40/FlightPlans/BAD.RTE",
     .good = "CruiseAlt=23000\n[FlightPlan]\nKSEA 47.44900 -122.30931 APT\nKPDX 45.58872 -122.59750 APT\n",
     .limit = 4 * kMegabyte,
     .told = "FLIGHT PLAN LOAD FAIL/BAD.RTE\n",
     .load =
         [](BadFiles& deck) { deck.PickOnTheCdu("INIT_REF 6L 2R", deck::stored_files.stored_plan_names, "BAD.RTE"); },
     .empty_reason = "NO LEGS",
     .folder_told = "",  // not listed, so that nothing can be picked
     .tells_cut_value = false},
    {.what = "simulator plan",
     .file = "Veltrane/ZXK40/FlightPlans/BAD.PLN",
     .good = kHostPlan,
     .limit = 16 * kMegabyte,
     .told = "FLIGHT PLAN LOAD FAIL/BAD.PLN\n",
     .load =
         [](BadFiles& deck) { deck.PickOnTheCdu("INIT_REF 6L 2R", deck::stored_files.stored_plan_names, "BAD.PLN"); },
     .empty_reason = "NO LEGS",
     .folder_told = "",
     .kept = "Veltrane/ZXK40/FlightPlans/temp.rte"},
    {.what = "fuel file",
     .file = "AppData/Veltrane/zxk40_fuel.cfg",
     .good = "; from my tool\n[Config]\nUnits=1\n[fuel.0]\nLeftMain=20000\nRightMain=20000\nCenter=100\n",
     .limit = kMegabyte,
     .told = "FUEL FILE LOAD FAIL/zxk40_fuel.cfg\n",
     .save_told = "SAVE CONFIG FAIL/zxk40_fuel.cfg\n",
     .tells_cut_value = false},
    {.what = "passenger statistics",
     .file = "Veltrane/ZXK40/Navdata/ZXK40_Pax_Data.csv",
     .good = "Payload lb,Seats,Passengers,Load factor,Distance NM,Region,Carrier,Origin,Origin city,Destination,"
             "Destination city,Aircraft,Month,Year,Correction kind,Note,Period,Correction,\n"
             "66000,,,88,,Domestic,VLT,KSEA,,KSFO,,,,,,,,,\n",
     .limit = 64 * kMegabyte,
     .told = "ZXK40_Pax_Data.csv",
     .load = &BadFiles::AskTheLoadAgent,
     .tells_cut_value = false,  // every row ends in a comma: one cut in its empty last fields looks whole
     .shown_on = "efb_capt"},
};

void PrintTo(const StoredFile& file, std::ostream* out) { *out << file.what; }
void PrintTo(Spoilt spoilt, std::ostream* out) { *out << NameOf(spoilt); }

constexpr char kKeptText[] = "; the user's own\n[FlightPlan]\nKSEA 47.44900 -122.30931 APT\n";

class EachBadFile : public BadFiles, public testing::WithParamInterface<std::tuple<StoredFile, Spoilt>> {
 protected:
  // Without the spoilt file.
  void StartWithout(const StoredFile& file) {
    if (file.settings) {
      PutFile("Veltrane/zxk40.cfg", file.settings);
    } else {
      fs::remove(PathOf(file.file));
    }
    Start();
  }
};

TEST_P(EachBadFile, ChangesNothingSaysWhyAndStaysAsItIs) {
  const auto& [file, spoilt] = GetParam();
  const fs::path path = PathOf(file.file);
  const bool at_start_up = !file.load;

  if (file.kept) PutFile(file.kept, kKeptText);
  // What the aircraft is without the file at start-up, or before the load.
  if (!at_start_up) {
    if (const std::string lacking = Spoil(path, file.good, file.limit, spoilt); !lacking.empty())
      GTEST_SKIP() << lacking;
  }
  StartWithout(file);
  if (!at_start_up) FlyRoute();
  const std::string before = Aircraft();
  const std::vector<double> tanks_before = Tanks();

  if (at_start_up) {
    simulator().Unload();
    if (const std::string lacking = Spoil(path, file.good, file.limit, spoilt); !lacking.empty())
      GTEST_SKIP() << lacking;
    message_queues = {};
    Start();
  } else {
    message_queues = {};
    file.load(*this);
  }
  const std::string spoilt_file = OnDisk(path);
  const std::string told = TakeMessages();
  const std::string reason = spoilt == Spoilt::Empty ? file.empty_reason : ReasonFor(spoilt);
  const bool unlisted = spoilt == Spoilt::Folder && file.folder_told;
  if (file.shown_on) {
    EXPECT_TRUE(ShowsAll(file.shown_on, {file.told, reason}));
  } else if (unlisted && !*file.folder_told) {
    EXPECT_EQ(told, "");
  } else {
    EXPECT_THAT(told, testing::HasSubstr(unlisted ? file.folder_told : file.told + reason));
  }
  // An empty plan of the simulator's is read, and converted to no legs.
  if (file.kept && spoilt != Spoilt::Empty) {
    EXPECT_EQ(OnDisk(PathOf(file.kept)), kKeptText);
  }
  EXPECT_EQ(Aircraft(), before);
  EXPECT_THAT(Tanks(), testing::Pointwise(testing::DoubleNear(50), tanks_before));

  if (file.save_told) {
    deck::config.IrsAlignSecs = 20;
    SaveConfigOnInfo();
    EXPECT_THAT(TakeMessages(), testing::HasSubstr(file.save_told + reason));
  }
  EXPECT_EQ(OnDisk(path), spoilt_file);
}

std::vector<std::tuple<StoredFile, Spoilt>> Cases() {
  std::vector<std::tuple<StoredFile, Spoilt>> cases;
  for (const StoredFile& file : kFiles) {
    for (int spoilt = 0; spoilt <= static_cast<int>(Spoilt::Folder); ++spoilt) {
      if (!file.empty_reason && spoilt == static_cast<int>(Spoilt::Empty)) continue;
      if (!file.tells_cut_value && spoilt == static_cast<int>(Spoilt::CutInValue)) continue;
      cases.emplace_back(file, static_cast<Spoilt>(spoilt));
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStoredFile, EachBadFile, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = std::get<0>(info.param).what;
  std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
  return name + NameOf(std::get<1>(info.param));
});

constexpr char kSettings[] = "Veltrane/zxk40.cfg";

class EachStoredFile : public BadFiles, public testing::WithParamInterface<StoredFile> {};

// Some editors end lines with CR alone: each file reads as it does with LF, whole and line by line.
TEST_P(EachStoredFile, ReadsLinesEndedByCarriageReturnsAlone) {
  const StoredFile& file = GetParam();
  const std::string settings = file.settings && *file.settings ? file.settings : FileText(kSettings);
  std::string taken[2];
  for (const bool carriage_returns : {false, true}) {
    std::string text = file.good;
    if (carriage_returns) std::ranges::replace(text, '\n', '\r');
    PutFile(kSettings, settings);
    PutFile(file.file, text);
    Start();
    if (file.load) {
      FlyRoute();
      message_queues = {};
      file.load(*this);
    }
    const std::string told = TakeMessages();
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("FAIL")));
    taken[carriage_returns] = told + Aircraft() + Format("%.0f", Tanks()[0]);
    simulator().Unload();
  }
  EXPECT_EQ(taken[true], taken[false]);
}

INSTANTIATE_TEST_SUITE_P(EveryStoredFile, EachStoredFile, testing::ValuesIn(kFiles), [](const auto& info) {
  std::string name = info.param.what;
  std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
  return name;
});

// A save adds its settings to the user's lines; a file that was read with a change is read again after the save.
TEST_F(BadFiles, ASettingsFileAtItsLimitKeepsAChangeThroughASaveAndARestart) {
  for (const std::uint64_t size : {4 * kMegabyte - 1, 4 * kMegabyte}) {
    std::string users;
    for (int line = 0; users.size() < size; ++line) users += Format("MyTool%07d=1\n", line);
    users.resize(size - 1);
    users.back() = '\n';
    PutFile(kSettings, users);
    Start();
    EXPECT_THAT(TakeMessages(), testing::Not(testing::HasSubstr("CONFIG LOAD FAIL")));
    deck::config.WeightUnit = "KGS";
    SaveConfigOnInfo();
    EXPECT_THAT(TakeMessages(), testing::HasSubstr("SAVE CONFIG/CONFIG SAVED"));
    EXPECT_EQ(FileText(kSettings), "WeightUnit=KGS\n" + users) << size;

    simulator().Unload();
    Start();
    EXPECT_EQ(deck::config.WeightUnit, "KGS") << size;
    EXPECT_THAT(TakeMessages(), testing::Not(testing::HasSubstr("CONFIG LOAD FAIL")));
    simulator().Unload();
  }
}

// The fuel file's unit is adopted at start-up, which saves the settings and rewrites the fuel file: each keeps what
// the user put there.
TEST_F(BadFiles, TheStartThatAdoptsTheFuelUnitKeepsTheUsersLines) {
  const std::string sample = FileText(kSettings);
  ASSERT_TRUE(sample.starts_with(";") && sample.ends_with("\nPanelState=READY.PNL\n"));
  PutFile("AppData/Veltrane/zxk40_fuel.cfg",
          "; from my tool\n[Config]\nUnits=1\nTool=x\n[fuel.0]\nLeftMain=20000\nRightMain=20000\nCenter=0\n");
  Start();
  EXPECT_EQ(deck::config.WeightUnit, "KGS");
  const std::string comments = sample.substr(0, sample.find("PanelState"));
  EXPECT_EQ(FileText(kSettings), comments + "WeightUnit=KGS\nPanelState=READY.PNL\n");
  EXPECT_EQ(FileText("AppData/Veltrane/zxk40_fuel.cfg"),
            "[Config]\nUnits=1\n[fuel.0]\nLeftMain=20000\nRightMain=20000\nCenter=0\n; from my tool\nTool=x\n");
}

// A file that the user made read-only is never replaced, although its folder would take a new one in its place: SAVE
// CONFIG and SAVE PNL refuse, and name the file with the reason.
TEST_F(BadFiles, ASaveLeavesAReadOnlyFileByteForByte) {
  const std::string mine = "; mine, not to be changed\nIrsAlignSecs=20\n";
  const std::string panel = "preset=1\npack_l_button=0\n; mine, not to be changed\n";
  PutFile(kSettings, mine);
  PutFile("Veltrane/ZXK40/PanelStates/OURS.PNL", panel);
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const char* file : {kSettings, "Veltrane/ZXK40/PanelStates/OURS.PNL"}) fs::permissions(PathOf(file), kReadOnly);
  Start();
  EXPECT_EQ(deck::config.IrsAlignSecs, 20);
  TakeMessages();

  deck::config.WeightUnit = "KGS";
  SaveConfigOnInfo();
  Cdu("INIT_REF 6L OURS 5R");
  const std::string told = TakeMessages();
  EXPECT_THAT(told, testing::HasSubstr("SAVE CONFIG FAIL/zxk40.cfg READ-ONLY\nNOT SAVED"));
  EXPECT_THAT(told, testing::HasSubstr("PANEL STATE SAVE FAIL/OURS.PNL\nREAD-ONLY\nNOT SAVED"));
  EXPECT_THAT(told, testing::Not(testing::HasSubstr("SAVED/")));
  EXPECT_EQ(OnDisk(PathOf(kSettings)), mine);
  EXPECT_EQ(OnDisk(PathOf("Veltrane/ZXK40/PanelStates/OURS.PNL")), panel);
  for (const char* file : {kSettings, "Veltrane/ZXK40/PanelStates/OURS.PNL"}) {
    EXPECT_EQ(fs::status(PathOf(file)).permissions() & fs::perms::owner_write, fs::perms::none) << file;
    fs::permissions(PathOf(file), fs::perms::owner_write, fs::perm_options::add);
  }
}

// Names that a load would refuse, as ones that could leave their folder, are not offered; every other name loads.
TEST_F(BadFiles, WhatAListOffersALoadCanLoad) {
  const std::string panel = "preset=1\npack_l_button=0\n";
  const std::string plan = "[FlightPlan]\nKSEA 47.44900 -122.30931 APT\nKPDX 45.58872 -122.59750 APT\n";
  std::vector<std::string> refused = {"0TRIP..2"};
#ifndef _WIN32  // a colon names a stream of a file there, and no file can have it
  refused.push_back("0A:B");
#endif
  for (const std::string& name : refused) {
    PutFile("Veltrane/ZXK40/PanelStates/" + name + ".PNL", panel);
    PutFile("Veltrane/ZXK40/FlightPlans/" + name + ".RTE", plan);
  }
  PutFile(
      "Veltrane/ZXK40/PanelStates/0\xC3\x9C"
      "BER.PNL",
      panel);
  PutFile(
      "Veltrane/ZXK40/FlightPlans/0\xC3\x9C"
      "BER.RTE",
      plan);
  Start();
  FlyRoute();
  Cdu("INIT_REF 6L 4R");
  for (const std::string& name : refused) {
    EXPECT_THAT(deck::stored_files.panel_state_names, testing::Not(testing::Contains(name + ".PNL")));
    EXPECT_FALSE(Shows("du5", name));
  }
  ASSERT_EQ(deck::stored_files.panel_state_names.front(),
            "0\xC3\x9C"
            "BER.PNL");
  EXPECT_TRUE(Shows("du5",
                    "0\xDC"
                    "BER.PNL"));
  TakeMessages();
  Cdu("1L");
  EXPECT_THAT(TakeMessages(), testing::HasSubstr("PANEL STATE LOADED"));

  Cdu("INIT_REF 6L 2R");
  for (const std::string& name : refused) {
    EXPECT_THAT(deck::stored_files.stored_plan_names, testing::Not(testing::Contains(name + ".RTE")));
  }
  ASSERT_EQ(deck::stored_files.stored_plan_names.front(),
            "0\xC3\x9C"
            "BER.RTE");
  Cdu("1L");
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_TRUE(Shows("du5", "KPDX"));
}

TEST_F(BadFiles, ASaveGoesThroughALinkToTheFileItNames) {
  PutFile("Mine/settings.cfg", "; mine\nIrsAlignSecs=111\n");
  fs::remove(PathOf(kSettings));
  if (const std::string lacking = MakeLink("../Mine/settings.cfg", PathOf(kSettings)); !lacking.empty()) {
    GTEST_SKIP() << lacking;
  }
  Start();
  EXPECT_EQ(deck::config.IrsAlignSecs, 111);
  deck::config.WeightUnit = "KGS";
  SaveConfigOnInfo();
  EXPECT_THAT(TakeMessages(), testing::HasSubstr("SAVE CONFIG/CONFIG SAVED"));
  EXPECT_EQ(OnDisk(PathOf(kSettings)), "link to ../Mine/settings.cfg");
  EXPECT_EQ(FileText("Mine/settings.cfg"), "; mine\nIrsAlignSecs=111\nWeightUnit=KGS\n");
  EXPECT_FALSE(fs::exists(PathOf("Veltrane/zxk40.cfg.new")));
  EXPECT_FALSE(fs::exists(PathOf("Mine/settings.cfg.new")));
}

// A pipe would hold a writer up until something read it.
TEST_F(BadFiles, ASaveLeavesAPipeInTheFilesPlaceAlone) {
#ifdef _WIN32
  GTEST_SKIP() << "no named pipes among the files here";
#else
  const fs::path pipe = PathOf("Veltrane/ZXK40/PanelStates/OURS.PNL");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  Start();
  TakeMessages();
  deck::PanelStateWrite(Side::Capt, deck::PanelSaveMode::Manual, "OURS");
  EXPECT_THAT(TakeMessages(), testing::HasSubstr("PANEL STATE SAVE FAIL/OURS.PNL\nNOT A FILE\nNOT SAVED"));
  EXPECT_EQ(OnDisk(pipe), "pipe");
#endif
}

}  // namespace
}  // namespace k40
