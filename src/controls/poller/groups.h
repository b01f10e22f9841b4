// The poller's groups of controls, and the ways in which they read a variable.
#pragma once

#include <optional>
#include <string_view>

#include "controls/actions/click.h"
#include "platform/variables.h"

namespace k40::deck {

void PollUrgentControls();
void PollElectricalPanel();
void PollHydraulicPanel();
void PollFireTest();
void PollEngineAndFuelPanel();  // but the fire test and the crew oxygen test
void TestCrewOxygen();          // a look's worth of the test, while its switch is held
void PollAirPanel();
void PollKeypads();
void PollTransponderAndStandbyControls();
void PollDisplayControls();
void PollFlightDirectorSwitches();  // with the display controls, and between their looks when time runs faster
void LightMfdKeyLamps();            // every frame
void PollForwardPanel();
void PollFlightBags();

inline bool IsPressed(const NamedVariable& variable) { return ReadNamed(variable) != 0; }

// Whether a momentary key is pressed; the press is used up.
inline bool TakePress(const NamedVariable& variable) {
  if (!IsPressed(variable)) return false;
  WriteNamed(variable, 0);
  return true;
}

// An endless knob reports a step down as 1 and a step up as anything else.
inline Click KnobClick(double turn) { return turn == 1 ? Click::Left : Click::Right; }

inline std::optional<Click> TakeKnobClick(const NamedVariable& variable) {
  const double turn = ReadNamed(variable);
  if (turn == 0) return std::nullopt;
  WriteNamed(variable, 0);
  return KnobClick(turn);
}

}  // namespace k40::deck
