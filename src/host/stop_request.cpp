#include "host/stop_request.h"

#include <atomic>
#include <csignal>

#ifndef _WIN32
#include <unistd.h>

#include "host/services/system_shared_memory.h"
#endif

namespace k40::sim {
namespace {

std::atomic<int> stop_signal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

#ifndef _WIN32
constexpr unsigned kSecondsToEnd = 5;

// The objects shared with other programs are not left behind under their names, for the next simulator to take over.
extern "C" void EndNow(int) {
  RemoveSharedNamesNow();
  _exit(kStatusAfterSignal + stop_signal.load());
}
#endif

extern "C" void RequestStop(int signal) {
  stop_signal = signal;
#ifndef _WIN32
  alarm(kSecondsToEnd);
#endif
}

}  // namespace

void StopOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, RequestStop);
#ifndef _WIN32
  std::signal(SIGALRM, EndNow);
#endif
}

int StopSignal() { return stop_signal.load(); }

}  // namespace k40::sim
