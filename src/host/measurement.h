#pragma once

#include <string_view>

// Figures that bench/run.sh reads from k40sim. They are printed only when K40_MEASURE is set in the environment, and
// are no part of the program's contract.
namespace k40::sim {

bool IsMeasuring();
// A line "measure NAME VALUE" on the standard error stream.
void ReportMeasure(std::string_view name, double value);

double SecondsSinceLaunch();
double PeakMemoryMegabytes();
double CpuSeconds();  // of the whole process

}  // namespace k40::sim
