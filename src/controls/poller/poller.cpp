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

// The air panel's switches are the aircraft's packs, valves and fans: when time runs faster, it is looked at as many
// seconds of flight after a press as at real time, and not only at its slots, four times a real second.
SimulatedPace air_panel_pace{.longest_gap = kAirPanelLongestGap};
[[maybe_unused]] const bool pace_kept = start_values.Keep(air_panel_pace);

struct PollGroup {
  std::array<int, 4> slots;
  void (*examine)();
  SimulatedPace* pace = nullptr;  // also between its slots when time runs faster
};

// Each group is examined in four of the eighteen slots. A press waits in its variable until its turn.
constexpr PollGroup kGroups[] = {
    {{0, 4, 8, 12}, PollElectricalPanel},
    {{1, 5, 9, 13}, PollHydraulicPanel},
    {{2, 6, 10, 14}, PollEngineAndFuelPanel},
    {{3, 7, 11, 15}, PollAirPanel, &air_panel_pace},
    {{4, 8, 12, 16}, PollTransponderAndStandbyControls},
    {kDisplayControlsSlots, PollDisplayControls},
    {{6, 10, 14, 0}, PollForwardPanel},
    {{7, 11, 15, 3}, PollFlightBags},
};

}  // namespace

void PollCockpitControls() {
  PollUrgentControls();
  PollKeypads();  // on every frame, so that keys come in the order pressed
  LightMfdKeyLamps();
  // An action may move the slot, and the groups after it then go by the new one.
  for (const PollGroup& group : kGroups) {
    const bool slot_passed = AnySlotPassed(group.slots);
    if (group.pace != nullptr ? group.pace->IsDue(slot_passed) : slot_passed) group.examine();
  }
}

}  // namespace k40::deck
