// Every file that the crew saves, on a folder that refuses it: the previous file stays whole, no draft is left
// behind, and the crew is told.

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "core/panel_state.h"
#include "displays/units/state.h"
#include "displays/units/window.h"
#include "fixture/flight_deck.h"
#include "support/files.h"
#include "support/text.h"

namespace k40 {
namespace {

namespace fs = std::filesystem;
using deck::message_queues;

constexpr std::string_view kPrevious = "the previous file, which must survive\n";

// No file of this process may grow past a few bytes, as on a full disk: a write fails part of the way.
class FullDisk {
 public:
  static constexpr rlim_t kRoomBytes = 8;

  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    const rlimit tight = {kRoomBytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_handler_ = SIG_DFL;
};

// This thread without the privileges that pass over permissions, for as long as it lives: the superuser would read
// and write where a user may not.
class WithoutPrivileges {
 public:
  explicit WithoutPrivileges(std::uint32_t privileges) {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~privileges;
    syscall(SYS_capset, &header_, lowered);
  }
  ~WithoutPrivileges() { syscall(SYS_capset, &header_, saved_); }
  WithoutPrivileges(const WithoutPrivileges&) = delete;
  WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;

 private:
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

// A file or folder with permissions of its own for as long, as a user without the privileges would meet it.
class WithPermissions {
 public:
  WithPermissions(fs::path path, fs::perms meanwhile, fs::perms afterwards, std::uint32_t privileges)
      : path_(std::move(path)), afterwards_(afterwards) {
    fs::permissions(path_, meanwhile);
    without_.emplace(privileges);
  }
  ~WithPermissions() {
    without_.reset();
    fs::permissions(path_, afterwards_);
  }
  WithPermissions(const WithPermissions&) = delete;
  WithPermissions& operator=(const WithPermissions&) = delete;

 private:
  fs::path path_;
  fs::perms afterwards_;
  std::optional<WithoutPrivileges> without_;
};

constexpr std::uint32_t kOverridesPermissions = 1u << CAP_DAC_OVERRIDE;
constexpr std::uint32_t kReadsAnything = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
constexpr fs::perms kOwnerReadsAndWrites = fs::perms::owner_read | fs::perms::owner_write;

// A folder without write permission.
struct ReadOnlyFolder : WithPermissions {
  explicit ReadOnlyFolder(fs::path folder)
      : WithPermissions(std::move(folder), fs::perms::owner_read | fs::perms::owner_exec, fs::perms::owner_all,
                        kOverridesPermissions) {}
};

// A file that the user has made read-only, in a folder that may be written: a rename would replace it all the same.
struct ReadOnlyFile : WithPermissions {
  explicit ReadOnlyFile(fs::path file)
      : WithPermissions(std::move(file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        kOwnerReadsAndWrites, kOverridesPermissions) {}
};

// A file that this thread may not read, as one of another user's would be.
struct UnreadableFile : WithPermissions {
  explicit UnreadableFile(fs::path file)
      : WithPermissions(std::move(file), fs::perms::none, kOwnerReadsAndWrites, kReadsAnything) {}
};

class Saves : public FlightDeck {
 public:
  void FlyRoute() {
    Cdu("RTE KSEAKSFO 3R 6R EXEC");
    ASSERT_TRUE(Shows("du5", "ACT"));
  }
  void OnIndex(const char* name, const char* key) { Cdu(Format("INIT_REF 6L %s %s", name, key)); }
  void SaveConfigOnInfo() {
    deck::display_units.du_lower_mode = *deck::ContentOfLayout({deck::DuFormat::Cdu, deck::DuFormat::Info});
    Frames(3);
    Click("du5", deck::kRightHalfClickOffset + 80.5, 10.5);
    Click("du5", deck::kRightHalfClickOffset + 230.5, 410.5);
  }
  void StoreActiveFrequency() {
    ASSERT_TRUE(WaitUntil([&] { return bool(Shows("TCP_Screen_3", "XPDR CODE")); }, 30));
    // 121.5 into the standby, swapped to active, and STORE ACTIVE.
    for (const Point key : {Point{70, 430}, {125, 430}, {70, 430}, {125, 480}, {505, 165}, {265, 445}, {30, 338}}) {
      Click("TCP", key.x, key.y);
    }
  }

  // Every message either unit's queue holds, titles and texts.
  static std::string Messages() {
    std::string text;
    for (const Side side : kSides) {
      for (const deck::FmcMessage& message : message_queues.fms_messages[side])
        text += message.key + "/" + message.text;
    }
    return text;
  }
};

struct Save {
  const char* what;
  const char* file;  // under the root
  std::function<void(Saves&)> prepare;
  std::function<void(Saves&)> save;
  const char* told;            // in the CDU's message
  const char* told_read_only;  // where the file itself is read-only, which the message names
  std::string_view previous = kPrevious;
  const char* shown_on = nullptr;  // the gauge that tells, where it is no CDU
};
enum class Refusal { ReadOnly, ReadOnlyFile, Full };

const Save kSaves[] = {
    {"flight plan", "Veltrane/ZXK40/FlightPlans/OURS.RTE", &Saves::FlyRoute,
     [](Saves& deck) { deck.OnIndex("OURS", "6R"); }, "FLIGHT PLAN SAVE FAIL/OURS.RTE\nNOT SAVED",
     "FLIGHT PLAN SAVE FAIL/OURS.RTE\nREAD-ONLY\nNOT SAVED"},
    {"panel state", "Veltrane/ZXK40/PanelStates/OURS.PNL", nullptr, [](Saves& deck) { deck.OnIndex("OURS", "5R"); },
     "PANEL STATE SAVE FAIL/OURS.PNL\nNOT SAVED", "PANEL STATE SAVE FAIL/OURS.PNL\nREAD-ONLY\nNOT SAVED"},
    {"configuration", "Veltrane/zxk40.cfg", [](Saves&) { deck::config.WeightUnit = "KGS"; }, &Saves::SaveConfigOnInfo,
     "SAVE CONFIG FAIL/zxk40.cfg\nNOT SAVED", "SAVE CONFIG FAIL/zxk40.cfg READ-ONLY\nNOT SAVED"},
    // A fuel file holds at least one of its keys, or it is not rewritten at all.
    {"fuel file", "AppData/Veltrane/zxk40_fuel.cfg", nullptr, &Saves::SaveConfigOnInfo,
     "SAVE CONFIG FAIL/zxk40_fuel.cfg\nNOT SAVED", "SAVE CONFIG FAIL/zxk40_fuel.cfg\nREAD-ONLY\nNOT SAVED",
     "; the previous file, which must survive\nCenter=500\n"},
    // The memory keeps the frequency, and the message line of the panel whose key stored it says why it was not saved.
    {"frequency memory", "Veltrane/ZXK40/TCP/zxk40_tcp.cfg", nullptr, &Saves::StoreActiveFrequency, "MEMORY NOT SAVED",
     "MEMORY READ-ONLY", kPrevious, "TCP_Screen_1"},
};

class RefusedSaves : public Saves, public testing::WithParamInterface<std::tuple<Save, Refusal>> {};

TEST_P(RefusedSaves, KeepThePreviousFileAndTellTheCrew) {
  const auto& [save, refusal] = GetParam();
  PutFile(save.file, save.previous);
  Start();
  if (save.prepare) save.prepare(*this);
  message_queues = {};
  const fs::path file = PathOf(save.file);
  {
    std::optional<ReadOnlyFolder> read_only;
    std::optional<ReadOnlyFile> read_only_file;
    std::optional<FullDisk> full;
    if (refusal == Refusal::ReadOnly) read_only.emplace(file.parent_path());
    if (refusal == Refusal::ReadOnlyFile) read_only_file.emplace(file);
    if (refusal == Refusal::Full) full.emplace();
    save.save(*this);
    EXPECT_EQ(FileText(save.file), save.previous);
    if (read_only_file) {
      EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0444));
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
  }
  const char* told = refusal == Refusal::ReadOnlyFile ? save.told_read_only : save.told;
  if (save.shown_on) {
    EXPECT_TRUE(Shows(save.shown_on, told));
  } else {
    EXPECT_THAT(Messages(), testing::HasSubstr(told));
  }

  // The same save goes through once the folder takes it.
  save.save(*this);
  EXPECT_NE(FileText(save.file), save.previous);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Save, Refusal>>& info) {
  constexpr const char* kRefusals[] = {"InAReadOnlyFolder", "ReadOnly", "OnAFullDisk"};
  std::string name = std::get<0>(info.param).what;
  std::erase(name, ' ');
  return name + kRefusals[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EverySave, RefusedSaves,
                         testing::Combine(testing::ValuesIn(kSaves),
                                          testing::Values(Refusal::ReadOnly, Refusal::ReadOnlyFile, Refusal::Full)),
                         NameOf);

// A settings file that is there but cannot be read is not replaced by one that lacks its lines.
TEST_F(Saves, AnUnreadableSettingsFileIsLeftAsItIs) {
  constexpr char kConfigFile[] = "Veltrane/zxk40.cfg";
  PutFile(kConfigFile, "IrsAlignSecs=111\n");
  {
    const UnreadableFile unreadable(PathOf(kConfigFile));
    Start();
    EXPECT_EQ(deck::config.IrsAlignSecs, 10);
    EXPECT_THAT(Messages(), testing::HasSubstr("CONFIG LOAD FAIL/zxk40.cfg NOT READABLE\n"));
    deck::config.WeightUnit = "KGS";
    SaveConfigOnInfo();
  }
  EXPECT_EQ(FileText(kConfigFile), "IrsAlignSecs=111\n");
  EXPECT_THAT(Messages(), testing::HasSubstr("SAVE CONFIG FAIL/zxk40.cfg NOT READABLE\nNOT SAVED"));
}

// A panel state that the list shows but that may not be read is named with its reason, and the route stays.
TEST_F(Saves, AnUnreadablePanelStateIsRefusedWithItsReason) {
  constexpr char kPanelState[] = "Veltrane/ZXK40/PanelStates/IN.PNL";
  PutFile(kPanelState, "pack_l_button=0\n");
  Start();
  FlyRoute();
  message_queues = {};
  {
    const UnreadableFile unreadable(PathOf(kPanelState));
    deck::PanelStateLoad(true, "IN.PNL");
  }
  EXPECT_THAT(Messages(), testing::HasSubstr("PANEL STATE LOAD FAIL/IN.PNL\nFILE NOT READABLE"));
  EXPECT_TRUE(Shows("du5", "ACT"));
}

// A save killed at any moment leaves the old file or the new one, whole. The child saves two versions in turn until
// it is killed.
TEST(SaveFile, AKillDuringASaveLeavesOneWholeVersion) {
  const fs::path folder = fs::temp_directory_path() / ("k40-kill-" + std::to_string(getpid()));
  const std::string path = (folder / "state.pnl").string();
  const std::string versions[] = {std::string(4 << 20, 'a'), std::string(3 << 20, 'b')};
  ASSERT_TRUE(SaveFile(path, versions[0]));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      for (int turn = 1;; ++turn) std::ignore = SaveFile(path, versions[turn % 2]);
    }
    usleep(2000 + 3000 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::optional<std::string> left = ReadFile(path, 16 * kMegabyte);
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(*left == versions[0] || *left == versions[1]) << "round " << round << ": " << left->size() << " bytes";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace k40
