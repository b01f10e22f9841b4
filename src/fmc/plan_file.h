#pragma once

#include <string>

namespace k40::deck {

// Writes the active route to the flight-plan folder. False if the name would leave it, or the write failed.
bool SaveFlightPlanFile(const std::string& name);

struct PlanLoad {
  bool loaded = true;
  std::string why;  // for the crew when it was not, "TOO LARGE" say; may be empty

  explicit operator bool() const { return loaded; }
  // What the crew is told of the file: its name, and the reason on a line of its own.
  std::string Told(const std::string& name) const;
};

// Reads a .RTE or .PLN file into the modified route and steps the route state. The whole file is read and checked
// first: a load that fails changes nothing.
PlanLoad LoadFlightPlanFile(const std::string& name);

}  // namespace k40::deck
