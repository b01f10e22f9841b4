#pragma once

#include <stdexcept>

namespace k40::sim {

// Bad input from the user: one line that says what and where. The program ends with status 2.
struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace k40::sim
