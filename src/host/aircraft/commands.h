#pragma once

#include <string_view>

#include "host/aircraft/state.h"
#include "platform/key_events.h"

// What events do when they reach the aircraft.
namespace k40::sim {

void ApplyKeyEvent(AircraftState& aircraft, KeyEvent event, int value);

// Events that go by name, such as "GEAR_UP". Some only mean something to a module that intercepts them.
bool IsControlEvent(std::string_view name);
void ApplyControlEvent(AircraftState& aircraft, std::string_view name, int data);

void ApplyQuantity(AircraftState& aircraft, std::string_view name, double value);

}  // namespace k40::sim
