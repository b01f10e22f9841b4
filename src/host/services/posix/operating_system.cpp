/*
 * Answers the operating system questions on Linux, through the dynamic loader, pthreads, the
 * clocks and the /proc files. Most functions stand alone; StackedThread is the exception, where
 * Start stores the handle that Join later waits on.
 */
#include "host/services/operating_system.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/system.h"

namespace k40::sim {

std::string ModuleFileName(std::string_view name) { return std::string(name) + ".so"; }

Library OpenLibrary(const std::string& path) {
  // RTLD_NOW resolves every function here, so a missing symbol fails the load instead of a later
  // call. RTLD_LOCAL keeps a library's symbols from serving libraries loaded after it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {nullptr, dlerror()};
  return {{handle, dlclose}, ""};
}

void* FindExport(const Library& library, const char* name) { return dlsym(library.handle.get(), name); }

bool IsLibraryLoaded(const std::string& path) {
  // RTLD_NOLOAD loads nothing, but a handle it does return counts as one more reference, which
  // must be closed or the library would never unload.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "k40-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place. An empty result means that no folder was
  // made.
  if (!mkdtemp(path.data())) return "";
  return path;
}

bool LinksBuildProducts() { return true; }

void SetModificationTime(const std::string& real_path, std::time_t date) {
  // The first value is the access time, which is set to the same date.
  const utimbuf times{date, date};
  utime(real_path.c_str(), &times);
}

std::tm UtcCalendar(std::time_t time) {
  std::tm calendar{};
  gmtime_r(&time, &calendar);
  return calendar;
}

int ProcessId() { return getpid(); }

void SetEnvironment(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

void StackedThread::Start() {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kRenderThreadStackBytes);
  pthread_t thread{};
  // The body may already be running before handle_ is set below, so it must not rely on the
  // handle.
  const int failure = pthread_create(
      &thread, &attributes,
      [](void* self) -> void* {
        Run(*static_cast<StackedThread*>(self));
        return nullptr;
      },
      this);
  pthread_attr_destroy(&attributes);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start a render thread");
  handle_ = static_cast<std::uintptr_t>(thread);
}

void StackedThread::Join() { pthread_join(static_cast<pthread_t>(handle_), nullptr); }

std::size_t ThisThreadStackBytes() {
  pthread_attr_t attributes;
  std::size_t bytes = 0;
  // Reads the attributes of the running thread, so this gives the size really granted; 0 means
  // that it could not be told.
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  pthread_attr_getstacksize(&attributes, &bytes);
  pthread_attr_destroy(&attributes);
  return bytes;
}

// A 64-bit process reserves far more than it uses, so its resident size is what tells.
std::optional<double> ResidentBytes() {
  std::ifstream sizes("/proc/self/statm");
  double total_pages = 0;
  double resident_pages = 0;
  if (!(sizes >> total_pages >> resident_pages)) return std::nullopt;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in kilobytes: 204,800 becomes 200.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ProcessCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + used.tv_nsec * 1e-9;
}

// To the nanosecond, so that a single tick's share can be told from the time that the thread waited unscheduled.
double ThreadCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + used.tv_nsec * 1e-9;
}

// The kernel keeps the start in clock ticks since boot, so this is good to a tick, commonly 10 ms.
double SecondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The program's name stands in parentheses and may itself hold spaces or parentheses, so the
  // fields are counted from the last one, skipping it and the space after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  constexpr int kFieldsBeforeStartTime = 19;  // after the name: state, then 18 more up to the start time
  std::string field;
  for (int i = 0; i < kFieldsBeforeStartTime; ++i) fields >> field;
  double start_ticks = 0;
  fields >> start_ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // Both times count from boot, suspended time included. With 100 ticks a second, a start at tick
  // 5,000 is 50 s, so at 62.5 s after boot the process is 12.5 s old.
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - start_ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace k40::sim
