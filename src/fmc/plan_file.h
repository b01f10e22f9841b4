#pragma once

#include <string>

namespace k40::deck {

// What a save or a load of a plan did.
struct PlanOutcome {
  bool done = true;
  std::string why;  // for the crew when it was not, "TOO LARGE" say; may be empty

  explicit operator bool() const { return done; }
  // What the crew is told of the file: its name, and the reason on a line of its own.
  std::string Told(const std::string& name) const;
};

// Reads a .RTE or .PLN file into the modified route and steps the route state. The whole file is read and checked
// first: a load that fails changes nothing.
PlanOutcome LoadFlightPlanFile(const std::string& name);

// Writes the active route to the flight-plan folder, under a name that FLIGHT PLANS lists and reads back as a .RTE
// plan: one that would leave the folder, would be read as a simulator's plan or is temp.rte is refused, with why.
PlanOutcome SaveFlightPlanFile(const std::string& name);

}  // namespace k40::deck
