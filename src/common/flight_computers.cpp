/*
 * Returns the flight computers' switch to NORMAL in the module's own state, then writes the guard
 * and the switch to their named variables.
 */
#include "common/flight_computers.h"

#include "common/flight_computer_variables.h"
#include "controls/state/hydraulics.h"
#include "interface/overhead.h"
#include "platform/variables.h"

namespace k40::deck {

void ReconnectFlightComputers() {
  if (!flight_controls.pfc_safety_switch || flight_controls.pfc_switch != PfcSwitch::Disconnected) return;
  flight_controls.pfc_switch = PfcSwitch::Normal;
  WriteNamed(kPfcSafetySwitch, 1);
  WriteNamed(kPfcSwitch, 0);
}

}  // namespace k40::deck
