#pragma once

namespace k40::deck {

// The configuration file, Veltrane\zxk40.cfg under the root.

// Sets what each of the file's lines names, where its value is one that the key's use allows.
void ApplyConfigFile();

// Writes the settings that differ from their start values, and keeps the lines that the user put in by hand or whose
// values were not taken; false when the file could not be written.
bool SaveConfigFile();

}  // namespace k40::deck
