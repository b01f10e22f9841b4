#pragma once

#include "support/files.h"

namespace k40::deck {

// The configuration file, Veltrane\zxk40.cfg under the root.

// Sets what each of the file's lines names, where its value is one that the key's use allows. A file that cannot be
// read whole sets nothing.
void ApplyConfigFile();

// Why the file, though there, was not read at start (None when it was, or is not there); while it was not, no save
// touches it.
FileFault ConfigFileRefused();

// Writes the settings that differ from their start values, and keeps the user's own lines: comments, and the lines
// that the user put in by hand or whose values were not taken. Nothing is written when the file could not be read
// whole, or when what would be written would not be read back whole.
FileOutcome SaveConfigFile();

}  // namespace k40::deck
