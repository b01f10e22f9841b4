#include "controls/poller/poller.h"

#include <algorithm>
#include <array>

#include "common/cycle.h"
#include "common/flight_data.h"
#include "controls/poller/groups.h"

namespace k40::deck {
namespace {

struct PollGroup {
  std::array<int, 4> slots;
  void (*examine)();
};

// Each group is examined in four of the eighteen slots. A press waits in its variable until its turn.
constexpr PollGroup kGroups[] = {
    {{0, 4, 8, 12}, PollElectricalPanel},
    {{1, 5, 9, 13}, PollHydraulicPanel},
    {{2, 6, 10, 14}, PollEngineAndFuelPanel},
    {{3, 7, 11, 15}, PollAirPanel},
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
    if (AnySlotPassed(group.slots)) group.examine();
  }
}

}  // namespace k40::deck
