/*
 * Moves the doors of the panel and decides how their labels light. A click sets the command; the
 * update pass steps the timed doors towards it, while an exit's command follows the way the host
 * moves it. The label compares command and position, with a blink phase that all doors share.
 */
#include "panels/ground_service/doors.h"

#include <utility>

#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "platform/key_events.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

constexpr double kOpen = 100;
constexpr double kPercentPerPass = 2.5;
constexpr double kDoorsLockedMps = 10;
constexpr double kTrackingEndsFps = 60;
constexpr KeyEvent kPickExit[] = {KeyEvent::PickDoor0, KeyEvent::PickDoor1, KeyEvent::PickDoor2, KeyEvent::PickDoor3};

bool door_blink_phase = false;
double last_clock_second = 0;
[[maybe_unused]] const bool kept = start_values.Keep(door_blink_phase, last_clock_second);

double OpenPercent(const Door& door) {
  if (!door.exit) return door.open_percent;
  return kOpen * ReadExpression(Format("(A:EXIT OPEN:%d, Percent over 100)", *door.exit));
}

void TrackExit(Door& door) {
  const double percent = OpenPercent(door);
  // An exit at rest keeps its last command; one gone from 40 to 45 percent counts as told to open.
  // The old percentage must be compared before it is overwritten.
  if (percent != door.open_percent) door.door_open_cmd = percent > door.open_percent;
  door.open_percent = percent;
}

}  // namespace

void OnDoorClick(Door& door) {
  if (ReadGroundSpeedMps() >= kDoorsLockedMps) return;
  // At exactly half, the position cannot tell open from closed, so the variable decides, as it
  // does for timed doors.
  const bool position_decides = door.exit && OpenPercent(door) != kOpen / 2;
  const bool is_open = position_decides ? OpenPercent(door) > kOpen / 2 : ReadNamed(door.variable) != 0;
  door.door_open_cmd = !is_open;
  WriteNamed(door.variable, door.door_open_cmd);
  if (!door.exit) return;
  SendKeyEvent(KeyEvent::DoorPrefix);
  SendKeyEvent(kPickExit[*door.exit]);
}

void UpdateDoors() {
  const bool tracking = AtStep(kTrackExitDoorsSteps) && ReadLongitudinalSpeed() < kTrackingEndsFps;
  for (Door& door : doors) {
    if (!door.exit) {
      // From closed to open takes 100 / 2.5 = 40 passes.
      door.open_percent = MoveToward(door.open_percent, door.door_open_cmd ? kOpen : 0, kPercentPerPass);
    } else if (tracking) {
      TrackExit(door);
    }
  }
  if (!tracking) return;
  const double second = ReadToken(Token::LocalSecond);
  if (std::exchange(last_clock_second, second) != second) door_blink_phase = !door_blink_phase;
}

bool IsDoorLabelLit(const Door& door) {
  const bool has_arrived = OpenPercent(door) == (door.door_open_cmd ? kOpen : 0);
  // On the way, an opening door is lit in one phase and a closing door in the other.
  return has_arrived ? door.door_open_cmd : door.door_open_cmd == door_blink_phase;
}

}  // namespace k40::fbw
