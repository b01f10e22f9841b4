// The panel windows, by their idents in the aircraft's panel configuration.
#pragma once

#include "platform/gauge.h"

namespace k40::deck {

enum class PanelWindow {
  Pedestal = 14,
  AutopilotPanel = 50,
  Debug = 200,
  CaptOutboard = 4098,
  CaptInboard = 4099,
  FoInboard = 4100,
  FoOutboard = 4101,
  Lower = 4102,
  FlightBag = 4103,
  GroundServices = 5013,
  TuningPanel = 5014,
  Overhead = 5015,
  CaptDisplaySelect = 5401,
  FoDisplaySelect = 5402,
  ModeControlPanel = 8884,
};

inline bool IsPanelWindowOpen(PanelWindow window) { return host->windows->IsVisible(static_cast<int>(window)); }
inline void TogglePanelWindow(PanelWindow window) { host->windows->Toggle(static_cast<int>(window)); }

}  // namespace k40::deck
