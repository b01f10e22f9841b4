#include "fbw/autoflight/smoothing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "fbw/state/airframe_variables.h"
#include "interface/air_data.h"
#include "interface/glareshield.h"
#include "platform/key_events.h"
#include "support/numbers.h"
#include "support/simulated_mean.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

// How far the bars move in an eighteenth of a simulated second while the pilot flies them, in degrees.
constexpr double kBankBarStep = 0.2;
constexpr double kPitchBarStep = 0.05;
constexpr int kLeastSelectedSpeedKt = 100;

SlotRingAverage bank_ring;
SlotRingAverage pitch_ring;
SimulatedMean airspeed_mean(1_sim_s);
SlotRingAverage wingflex_ring;
SlotRingAverage aoa_ring;
double windmill_speed = 0;
[[maybe_unused]] const bool kept =
    start_values.Keep(bank_ring, pitch_ring, airspeed_mean, wingflex_ring, aoa_ring, windmill_speed);

// Close to the selected speed the indication is drawn towards it, so that the digits rest.
double SteadiedAirspeed() {
  const double airspeed = ReadIndicatedAirspeed();
  const double deviation = airspeed - ReadAutopilotAirspeedLock();
  return std::abs(deviation) < 2 ? airspeed - deviation * 0.25 : airspeed;
}

// The fans windmill up and down by a tenth a simulated second, on every frame over its time, and rest within an
// eighteenth of that of the wind. A long frame takes them no farther than the wind: its travel as the dead band would
// leave them turning at a standstill at 16x.
void FollowRelativeWind(Span frame) {
  constexpr double kStepPerSecond = 0.1;
  constexpr double kDeadBand = kStepPerSecond / kStepsPerCycle;
  const double wind = ReadRelativeWindVelocityBodyZ() * 0.1;
  if (!(std::abs(wind - windmill_speed) > kDeadBand)) return;  // a wind the host could not read leaves them as they are
  windmill_speed = MoveToward(windmill_speed, wind, frame.runs * kStepPerSecond / kStepsPerCycle);
}

// The mean of the pitch bar's commands over the last simulated second. Hand flown on the VNAV path, the command is
// worked out at the path's steps alone, and between them the bar stands where it is, so real time's mean holds the
// bar for half of its steps: a long frame that took the frame's command for all of its steps led the bar on by twice
// as much, and at 1x on 3 frames the bar stood 0.15 degrees ahead of real time's as the turn's climb rounded off.
double PitchCommandsOverASecond() {
  if (autoflight.vert_mode != VertMode::VnavPth || autoflight.ap_engaged) {
    return pitch_ring.AddOverASecond(director.fd_pitch_tgt);
  }
  return pitch_ring.AddOverASecond(director.fd_pitch_tgt, kFollowVnavPathSteps, director.fd_pitch_filtered);
}

}  // namespace

void SmoothFlightDirector() {
  if (!AutoflightActive() || !ClockMoved()) return;  // the bars stand while the host is paused
  // The bars follow the flight: the mean of their commands over the last simulated second, the pitch bar closing half
  // its way to it in each eighteenth of one, so that they lead the pilot as closely when time runs faster.
  const Span frame = ThisFrame();
  const double kept = std::pow(0.5, frame.runs);
  double bank = bank_ring.AddReadingOverASecond(director.fd_bank_cmd);
  double pitch = PitchCommandsOverASecond() * (1 - kept) + director.fd_pitch_filtered * kept;
  const double followed_before = std::exchange(director.fd_pitch_followed, pitch);
  if (!autoflight.ap_engaged) {
    bank = MoveToward(director.fd_bank_published, bank, frame.OverRuns(kBankBarStep));
    const double moving = std::max(frame.runs - director.fd_pitch_still_runs, 0.0);
    const double before_mode = std::min(director.fd_pitch_runs_before_mode, moving);
    const double on_the_way = MoveToward(director.fd_pitch_filtered, followed_before, before_mode * kPitchBarStep);
    pitch = MoveToward(on_the_way, pitch, (moving - before_mode) * kPitchBarStep);
  }
  director.fd_bank_cmd = director.fd_bank_published = bank;
  director.fd_pitch_tgt = director.fd_pitch_filtered = pitch;
  WriteNamed(kFdBank, bank);
  WriteNamed(kFdPitch, pitch);
}

void SmoothDisplayValues() {
  // The autothrottle flies to the window's speed: looked for once a real second, at 16x it would chase a speed below
  // the least for up to 16 s of the flight.
  if (IsDue(kRaiseLeastSelectedSpeed) && ReadAutopilotAirspeedLock() < kLeastSelectedSpeedKt) {
    SendKeyEvent(KeyEvent::DialSpeed, kLeastSelectedSpeedKt);
  }
  // The crew read the aircraft's speed smoothed over its last second of flight, which stands while paused: a second
  // of the host's ticks would be sixteen seconds of flight at 16x.
  const double airspeed = airspeed_mean.Add(SteadiedAirspeed(), ThisFrame().Simulated());
  WriteNamed(kAirspeedSmooth, airspeed);
  // The wings flex and the incidence is shown as the aircraft flew its last simulated second. The incidence is read
  // once a frame: over a long frame it went its way from the reading before, where the frame's last reading alone
  // would lead real time by half a frame, 0.3 degrees at 16x as the nose comes down after the rotation.
  WriteNamed(kAirspeedWingflex, wingflex_ring.AddOverASecond(airspeed));
  WriteNamed(kAoaSmooth, aoa_ring.AddReadingOverASecond(ReadAngleOfAttack()));
  FollowRelativeWind(ThisFrame());
  WriteNamed(kAirspeedWindmilling, windmill_speed);
}

}  // namespace k40::fbw
