#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/script/pilot.h"

// The script language of docs/scripts.md.
namespace k40::sim {

// Says where, what was wanted and what was seen. The program ends with status 1.
struct FailedExpectation : std::runtime_error {
  using runtime_error::runtime_error;
};

// Both throw FailedExpectation or UsageError, which name the file and the line.
void RunScriptFile(Simulator& simulator, Pilot& pilot, const std::string& file);
void RunScript(Simulator& simulator, Pilot& pilot, std::string_view text, const std::string& file);

}  // namespace k40::sim
