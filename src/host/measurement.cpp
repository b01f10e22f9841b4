/*
 * Prints named figures on standard error for a measuring run, and takes them from the operating
 * system layer.
 */
#include "host/measurement.h"

#include <cstdio>
#include <cstdlib>

#include "host/services/operating_system.h"

namespace k40::sim {

bool IsMeasuring() { return std::getenv("K40_MEASURE") != nullptr; }

void ReportMeasure(std::string_view name, double value) {
  // The precision bounds the print, for a string_view need not end in a null.
  std::fprintf(stderr, "measure %.*s %.6g\n", static_cast<int>(name.size()), name.data(), value);
}

double SecondsSinceLaunch() { return SecondsSinceProcessStart(); }
double PeakMemoryMegabytes() { return PeakResidentMegabytes(); }
double CpuSeconds() { return ProcessCpuSeconds(); }

}  // namespace k40::sim
