#include "controls/poller/poller.h"

#include <algorithm>
#include <array>

#include "common/cycle.h"
#include "common/flight_data.h"
#include "common/simulated_pace.h"
#include "controls/poller/groups.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The panels whose switches work the aircraft (its power, pumps, fuel, engines and fire handles, packs, transponder,
// ground power, autobrake and flight bags): when time runs faster, each is looked at as many seconds of flight after a
// switch is set as at real time, and not only at its slots, four times a real second. At real time its slots alone.
SimulatedPace PanelPace() { return {.longest_gap = kPanelLongestGap, .slots_alone_at_real_time = true}; }
SimulatedPace electrical_panel_pace = PanelPace();
SimulatedPace hydraulic_panel_pace = PanelPace();
SimulatedPace engine_and_fuel_panel_pace = PanelPace();
SimulatedPace air_panel_pace = PanelPace();
SimulatedPace transponder_and_standby_pace = PanelPace();
SimulatedPace forward_panel_pace = PanelPace();
SimulatedPace flight_bags_pace = PanelPace();
SimulatedPace flight_director_switches_pace = PanelPace();
// The crew oxygen test takes its pressure at each of the engine panel's looks at real time, four a second: when time
// runs faster, as many times for each second of flight, however often the panel is then looked at.
SimulatedSlots<std::array<int, 4>> crew_oxygen_test_looks{.slots = kEngineAndFuelPanelSlots};
[[maybe_unused]] const bool paces_kept =
    start_values.Keep(electrical_panel_pace, hydraulic_panel_pace, engine_and_fuel_panel_pace, air_panel_pace,
                      transponder_and_standby_pace, forward_panel_pace, flight_bags_pace, flight_director_switches_pace,
                      crew_oxygen_test_looks);

struct PollGroup {
  std::array<int, 4> slots;
  void (*examine)();
  SimulatedPace* pace = nullptr;                        // also between its slots when time runs faster
  SimulatedSlots<std::array<int, 4>>* looks = nullptr;  // examined once for each of its looks that the flight holds
};

// Each group is examined in four of the eighteen slots. A press waits in its variable until its turn.
//
// The fire test keeps to its slots: it tests the lamps and the bell for the crew, on their time. Each look that finds
// the button held in keeps the test going a tick longer, and each other tick of theirs takes one away, so that it lets
// the button go after some four seconds; looked at on every frame, a held button would run the test to its end and
// start it and its bell again.
//
// The display controls keep to their slots too: their keys and knobs select what the displays draw, for the crew's
// eye. Their flight director switches are the autoflight's, and are looked at again on their own pace; at real time
// that look reads what the display controls' look has just read.
constexpr PollGroup kGroups[] = {
    {kElectricalPanelSlots, PollElectricalPanel, &electrical_panel_pace},
    {kHydraulicPanelSlots, PollHydraulicPanel, &hydraulic_panel_pace},
    {kEngineAndFuelPanelSlots, PollFireTest},
    {kEngineAndFuelPanelSlots, PollEngineAndFuelPanel, &engine_and_fuel_panel_pace},
    {kEngineAndFuelPanelSlots, TestCrewOxygen, nullptr, &crew_oxygen_test_looks},
    {kAirPanelSlots, PollAirPanel, &air_panel_pace},
    {kTransponderAndStandbySlots, PollTransponderAndStandbyControls, &transponder_and_standby_pace},
    {kDisplayControlsSlots, PollDisplayControls},
    {kDisplayControlsSlots, PollFlightDirectorSwitches, &flight_director_switches_pace},
    {kForwardPanelSlots, PollForwardPanel, &forward_panel_pace},
    {kFlightBagsSlots, PollFlightBags, &flight_bags_pace},
};

}  // namespace

void PollCockpitControls() {
  PollUrgentControls();
  PollKeypads();  // on every frame, so that keys come in the order pressed
  LightMfdKeyLamps();
  // An action may move the slot, and the groups after it then go by the new one.
  for (const PollGroup& group : kGroups) {
    if (group.looks != nullptr) {
      for (int looks = group.looks->RunsDue(); looks > 0; --looks) group.examine();
      continue;
    }
    const bool slot_passed = AnySlotPassed(group.slots);
    if (group.pace != nullptr ? group.pace->IsDue(slot_passed) : slot_passed) group.examine();
  }
}

}  // namespace k40::deck
