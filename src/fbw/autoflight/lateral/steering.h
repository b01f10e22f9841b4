// The lateral steering laws. Directions and banks are in degrees, and the damping acts over the span each call is
// handed.
#pragma once

#include <optional>

#include "fbw/schedule.h"

namespace k40::fbw {

// The autopilot's laws move `ap_roll_cmd`, and return it.
double HeadingToRollCommand(double heading, Span span);
double TrackToRollCommand(double track, Span span);
// The same for a track taken up some way into the span: `before` is flown over its first `runs`.
struct TrackBefore {
  double track;
  double runs;
};
double TrackToRollCommand(double track, Span span, std::optional<TrackBefore> before);
// The same for a mode taken over some way into the span from one that steered to `bank`, flown over its first `runs`.
struct BankBefore {
  double bank;
  double runs;
};
double TrackToRollCommand(double track, Span span, BankBefore before);
double BankToRollCommand(double bank, Span span);

// The flight director's laws return a bank for the bar.
double HeadingToFdBank(double heading, Span span);
double TrackToFdBank(double track, Span span);

}  // namespace k40::fbw
