#pragma once

#include <string>

#include "host/simulator.h"

namespace k40::sim {

// Flies in the window until the user closes it, after the script if there is one.
void FlyInWindow(Options options, const std::string& script);

}  // namespace k40::sim
