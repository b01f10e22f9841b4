#include <CLI/CLI.hpp>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/fly_in_window.h"
#include "host/measurement.h"
#include "host/root_folder.h"
#include "host/script/script.h"
#include "host/services/system_shared_memory.h"
#include "host/stop_request.h"
#include "host/usage_error.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

enum ExitStatus { kSuccess = 0, kFailedExpectation = 1, kBadUsage = 2 };

struct Stopped {
  int signal;
};

void StopOnRequest() {
  if (const int signal = StopSignal()) throw Stopped{signal};
}

struct Request {
  Options options;
  bool headless = false;
  std::string script;
};

constexpr const char* kSeeHelp = " (--help lists the options)";

// Nothing when the user only asked for help.
std::optional<Request> ReadCommandLine(int argc, char** argv) {
  Request request;
  std::string engines = "arvon";
  std::string frames_per_second = std::to_string(request.options.frames_per_second);
  CLI::App app("The K40 flight deck in its stand-in simulator.", "k40sim");
  app.add_option("--root", request.options.root, "The simulator root to work in")->check(CLI::ExistingDirectory);
  app.add_option("--variant", request.options.variant, "K40-8, -9 or -10")->check(CLI::IsMember({8, 9, 10}));
  app.add_option("--engines", engines, "The engine family")->check(CLI::IsMember({"arvon", "morland"}));
  app.add_option("--at", request.options.at, "Where to start")->type_name("ICAO[/RUNWAY]")->capture_default_str();
  app.add_flag("--cold", request.options.cold, "Start cold and dark");
  app.add_flag("--headless", request.headless, "Open no window, and run as fast as possible");
  app.add_option("--script", request.script, "A script to run after start-up")->check(CLI::ExistingFile);
  app.add_option("--frames-per-second", frames_per_second,
                 "The host's frames a second, 18, 9, 6, 3, 2 or 1: a busy host draws fewer, and its tick moves on by "
                 "those it missed")
      ->type_name("N")
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(std::string(error.what()) + kSeeHelp);
  }
  request.options.engines = engines == "arvon" ? EngineFamily::Arvon : EngineFamily::Morland;
  try {
    request.options.frames_per_second = ReadFrameRate(frames_per_second);
  } catch (const UsageError& error) {
    throw UsageError(std::string("--frames-per-second: ") + error.what() + kSeeHelp);
  }
  if (!request.options.root.empty())
    request.options.root = PathText(std::filesystem::absolute(NativePath(request.options.root)));
  return request;
}

// A remote viewer finds the objects by their names alone, so a run that serves viewers on a prefix that another
// simulator serves would split the viewer's keys between the two: it says so and stops instead.
std::unique_ptr<PrefixClaim> ServeViewersAlone(const Options& options) {
  if (!options.remote_viewers) return nullptr;
  std::unique_ptr<PrefixClaim> claim = ClaimSharedPrefix();
  if (claim) return claim;
  const std::string prefix = SharedPrefix();
  if (prefix.empty()) {
    throw UsageError(
        "another simulator already serves remote viewers here; set K40_SHARED_PREFIX to run this one "
        "beside it");
  }
  throw UsageError("another simulator already serves remote viewers on the shared-memory prefix \"" + prefix +
                   "\"; set K40_SHARED_PREFIX to another prefix to run this one beside it");
}

void FlyHeadless(Options options, const std::string& script) {
  const char* threads = std::getenv("K40_RENDER_THREADS");
  options.ticked_threads = threads && std::string_view(threads) == "free";
  // A scripted run is over long before anyone could watch it, and the copies for viewers would cost it a quarter of
  // its time. With free-running render threads it serves them, as the window does, so that those copies are tested.
  options.remote_viewers = options.ticked_threads;
  const std::unique_ptr<PrefixClaim> claim = ServeViewersAlone(options);
  std::optional<ScratchRoot> scratch;
  if (options.root.empty()) options.root = scratch.emplace(BuiltRoot()).path();
  std::vector<Module> modules = LoadModules(options.root);
  Simulator simulator(options);
  simulator.Load(std::move(modules));
  simulator.RunStartUp();
  if (simulator.system.fault_count() > 0) throw FailedExpectation("a module failed during its start-up");
  Pilot pilot(simulator);
  pilot.after_tick = StopOnRequest;
  StopOnRequest();
  if (script.empty()) {
    std::puts("Both modules started without a window, and with no --script there was nothing more to do.");
  } else {
    RunScriptFile(simulator, pilot, script);
  }
  if (IsMeasuring()) {
    ReportMeasure("simulated_seconds", pilot.Get("sim.seconds"));
    ReportMeasure("run_seconds", SecondsSinceLaunch());
    ReportMeasure("cpu_seconds", CpuSeconds());
    ReportMeasure("peak_megabytes", PeakMemoryMegabytes());
  }
}

// The handlers are set before the window's library would set its own, and it then keeps them.
void Fly(Request request) {
  StopOnSignals();
  if (request.headless) return FlyHeadless(request.options, request.script);
  if (request.options.root.empty()) request.options.root = UsersRoot();
  const std::unique_ptr<PrefixClaim> claim = ServeViewersAlone(request.options);
  FlyInWindow(request.options, request.script);
  StopOnRequest();
}

int Complain(const std::exception& error, ExitStatus status) {
  std::fprintf(stderr, "k40sim: %s\n", error.what());
  return status;
}

}  // namespace
}  // namespace k40::sim

int main(int argc, char** argv) {
  using namespace k40::sim;
#ifdef _WIN32
  // Lines end as they do elsewhere, and Windows would buffer a line as it would a whole file.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
#else
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
#endif
  try {
    if (const std::optional<Request> request = ReadCommandLine(argc, argv)) Fly(*request);
    return kSuccess;
  } catch (const Stopped& stopped) {
    return kStatusAfterSignal + stopped.signal;
  } catch (const FailedExpectation& failure) {
    return Complain(failure, kFailedExpectation);
  } catch (const std::exception& error) {
    return Complain(error, kBadUsage);
  }
}
