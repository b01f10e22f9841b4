#pragma once

namespace k40::deck {

// Reads the configuration file and derives the values that depend on it.
void ConfigRead();

// Saves the settings that differ from their start values, and the weight unit into the fuel file; false when either
// could not be written.
bool ConfigWrite();

}  // namespace k40::deck
