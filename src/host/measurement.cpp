#include "host/measurement.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace k40::sim {

bool IsMeasuring() { return std::getenv("K40_MEASURE") != nullptr; }

void ReportMeasure(std::string_view name, double value) {
  std::fprintf(stderr, "measure %.*s %.6g\n", static_cast<int>(name.size()), name.data(), value);
}

// The kernel keeps the start in clock ticks since boot, so this is good to a tick, commonly 10 ms.
double SecondsSinceLaunch() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  constexpr int kFieldsBeforeStartTime = 19;  // after the name: state, then 18 more up to the start time
  std::string field;
  for (int i = 0; i < kFieldsBeforeStartTime; ++i) fields >> field;
  double start_ticks = 0;
  fields >> start_ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - start_ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double CpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + used.tv_nsec * 1e-9;
}

}  // namespace k40::sim
