#include "common/flight_computers.h"

#include "controls/state/hydraulics.h"
#include "platform/variables.h"

namespace k40::deck {

void ReconnectFlightComputers() {
  if (!flight_controls.pfc_safety_switch || flight_controls.pfc_switch != PfcSwitch::Disconnected) return;
  flight_controls.pfc_switch = PfcSwitch::Normal;
  WriteNamed("ZX_OH_PFC_Safety_Switch", 1);
  WriteNamed("ZX_OH_PFC_G_Switch", 0);
}

}  // namespace k40::deck
