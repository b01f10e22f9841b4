#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace k40::fuzz {

// Loads a flight plan from the plans folder as the RTE page does, on the sample database and an empty route, and
// executes it.
void LoadPlan(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace k40::fuzz
