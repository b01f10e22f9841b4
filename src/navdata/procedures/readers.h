#pragma once

#include <span>
#include <string>

#include "navdata/procedures/leg_codes.h"
#include "navdata/records.h"

// Each reader turns the lines of one airport's block into procedures. The airport gives them its position, elevation,
// runways and magnetic variation.
namespace k40::deck {

using BlockLines = std::span<const std::string>;

// The climb speed, in knots, sizes the turn that follows a fly-over point.
std::vector<Procedure> ReadSids(BlockLines lines, const Airport& airport, ProcedureUse use, double climb_ias);

struct Arrivals {
  std::vector<Procedure> stars;
  std::vector<IndexedRow> transitions;  // and the fixes at which a STAR can be entered
};
Arrivals ReadStars(BlockLines lines, const Airport& airport, ProcedureUse use);

std::vector<Procedure> ReadApproaches(BlockLines lines, const Airport& airport, ProcedureUse use);

// The leg that lies `back` places from the end of a procedure, or an empty leg where it is shorter.
inline const ProcedureLeg& LastLeg(const Procedure& procedure, size_t back = 0) {
  static const ProcedureLeg none;
  return back < procedure.legs.size() ? procedure.legs[procedure.legs.size() - 1 - back] : none;
}

}  // namespace k40::deck
