#pragma once

#include <string>
#include <string_view>

#include "host/aircraft/state.h"
#include "platform/aircraft.h"

// The aircraft's state in the units and codes in which the modules ask for it.
namespace k40::sim {

double TokenValue(const AircraftState& aircraft, Token token);

// A calculator variable, named as in "A:NAV IDENT:1", in capitals. The unit matters only for exits.
double VariableValue(const AircraftState& aircraft, std::string_view name, std::string_view unit);
std::string VariableText(const AircraftState& aircraft, std::string_view name);

}  // namespace k40::sim
