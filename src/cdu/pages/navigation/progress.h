#pragma once

#include <string>

#include "cdu/toolkit/screen.h"

// What PROGRESS and POS REPORT share.

namespace k40::deck {

inline constexpr double kSlowestEstimateKt = 75;  // up to this speed the active waypoint has no estimates

// The flight number, and the page's name after it.
void DrawFlightTitle(CduScreen& screen, std::string_view name);

std::string PresentWindText();  // "270°/35 "

template <int page>
void OpenPosRef(Cdu& cdu) {
  cdu.fms_page = CduPageId::PosInit;
  cdu.pos_page = page;
}

}  // namespace k40::deck
