#pragma once

namespace k40::deck {

// The configuration file, Veltrane\zxk40.cfg under the root.

// Sets what each of the file's lines names, where its value is one that the key's use allows.
void ApplyConfigFile();

// Why the file, though there, was not read at start; while it was not, no save touches it.
enum class ConfigFileRefusal { None, TooLarge, Unreadable };
ConfigFileRefusal ConfigFileRefused();
// For the crew: "TOO LARGE", say.
const char* RefusalText(ConfigFileRefusal refusal);

// Writes the settings that differ from their start values, and keeps the lines that the user put in by hand or whose
// values were not taken; false when the file could not be written, or could not be read to keep those lines.
bool SaveConfigFile();

}  // namespace k40::deck
