/*
 * Runs real downloads against a local web server that gives good, broken, redirected and oversized
 * replies, and checks how each one ends. The downloads run side by side and are polled until none
 * is running or the longest wait is over. Once they are destroyed, the temporary folder and, on
 * Windows, the system's internet cache are searched for leftovers. The temporary folder variables
 * are redirected before any download starts and restored when the test ends.
 */
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "fixture/flight_deck.h"
#include "fixture/web_server.h"
#include "host/services/operating_system.h"
#include "support/files.h"
#include "support/native_path.h"
#include "support/text.h"

namespace k40 {
namespace {

using State = Download::State;

// The most that a body may hold here; the oversized replies send three times as much, 24576 bytes.
constexpr std::size_t kLimit = 8192;
constexpr double kTimeoutSeconds = 2;
// Bounds the polling, so that a download that never ends fails its check instead of hanging the
// run.
constexpr auto kLongestWait = std::chrono::seconds(30);

// The files under a folder that hold the text, or whose name says they are ours.
std::vector<std::string> FilesHolding(const std::string& folder, std::string_view text) {
  std::vector<std::string> found;
  std::error_code error;
  // The error code makes an unreadable folder end the walk with what was found so far, instead of
  // throwing.
  for (auto entry = std::filesystem::recursive_directory_iterator(NativePath(folder), error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    const std::string path = PathText(entry->path());
    const std::optional<std::string> contents =
        entry->is_regular_file() ? ReadFile(path, 1024 * kMegabyte) : std::nullopt;
    // The path counts by itself, so a file that cannot be read is still found by its name.
    if (Contains(path, text) || (contents && Contains(*contents, text))) found.push_back(path);
  }
  return found;
}

// Only Windows has an answer here; elsewhere, or if the shell gives none, the caller skips the
// search of the cache.
std::string SystemCacheFolder() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_INTERNET_CACHE, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    return PathText(std::filesystem::path(folder));
  }
#endif
  return "";
}

// Points the temporary folders elsewhere while it lives, and puts back what the environment said, so that the tests
// run after it in the same process find their temporary folder.
class TemporaryFolderVariables {
 public:
  explicit TemporaryFolderVariables(const std::string& folder) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copies the text, as the pointer from getenv may not outlast the next change to the
      // environment. A variable that was not set is kept as nullopt, so that it can be removed
      // again.
      earlier_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
      sim::SetEnvironment(name, folder);
    }
  }
  ~TemporaryFolderVariables() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (earlier_[i]) {
        sim::SetEnvironment(kNames[i], *earlier_[i]);
      } else {
#ifdef _WIN32
        _putenv_s(kNames[i], "");  // which removes the variable
#else
        unsetenv(kNames[i]);
#endif
      }
    }
  }
  // A copy would restore the variables a second time, possibly while the first object still needs
  // them redirected.
  TemporaryFolderVariables(const TemporaryFolderVariables&) = delete;
  TemporaryFolderVariables& operator=(const TemporaryFolderVariables&) = delete;

 private:
  static constexpr const char* kNames[] = {"TMP", "TEMP", "TMPDIR"};
  // Holds one entry for each of kNames, in the same order.
  std::vector<std::optional<std::string>> earlier_;
};

std::string Reply(const std::string& header, std::string_view marker, std::size_t body_bytes) {
  std::string body(marker);
  // Pads the marker to the wanted length, but would cut it if the length were shorter than the
  // marker.
  body.resize(body_bytes, 'x');
  return header + "\r\n\r\n" + body;
}

// Every reply that is not whole and good ends as Failed, with no copy of it kept anywhere: not in the temporary
// folder, nor in a cache of the system's.
TEST_F(FlightDeck, OnlyAWholeGoodReplyIsDoneAndNoReplyIsKept) {
  StartHostOnly();
  const std::string temporary = PathOf("temporary");
  std::filesystem::create_directories(NativePath(temporary));
  // Declared ahead of the downloads, so it outlives them even if the test leaves early.
  const TemporaryFolderVariables pointed_there(temporary);

  // The process number keeps leftovers of other runs in the shared cache from being taken for this
  // one's.
  const std::string marker = Format("k40 reply of process %d", sim::ProcessId());
  test::WebServer server;
  // The short reply announces 1240 bytes but is cut at 680, of which 41 are header, so 639 arrive.
  server.Serve({
      {"/whole", Reply("HTTP/1.0 200 OK\r\nContent-Length: 1240", marker, 1240)},
      {"/short", Reply("HTTP/1.0 200 OK\r\nContent-Length: 1240", marker, 1240).substr(0, 680)},
      {"/error", Reply("HTTP/1.0 500 Internal Server Error", marker + " oops!", marker.size() + 6)},
      {"/missing", Reply("HTTP/1.0 404 Not Found\r\nContent-Length: 100", marker, 100)},
      {"/moved", "HTTP/1.0 302 Found\r\nLocation: /whole\r\nContent-Length: 0\r\n\r\n"},
      {"/moved-away", "HTTP/1.0 302 Found\r\nLocation: file:///C:/windows/win.ini\r\nContent-Length: 0\r\n\r\n"},
      {"/large", Reply("HTTP/1.0 200 OK", marker, 3 * kLimit)},
      {"/announced", Reply("HTTP/1.0 200 OK\r\nContent-Length: 52428800", marker, 3 * kLimit)},
  });
  const struct {
    const char* path;
    State ends;
  } cases[] = {
      {"/whole", State::Done},   {"/moved", State::Done},       {"/short", State::Failed},
      {"/error", State::Failed}, {"/missing", State::Failed},   {"/moved-away", State::Failed},
      {"/large", State::Failed}, {"/announced", State::Failed}, {"/silent", State::Failed},
      {"/drip", State::Failed},
  };
  std::vector<std::unique_ptr<Download>> downloads;
  for (const auto& each : cases)
    downloads.push_back(host->downloads->Start(server.url + each.path, kTimeoutSeconds, kLimit));

  const auto running = [&] {
    return std::ranges::any_of(downloads, [](auto& d) { return d->Poll() == State::Running; });
  };
  const auto given_up = std::chrono::steady_clock::now() + kLongestWait;
  while (running() && std::chrono::steady_clock::now() < given_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(downloads[i]->Poll(), cases[i].ends) << cases[i].path;
    if (cases[i].ends == State::Done) {
      // With no header the reply starts with the four line-end characters, and dropping them
      // leaves the body. The redirected download must yield this same body.
      EXPECT_TRUE(downloads[i]->TakeBody() == Reply("", marker, 1240).substr(4)) << cases[i].path;
    }
  }

  // Destroys the downloads first, so the search sees what remains after they are gone.
  downloads.clear();
  EXPECT_THAT(FilesHolding(temporary, ""), testing::IsEmpty());
  if (const std::string cache = SystemCacheFolder(); !cache.empty()) {
    EXPECT_THAT(FilesHolding(cache, marker), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace k40
