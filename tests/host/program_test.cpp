// k40sim and the modules as a user or a script outside the project meets them.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "fixture/flight_deck.h"
#include "fixture/folders.h"
#include "host/script/script.h"
#include "support/text.h"

namespace k40 {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status = 0;
  std::string output;
};

Outcome Shell(const std::string& command) {
  Outcome outcome;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
  outcome.status = WEXITSTATUS(pclose(pipe));
  return outcome;
}

class Program : public FlightDeck {
 protected:
  Outcome Fly(std::string_view script, const std::string& arguments = "", const std::string& environment = "") {
    PutFile("test.flight", script);
    return Shell("cd '" + options.root + "' && " + environment + " '" + test::BuildFolder() +
                 "/k40sim' --headless --script test.flight " + arguments);
  }
};

TEST_F(Program, RunsEveryKindOfLine) {
  PutFile("parts/wind.flight", "set sim.wind_speed 25  # knots\n");
  const Outcome outcome = Fly(R"(include parts/wind.flight
      set my_variable 0x10
      expect MY_VARIABLE == 16
      event 0x101FA -90
      expect sim.mcp_heading >= 270
      cdu fo "1L" A.
      expect-text du5 "1LA." within 1
      expect-no-text du5 "# no comment"
      expect sim.seconds > 20 within 15
      print sim.wind_speed
      print "Wind {sim.wind_speed} kt, {sim.on_ground} on the ground"
      set just_below_idle -0.3
      set minus_zero -0
      print "Lever at {just_below_idle}"
      print minus_zero
      frames-per-second 6
      wait 1
      texts du5)",
                              "--variant 10 --engines morland --at KPDX --frames-per-second 9");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("sim.wind_speed = 25\n"));
  EXPECT_THAT(outcome.output, HasSubstr("\nWind 25 kt, 1 on the ground\n"));
  EXPECT_THAT(outcome.output, HasSubstr("\nLever at 0\nminus_zero = 0\n"));
  EXPECT_THAT(outcome.output, HasSubstr("\"1LA.\""));
}

TEST_F(Program, AFailedExpectationSaysWhereWantedAndSeen) {
  const Outcome outcome = Fly("wait 0.5\n\nexpect sim.on_ground == 0 within 1\nprint never");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output, "k40sim: test.flight:3: wanted sim.on_ground == 0, saw 1\n");
}

// A window in real seconds stretches with the rate of time, one in simulated seconds does not, and the two add up.
TEST_F(Program, AWindowInRealSecondsIsTheRatesMultiple) {
  const struct {
    const char* within;
    double rate;
    int frames_per_second;
    double simulated_s;  // worked out by hand
  } cases[] = {
      {"2", 16, 18, 2},           {"2 real", 1, 18, 2},     {"2 real", 16, 18, 32},  {"1 + 1 real", 1, 18, 2},
      {"1 + 1 real", 16, 18, 17}, {"1 real + 3", 8, 9, 11}, {"1 + 1 real", 4, 6, 5},
  };
  Start();
  for (const auto& [within, rate, frames_per_second, simulated_s] : cases) {
    Run(Format("frames-per-second %d", frames_per_second));
    Set("sim.rate", rate);
    const double from = Get("sim.seconds");
    EXPECT_THROW(Run(Format("expect sim.on_ground == 0 within %s", within)), sim::FailedExpectation) << within;
    const double frame_s = rate / frames_per_second;
    EXPECT_NEAR(Get("sim.seconds") - from, simulated_s, frame_s) << within << " at " << rate << "x";
  }
}

TEST_F(Program, BadInputGetsOneLineAndStatusTwo) {
  const struct {
    const char* script;
    const char* arguments;
    const char* complaint;
  } cases[] = {
      // A mistyped option or value says where to look.
      {"", "--frobnicate", "--frobnicate (--help lists the options)"},
      {"", "--variant 7", "--variant"},
      {"", "--variant 7", "(--help lists the options)"},
      {"", "--root /no/such/root", "/no/such/root"},
      {"", "--root /tmp", "zxk40.so"},
      {"", "--at XXXX", "XXXX"},
      {"", "--at KSEA/99", "KSEA has no runway \"99\", only 16L, 34R, 16C, 34C, 16R, 34L"},
      {"\nfly away", "", "test.flight:2: unknown script word \"fly\""},
      {"click du9 1 1", "", "test.flight:1: unknown gauge \"du9\""},
      {"wait 1x", "", "test.flight:1: the time must be a number, not \"1x\""},
      {"expect sim.on_ground == 1 within 1 +", "", "test.flight:1: the time is missing"},
      {"expect sim.on_ground == 1 within 1 real real", "", "test.flight:1: unexpected \"real\""},
      {"set sim.height 1", "", "unknown value sim.height"},
      {"event WARP", "", "unknown event \"WARP\""},
      {"expect ZX_No_Such_Lamp == 0", "", "test.flight:1: no one uses the variable \"ZX_No_Such_Lamp\""},
      {"print \"At {sim.hieght} ft\"", "", "test.flight:1: unknown value sim.hieght"},
      {"include test.flight", "", "without end"},
      // The frame rate takes the same values on the command line and in a script, and a refusal lists them.
      {"", "--frames-per-second 1e9",
       "--frames-per-second: a host draws 18, 9, 6, 3, 2 or 1 frames a second, not \"1e9\""},
      {"", "--frames-per-second 18.5", "18, 9, 6, 3, 2 or 1 frames a second, not \"18.5\""},
      {"", "--frames-per-second text", "18, 9, 6, 3, 2 or 1 frames a second, not \"text\""},
      {"", "--frames-per-second 0", "18, 9, 6, 3, 2 or 1 frames a second, not \"0\" (--help lists the options)"},
      {"frames-per-second 18.9", "", "test.flight:1: a host draws 18, 9, 6, 3, 2 or 1 frames a second, not \"18.9\""},
      {"frames-per-second 2.5", "", "test.flight:1: a host draws 18, 9, 6, 3, 2 or 1 frames a second, not \"2.5\""},
      {"frames-per-second 0x12", "", "test.flight:1: a host draws 18, 9, 6, 3, 2 or 1 frames a second, not \"0x12\""},
  };
  for (const auto& [script, arguments, complaint] : cases) {
    const Outcome outcome = Fly(script, arguments);
    EXPECT_EQ(outcome.status, 2) << complaint;
    EXPECT_THAT(outcome.output, HasSubstr(complaint));
    EXPECT_EQ(SplitLines(outcome.output).size(), 1U) << outcome.output;
  }
}

TEST_F(Program, AHeadlessRunWithoutAScriptSaysWhatItDid) {
  const Outcome outcome = Shell("cd '" + options.root + "' && '" + test::BuildFolder() + "/k40sim' --headless");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr("Both modules started without a window"));
}

// Without a display run.sh flies the demonstration, which starts on 16L at Seattle at 18 frames a second: a place or a
// frame rate that it cannot fly, or one left out, is refused before anything is built or flown.
TEST_F(Program, RunWithoutADisplayRefusesWhatTheDemonstrationCannotFly) {
  const struct {
    const char* arguments;
    const char* complaint;
  } cases[] = {
      {"--at KPDX", "there is no display, so the demonstration from KSEA/16L"},
      {"--cold --at=KSEA/34R", "./run.sh --headless --at KSEA/34R --script FILE"},
      {"--frames-per-second 9", "cannot be flown at 9 frames a second"},
      {"--at", "--at wants a value (--help lists the options)"},
      {"--frames-per-second= --cold", "--frames-per-second wants a value"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const Outcome outcome = Shell("cd '" + options.root + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                                  test::SourceFolder() + "/run.sh' " + arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(complaint)) << arguments;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Takeoff"))) << arguments;
    EXPECT_EQ(SplitLines(outcome.output).size(), 1U) << outcome.output;
  }
}

TEST_F(Program, AnAircraftThatIsNotRecognisedIsLoggedWithTheTitlesCompared) {
  PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg", "[fltsim.0]\ntitle=Other K40\nsim=zxk40-8\npanel=\n");
  const Outcome outcome = Fly("wait 1", "--root .", "K40_LOG=1");
  EXPECT_THAT(outcome.output, HasSubstr("\"veltrane k40-8 arvon\""));
  EXPECT_THAT(outcome.output, HasSubstr("\"other k40\""));
}

TEST_F(Program, TheSameScriptGivesTheSamePictureTwice) {
  const std::string flight = "set sim.altitude 9000\nset sim.airspeed 250\nwait 5\nshot deck ";
  ASSERT_EQ(Fly(flight + "first.png").status, 0);
  ASSERT_EQ(Fly(flight + "second.png").status, 0);
  EXPECT_GT(FileText("first.png").size(), 10'000U);
  EXPECT_TRUE(FileText("first.png") == FileText("second.png"));
}

TEST_F(Program, ModulesExportTwoRecordsAndNeedOnlyTheRuntimes) {
  for (const char* module : {"Gauges/zxk40.so", "Gauges/ZXK40_2.so"}) {
    const std::string file = " '" + PathOf(module) + "'";
    EXPECT_EQ(Shell("nm -D --defined-only --format=just-symbols" + file).output, "ImportTable\nLinkage\n");
    const std::string needed = Shell("objdump -p" + file + " | awk '/NEEDED/ {print $2}'").output;
    EXPECT_THAT(needed, HasSubstr("libstdc++"));
    for (const std::string_view library : SplitLines(needed)) {
      EXPECT_THAT(std::string(library),
                  testing::ContainsRegex("^(libstdc\\+\\+|libm|libc|libgcc_s|lib[a-z]+san)\\.|^ld-"));
    }
  }
}

// Runs that serve remote viewers, as a flight in the window does, for as long as they are let. In the folder, on a
// copy of the built root unless told another; headless unless told to open the window, on SDL's dummy drivers.
class ServingRun {
 public:
  ServingRun(const std::string& folder, const std::string& prefix, const char* root = nullptr, bool window = false)
      : log_(folder + "/run" + prefix + std::to_string(count_++) + ".log"), pid_(fork()) {
    if (pid_ != 0) return;
    const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    setenv("K40_RENDER_THREADS", "free", 1);
    setenv("K40_SHARED_PREFIX", prefix.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string program = test::BuildFolder() + "/k40sim";
    std::vector<const char*> arguments = {program.c_str()};
    if (!window) arguments.push_back("--headless");
    if (root || window) arguments.insert(arguments.end(), {"--root", root ? root : "."});
    arguments.insert(arguments.end(), {"--script", "long.flight"});
    arguments.push_back(nullptr);
    if (chdir(folder.c_str()) == 0) execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(127);
  }
  ~ServingRun() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  // Whether it has this object open.
  bool Uses(const std::string& path) const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", error)) {
      if (std::filesystem::read_symlink(entry.path(), error) == path) return true;
    }
    return false;
  }

  pid_t pid() const { return pid_; }

  // Its exit status, once it has ended on the signal.
  int Stop(int signal) {
    kill(pid_, signal);
    return Ended(std::chrono::hours(1)).value_or(-SIGKILL);
  }
  // Its exit status if it ends by then; or else it is killed, and nothing.
  std::optional<int> Ended(std::chrono::seconds limit) {
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }
  std::string Output() const {
    std::ifstream file(log_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  static inline int count_ = 0;
  std::string log_;
  pid_t pid_;
};

bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

std::optional<std::size_t> LengthOf(const std::string& path) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path, error);
  return error ? std::nullopt : std::optional(static_cast<std::size_t>(bytes));
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool HoldsAPicture(const std::string& path) {
  return std::ranges::any_of(Contents(path), [](char c) { return c != 0; });
}

std::vector<std::string> ObjectsOf(const std::string& prefix) {
  std::vector<std::string> objects;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
    if (entry.path().filename().string().starts_with(prefix)) objects.push_back(entry.path().filename().string());
  }
  return objects;
}

// The objects' names are the same for every simulator on a prefix, so a viewer of two would send its keys to either
// and show the pictures of both in turn. A second simulator on a prefix in use, of either resolution, says so and
// stops; the first's objects keep their length and its pictures, and a signal ends it cleanly. Each run's own flight
// is at the resolution of its aircraft's panel.
TEST_F(Program, ASecondSimulatorOnAPrefixInUseSaysSoAndStops) {
  PutFile("long.flight", "wait 360000\n");
  PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg",
          "[fltsim.0]\ntitle=Veltrane K40-8 Arvon\nsim=zxk40-8\nmodel=ge\npanel=hires\natc_parking_codes=VLT\n");
  constexpr std::chrono::seconds kStartUp{120};
  const struct {
    const char* first_root;  // null: the built root, whose panel is the standard one
    const char* second_root;
    std::size_t picture_bytes;
    int first_stops_on;
  } cases[] = {{".", nullptr, 2648000, SIGTERM}, {nullptr, ".", 662000, SIGINT}};
  for (const auto& [first_root, second_root, picture_bytes, signal] : cases) {
    const std::string prefix = Format("test%d_%zu_", getpid(), picture_bytes);
    const std::string picture = "/dev/shm/" + prefix + "ZXK40_CDU_CONTENTS";
    ServingRun first(options.root, prefix, first_root);
    ASSERT_TRUE(Within(kStartUp, [&] { return first.Uses(picture) && HoldsAPicture(picture); })) << picture_bytes;

    ServingRun second(options.root, prefix, second_root);
    EXPECT_EQ(second.Ended(kStartUp), 2) << picture_bytes;
    EXPECT_EQ(second.Output(), Format("k40sim: another simulator already serves remote viewers on the shared-memory "
                                      "prefix \"%s\"; set K40_SHARED_PREFIX to another prefix to run this one beside "
                                      "it\n",
                                      prefix.c_str()));
    EXPECT_EQ(LengthOf(picture), picture_bytes);
    EXPECT_EQ(LengthOf("/dev/shm/" + prefix + "ZXK40_EFB_CONTENTS"), picture_bytes * 1705200 / 2648000);
    const std::string before = Contents(picture);
    EXPECT_TRUE(Within(std::chrono::seconds(10), [&] { return Contents(picture) != before; }))
        << "the first run goes on sending its pictures";

    EXPECT_EQ(first.Stop(signal), 128 + signal);
    EXPECT_THAT(ObjectsOf(prefix), testing::IsEmpty()) << "its last user removes them all";
  }
}

// Once the simulator that served a prefix has ended, however it ended, the next one takes the prefix.
TEST_F(Program, APrefixIsFreeOnceItsSimulatorHasEnded) {
  PutFile("long.flight", "wait 360000\n");
  const std::string prefix = Format("test%d_next_", getpid());
  const std::string picture = "/dev/shm/" + prefix + "ZXK40_CDU_CONTENTS";
  constexpr std::chrono::seconds kStartUp{120};
  for (const int signal : {SIGKILL, SIGTERM}) {
    ServingRun run(options.root, prefix);
    ASSERT_TRUE(Within(kStartUp, [&] { return run.Uses(picture); })) << signal;
    EXPECT_EQ(run.Stop(signal), signal == SIGKILL ? -SIGKILL : 128 + SIGTERM);
  }
  EXPECT_THAT(ObjectsOf(prefix), testing::IsEmpty());
}

// A run whose frame never ends, here waiting on an object that another program holds whole, is ended a few seconds
// after the signal, with the signal's status; the names of the objects that it made go with it, and the other
// program's stays.
TEST_F(Program, ARunEndedWhileAFrameNeverEndsLeavesNoNameBehind) {
  PutFile("long.flight", "wait 360000\n");
  const std::string prefix = Format("test%d_stuck_", getpid());
  const std::string held = prefix + "ZXK40_EFB_OUTPUTCHANGED_EVENT";  // the last that the main module opens
  const int holder = shm_open(("/" + held).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  ServingRun run(options.root, prefix);
  ASSERT_TRUE(Within(std::chrono::seconds(120), [&] { return run.Uses("/dev/shm/" + prefix + "ZXK40_EFB_CONTENTS"); }))
      << run.Output();
  EXPECT_THAT(ObjectsOf(prefix), testing::SizeIs(testing::Gt(2)));
  kill(run.pid(), SIGTERM);
  EXPECT_EQ(run.Ended(std::chrono::seconds(2)), std::nullopt) << "the frame waits on";
  EXPECT_EQ(run.Ended(std::chrono::seconds(30)), 128 + SIGTERM) << run.Output();
  EXPECT_THAT(ObjectsOf(prefix), testing::ElementsAre(held));
  close(holder);
  shm_unlink(("/" + held).c_str());
}

// The window ends on SIGTERM as a headless run does, between two frames, and removes its objects; DISPATCH, shown
// with a pipe in its picture's place, holds nothing up.
TEST_F(Program, TheWindowEndsOnASignal) {
  PutFile("long.flight", "click efb_capt 20 111\nwait 360000\n");
  ASSERT_EQ(mkfifo(PathOf("Veltrane/ZXK40/EFB/Images/fuel_loading.jpg").c_str(), 0600), 0);
  const std::string prefix = Format("test%d_window_", getpid());
  const std::string picture = "/dev/shm/" + prefix + "ZXK40_CDU_CONTENTS";
  ServingRun window(options.root, prefix, nullptr, true);
  ASSERT_TRUE(Within(std::chrono::seconds(120), [&] { return window.Uses(picture); })) << window.Output();
  std::this_thread::sleep_for(std::chrono::seconds(2));  // some thirty frames with DISPATCH shown
  kill(window.pid(), SIGTERM);
  EXPECT_EQ(window.Ended(std::chrono::seconds(10)), 128 + SIGTERM) << window.Output();
  EXPECT_THAT(ObjectsOf(prefix), testing::IsEmpty());
}

// What stands in a picture's or the weather file's place may be a pipe, which a reader that opened it would wait on
// until something wrote to it. Each is refused before it is opened: the pipe never has a reader, and the run ends by
// itself, having drawn DISPATCH without the picture.
TEST_F(Program, APipeInTheFilesPlaceHoldsNothingUp) {
  for (const char* file :
       {"Veltrane/ZXK40/EFB/Images/fuel_loading.jpg", "AppData/Hifi/AsnFsx/Weather/current_wx_snapshot.txt"}) {
    const std::string pipe = options.root + "/" + file;
    std::filesystem::create_directories(std::filesystem::path(pipe).parent_path());
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << file;
    std::atomic<bool> flown = false;
    bool read = false;
    // A writer opened without waiting finds a reader if there is one, and lets it go on by closing.
    std::thread watch([&] {
      while (!flown) {
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
          read = true;
          close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
    const Outcome outcome = Fly("click efb_capt 20 111\nexpect-text efb_capt \"DISPATCH  K40-\"\nwait 5\n", "--root .");
    flown = true;
    watch.join();
    EXPECT_EQ(outcome.status, 0) << file << ": " << outcome.output;
    EXPECT_FALSE(read) << file << " was opened";
    std::filesystem::remove(pipe);
  }
}

}  // namespace
}  // namespace k40
