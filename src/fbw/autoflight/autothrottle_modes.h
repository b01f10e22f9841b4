// The autothrottle modes that go with the vertical modes, and the speed window.
#pragma once

#include <concepts>

#include "fbw/thrust/state.h"
#include "interface/autoflight_modes.h"

namespace k40::fbw {

// Puts whole knots into the speed window.
void SelectSpeed(double knots);

// The indicated airspeed that gives this Mach number here. At rest it is the selected speed.
double AirspeedOfMach(double mach);

// Makes the selected Mach number's airspeed the speed target, and puts it into the window.
void FollowSelectedMach();

// Takes the mode if the autothrottle is armed and the crew has not disconnected it.
void RequestAtMode(AtMode mode);

// An autothrottle that is on goes back to holding the speed.
void ReturnToSpeedMode();

// At a level-off the autothrottle holds the speed, even after a disconnect.
void EngageSpeedMode();

void WakeAutothrottleAtMinimumSpeed();

// CLB, or CON with an engine out.
ThrustLimit ThrustLimitForClimb();

// Sets the limit and publishes it, since the thrust limits reload the published one at their next pass.
void SelectThrustLimit(ThrustLimit limit);

// The flight management's speed goes into the window, unless the crew intervenes. Each picks its own steps.
void SelectVnavSpdSpeed();
void SelectVnavPthSpeed();

// The selected speed as the laws fly it over this frame's time: the speed in the window, or, in a frame whose work
// VNAV PTH's new speed takes over some way in, the speed before it up to that moment and the new one after.
struct SelectedSpeeds {
  double before;
  double now;
  double share_before;  // of the frame's time: 0 but in such a frame
};
SelectedSpeeds SelectedSpeedsOverFrame();

// The mean over the frame's time of what `law` works out from the selected speed.
template <std::invocable<double> Law>
double MeanOverSelectedSpeeds(Law&& law) {
  const SelectedSpeeds speeds = SelectedSpeedsOverFrame();
  const double now = law(speeds.now);
  if (speeds.share_before <= 0) return now;
  return now + (law(speeds.before) - now) * speeds.share_before;
}

inline bool IsMachNumber(double vnav_speed) { return vnav_speed > 0 && vnav_speed < 1; }

}  // namespace k40::fbw
