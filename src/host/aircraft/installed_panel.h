#pragma once

#include <string>
#include <string_view>

namespace k40::sim {

// The panel that the aircraft's entry in the root's SimObjects\Airplanes\*\Aircraft.cfg names: the first entry, in
// the order of the folders, whose title is this one in any letter case. Empty when there is none, or it names none.
std::string InstalledPanel(const std::string& root, std::string_view title);

}  // namespace k40::sim
