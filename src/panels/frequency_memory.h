// The VHF frequencies that the crew stores on the tuning and control panels, and the file that keeps them.
#pragma once

#include <array>

namespace k40::fbw {

// MHz; slot 1 is element 0. The list has no gaps, and 0 marks an empty slot.
inline std::array<double, 8> tcp_stored_freq{};

void LoadTcpFrequencies();
void SaveTcpFrequencies();

}  // namespace k40::fbw
