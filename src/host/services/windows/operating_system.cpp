/*
 * Carries out the program's requests to Windows: loading libraries, finding and making folders,
 * running threads with a chosen stack size, and measuring memory and processor time. Text passes
 * between the program's strings and the system's wide ones through NativePath and PathText. Most
 * failures come back as an empty, null or zero result, but a thread that cannot start throws.
 */
#include "host/services/operating_system.h"

#include <windows.h>
// After windows.h, which it needs:
#include <process.h>
#include <psapi.h>

#include <filesystem>
#include <random>
#include <system_error>

#include "platform/system.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

constexpr double kFileTimeSeconds = 1e-7;  // a FILETIME counts tenths of a microsecond

// Joins the two halves before scaling: a high half of 1 and a low half of 0 make 4294967296 ticks,
// about 429.5 seconds.
double Seconds(FILETIME time) {
  return static_cast<double>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime) *
         kFileTimeSeconds;
}

std::string Utf8(const std::wstring& wide) { return PathText(std::filesystem::path(wide)); }

std::string LastErrorText() {
  // Read first, since the calls below may set another error.
  const DWORD error = GetLastError();
  wchar_t* text = nullptr;
  // With this allocation flag the system writes a pointer to its own buffer into `text`, hence the
  // cast, and LocalFree releases it. If no message is found `text` stays null, and the number
  // alone is reported.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string said = text ? Utf8(text) : "";
  LocalFree(text);
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) said.pop_back();
  return "error " + std::to_string(error) + (said.empty() ? "" : ": " + said);
}

}  // namespace

std::string ModuleFileName(std::string_view name) { return std::string(name) + ".dll"; }

Library OpenLibrary(const std::string& path) {
  HMODULE handle = LoadLibraryW(NativePath(path).make_preferred().c_str());
  if (!handle) return {nullptr, path + ": " + LastErrorText()};
  // The handle carries its own deleter, so letting go of it unloads the library.
  return {{handle, [](void* library) { FreeLibrary(static_cast<HMODULE>(library)); }}, ""};
}

// Null if the library has no such export. The address is good only while the library stays loaded.
void* FindExport(const Library& library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library.handle.get()), name));
}

// Only looks: it neither loads the library nor adds a reference to it.
bool IsLibraryLoaded(const std::string& path) {
  return GetModuleHandleW(NativePath(path).make_preferred().c_str()) != nullptr;
}

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that was cut short returns the full buffer size, so only a smaller length is
    // complete. The buffer grows from 260 to 520 characters and so on.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return PathText(std::filesystem::path(path).parent_path());
}

std::string MakeTemporaryFolder() {
  std::random_device entropy;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = temporary / ("k40-" + std::to_string(entropy() % 1'000'000'000));
    // Creating the folder is also the test that its name was free, so two programs cannot both get
    // the same one. Only a name already taken is worth another try; any other error gives up with
    // an empty string.
    if (CreateDirectoryW(folder.c_str(), nullptr)) return PathText(folder);
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return "";
}

// A link needs a privilege that a Windows user seldom has.
bool LinksBuildProducts() { return false; }

void SetModificationTime(const std::string& real_path, std::time_t date) {
  const HANDLE file = CreateFileW(NativePath(real_path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  constexpr std::uint64_t kFileTimeAt1970 = 116'444'736'000'000'000;
  // A FILETIME counts from 1601 and `date` from 1970, in seconds of ten million ticks: a `date` of
  // 1 gives 116'444'736'010'000'000.
  const std::uint64_t ticks = kFileTimeAt1970 + static_cast<std::uint64_t>(date) * 10'000'000;
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  // The null leaves the creation time alone; last access and last write both get the date.
  SetFileTime(file, nullptr, &time, &time);
  CloseHandle(file);
}

std::tm UtcCalendar(std::time_t time) {
  std::tm calendar{};
  gmtime_s(&calendar, &time);
  return calendar;
}

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

// An empty value removes the variable.
void SetEnvironment(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }

// _beginthreadex takes a plain function of this form, so the object comes as its argument. It must
// outlive the thread, which the join in its destructor ensures.
unsigned __stdcall RunStackedThread(void* thread) {
  StackedThread::Run(*static_cast<StackedThread*>(thread));
  return 0;
}

// The size is the stack's reservation, as the main thread's is the program's: what the thread may grow to.
void StackedThread::Start() {
  const std::uintptr_t thread = _beginthreadex(nullptr, static_cast<unsigned>(kRenderThreadStackBytes),
                                               RunStackedThread, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  // _beginthreadex reports failure by 0 and `errno`.
  if (thread == 0) throw std::system_error(errno, std::generic_category(), "cannot start a render thread");
  handle_ = thread;
}

void StackedThread::Join() {
  const HANDLE thread = reinterpret_cast<HANDLE>(handle_);
  WaitForSingleObject(thread, INFINITE);
  // The handle from _beginthreadex is the caller's to close, after the wait that needs it.
  CloseHandle(thread);
}

// The whole extent of the stack, not the part in use.
std::size_t ThisThreadStackBytes() {
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return high - low;
}

std::optional<double> ResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
  return static_cast<double>(counters.WorkingSetSize);
}

double PeakResidentMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<double>(counters.PeakWorkingSetSize) / (1024 * 1024);
}

double ProcessCpuSeconds() {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  // Summed over all threads, so it can grow faster than the clock on the wall.
  return Seconds(kernel) + Seconds(user);
}

double ThreadCpuSeconds() {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  if (!GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user)) return 0;
  return Seconds(kernel) + Seconds(user);
}

double SecondsSinceProcessStart() {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  // Both times count from the same origin, which the subtraction cancels.
  return Seconds(now) - Seconds(created);
}

}  // namespace k40::sim
