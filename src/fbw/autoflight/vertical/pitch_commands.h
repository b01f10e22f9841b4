// The vertical control laws. A pitch command is a rate in degrees a second, nose up positive; the integrals and rates
// act over the span each call is handed.
#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

double VerticalSpeedToPitchCommand(double feet_per_minute, Span span);
// The target that flies the V/S law over `span` as real time's runs fly it when one of them is handed `one_run_fpm` and
// each of the others `other_runs_fpm`: the law limits each run's error, so a target far off for a single run counts by
// its limited error in that run alone, and not over the whole span.
double VerticalSpeedTargetOverRuns(double one_run_fpm, double other_runs_fpm, Span span);
double AirspeedToPitchCommand(double knots, Span span);
// The same over a frame whose time is flown to `before` for its first `share_before` and to `knots` after: the sum
// takes each speed's error over its runs, and the command is the mean of the two speeds' commands over the frame.
double AirspeedToPitchCommand(double before, double knots, double share_before, Span span);

// The modules put a speed into the window in this frame's step. Over a long frame the aircraft flew to the speed before
// it, and only the frame's last run counts to the new one, as at real time.
void NoteSpeedSelectedInThisStep();

// Keeps the speed's trend of this frame, on every frame, for the mean that VNAV SPD damps with when frames are long.
void RecordSpeedTrend();

// The vertical speed that captures or holds the altitude, also left in `vs_tgt`. While the target is far away or has
// just been changed, it holds `alt_hold_ref` instead.
double AltitudeToVerticalSpeedCommand(double feet, Span span);

// The pitch attitude for the flight director's bar that flies this speed, nose up negative.
double TogaPitchTarget(double knots, Span span);

// V2 in whole knots; 0 for a flap setting that is not used for takeoff.
double TakeoffSafetySpeed(double weight_kg, int flap_degrees);

// Computes `v2_spd` for the present weight and flap. With a landing flap it stays as it is.
void UpdateTakeoffSafetySpeed();

}  // namespace k40::fbw
