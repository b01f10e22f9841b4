// The VHF frequencies that the crew stores on the tuning and control panels, and the file that keeps them.
#pragma once

#include <array>

#include "support/files.h"

namespace k40::fbw {

// The VHF band, in kHz. Only its frequencies are stored, be they entered or read from the file.
inline constexpr int kLowestVhfKhz = 118000;
inline constexpr int kHighestVhfKhz = 136950;

// MHz; slot 1 is element 0. The list has no gaps, and 0 marks an empty slot.
inline std::array<double, 8> tcp_stored_freq{};

// A slot missing from the file, or holding no VHF frequency, is closed up.
void LoadTcpFrequencies();
// Whether the file took them, or why not: the memory keeps them either way, and the caller tells the crew.
[[nodiscard]] FileOutcome SaveTcpFrequencies();

}  // namespace k40::fbw
