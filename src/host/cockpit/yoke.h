#pragma once

#include "host/events/event_bus.h"
#include "support/numbers.h"

namespace k40::sim {

// One axis of the pilot's hardware, from -1 to 1. Right and aft are positive; the events count the other way.
class ControlAxis {
 public:
  ControlAxis(EventBus& events, std::string_view event) : events_(events), event_(event) {}

  double position() const { return position_; }

  void MoveTo(double position) {
    position = LimitMagnitude(position, 1);
    if (position == position_) return;
    position_ = position;
    events_.PilotControl(event_, Round(-position * kFullScale));
  }

 private:
  EventBus& events_;
  std::string_view event_;
  double position_ = 0;
};

// Column, wheel and pedals, which both the keys and the mouse move.
struct Yoke {
  explicit Yoke(EventBus& events)
      : column(events, "AXIS_ELEVATOR_SET"), wheel(events, "AXIS_AILERONS_SET"), pedals(events, "AXIS_RUDDER_SET") {}

  ControlAxis column;
  ControlAxis wheel;
  ControlAxis pedals;
};

}  // namespace k40::sim
