#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the stand-in asks of the operating system. Each system has its own folder beside this file, and the build
// takes the one it targets; everything else in the stand-in is the same on all of them.
namespace k40::sim {

// A module's file name in the Gauges folder, without its extension.
std::string ModuleFileName(std::string_view name);

// A loaded library, closed when the last copy goes; nothing, and the system's reason, when it cannot be loaded.
struct Library {
  std::shared_ptr<void> handle;
  std::string failure;
};
Library OpenLibrary(const std::string& path);
void* FindExport(const Library& library, const char* name);
// Whether the library of that file is in the process now.
bool IsLibraryLoaded(const std::string& path);

// The folder that holds the running program.
std::string ProgramFolder();
// A new empty folder among the temporary ones, named like `k40-...`.
std::string MakeTemporaryFolder();
// Build products in a root are never written, so where the system allows it they are linked rather than copied.
bool LinksBuildProducts();

void SetModificationTime(const std::string& real_path, std::time_t date);

std::tm UtcCalendar(std::time_t time);
int ProcessId();
void SetEnvironment(const char* name, const std::string& value);

// A thread with the stack that the platform states for render passes. Destroying it waits until the body returns, so
// its owner must have told the body to end. (The owners keep their own flags rather than stop tokens: the C++ library
// of GCC 12 can deadlock in a stop request where it has no futex, as on Windows.)
class StackedThread {
 public:
  explicit StackedThread(std::function<void()> body);
  StackedThread(const StackedThread&) = delete;
  StackedThread& operator=(const StackedThread&) = delete;
  ~StackedThread();

  // What the system's thread runs first.
  static void Run(StackedThread& thread) { thread.body_(); }

 private:
  void Start();
  void Join();

  std::function<void()> body_;
  std::uintptr_t handle_ = 0;
};

// The bytes of stack that the calling thread was given.
std::size_t ThisThreadStackBytes();

// The resident size of the whole process now, and its peak.
std::optional<double> ResidentBytes();
double PeakResidentMegabytes();
double ProcessCpuSeconds();
double ThreadCpuSeconds();  // of the calling thread
double SecondsSinceProcessStart();

}  // namespace k40::sim
