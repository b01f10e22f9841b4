#pragma once

#include <string>

#include "support/side.h"

namespace k40::deck {

enum class PanelSaveMode {
  Manual,  // reports the outcome on the CDU
  Silent,
};

// Saves the cockpit and the route under a name without extension; an empty name gets a generated one.
void PanelStateWrite(Side cdu, PanelSaveMode mode, const std::string& name);

// Restores a file of the PanelStates folder, named with its extension. A load that fails changes nothing,
// and is only told to the crew with `report`.
void PanelStateLoad(bool report, const std::string& file_name);

}  // namespace k40::deck
