#include "fbw/laws/lateral_laws.h"

#include <algorithm>
#include <cmath>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "fbw/state/input_variables.h"
#include "interface/glareshield.h"
#include "interface/power.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

constexpr double kProtectedBank = 31;
constexpr double kLeastSentAileronChange = 10;  // from the position that the surface holds
constexpr double kLeastSentRudderChange = 2;
constexpr double kFullYawDampingFt = 400;
constexpr double kLeastSummedRate = 0.005;  // degrees a second, in a run: the bank hold sums no slower roll
constexpr double kSumPerRollRate = 30;      // for a degree a second in a run: 540 for a degree of bank
constexpr double kBankHoldLimit = 2000;

struct Hydraulics {
  bool left;
  bool centre;
  bool right;
};

Hydraulics ReadHealthyHydraulics() {
  constexpr double kHealthyAbovePsi = 500;
  return {ReadNamed(kHydraulicPressures.left) > kHealthyAbovePsi,
          ReadNamed(kHydraulicPressureCentre) > kHealthyAbovePsi,
          ReadNamed(kHydraulicPressures.right) > kHealthyAbovePsi};
}

double AileronEffectiveness(const Hydraulics& healthy) {
  if (healthy.left && healthy.centre && healthy.right) return 1;
  return healthy.left || healthy.right ? 0.6 : 0.4;
}

// Holds a moderate bank while the wheel is centred, on the sum of the roll rate over the time flown hands off. A long
// frame sums its runs as real time's would, each at its own measure (RateFilter::over_frame), and a roll too slow to
// sum is one whose runs come to less than the least rate in each. Taken on the straight way from the frame before's
// rate to this one's, the runs' rates missed how the measure bends within the frame as it closes on the mean: through
// the roll-in's swing at 4x on 6 frames the sum came 113 past real time's, about a fifth of a degree of bank, and the
// wings were held 0.19 degrees shallower through the turn (within 0.03 now); the path reached the top of descent a
// frame early. The frame in which the wheel is let go was flown to the aileron that the laws last sent, the wheel's:
// it sums one run, as real time's first run hands off does. Summed over the whole frame at its rate, at 4x on 6 frames
// that frame alone took twelve runs of the roll into the turn, sent the aileron 2,096 against real time's 175, and the
// wings came to rest 1.4 degrees shallower, which turned the aircraft onto another path.
void UpdateSpiralStability(double bank, Span span) {
  const double airspeed = ReadIndicatedAirspeed();
  const bool time_compressed = !HoldsBankHandsOff();
  const bool hands_off = !autoflight.ap_engaged && std::abs(pilot.pilot_aileron) < 20;
  const bool moderate_bank = std::abs(bank) > 5 && std::abs(bank) < 30;
  const bool holds =
      hands_off && moderate_bank && airspeed > 100 && ReadIndicatedAltitude() < 20000 && !time_compressed;
  RollChannel& law = roll_channel;
  const double rate = law.roll_rate.rate;
  if (holds) {
    const Span hands_off_span = law.held_before ? span : Span{std::min(span.runs, 1.0)};
    const double summed = law.held_before ? law.roll_rate.over_frame : hands_off_span.OverRuns(rate);
    if (std::abs(summed) > hands_off_span.OverRuns(kLeastSummedRate))
      law.roll_integ = LimitMagnitude(law.roll_integ + summed * kSumPerRollRate, kBankHoldLimit);
  } else if (!holds && (airspeed > 95 || time_compressed)) {
    law.roll_integ = 0;
  }
  law.held_before = holds;
}

double BankProtection(double bank) {
  if (ReadNamed(kApDisengageBar) != 0) return 0;
  const double excess = bank - LimitMagnitude(bank, kProtectedBank);
  return LimitMagnitude(excess * 1000, 10000);
}

// The bank hold's sum over the runs that the host flies on the aileron sent now. Real time's runs fly the sum as it
// grows by the roll rate a run, and a long frame's share of the aileron is their mean, the sum at the next frame's
// middle at the rate that this one ends with. Sent at the sum of the frame's end, as the bank stopped after the
// hands-off turn's roll-in at 4x on 6 frames the aileron stood a frame behind real time's: 175 where real time's rose
// to 1,786 over the same runs, and 2,285 at its peak against their mean of 1,854. The wings overshot 0.58 degrees
// past real time's, and the elevator's pull for the turn followed (0.09 degrees now).
double BankHoldSumOverTheNextFrame(Span span) {
  const RollChannel& law = roll_channel;
  if (!law.held_before || span.runs <= 1) return law.roll_integ;
  const double rolled = law.roll_rate.rate * (span.runs - 1) / 2;
  return LimitMagnitude(law.roll_integ + rolled * kSumPerRollRate, kBankHoldLimit);
}

// The wheel's command, with the hold of the bank and its protection.
double WheelCommand(double bank, Span span) {
  return 1.5 * BankHoldSumOverTheNextFrame(span) + pilot.pilot_aileron - BankProtection(bank);
}

void SendAileron(double position) {
  const bool pilot_sends_axis = pilot.aileron_event_kind == EventKind::Axis;
  SendToAircraft(pilot_sends_axis ? FbwClientEventId::AileronSet : FbwClientEventId::AxisAileronsSet, position);
  roll_channel.aileron.held = position;
}

// The sideslip in degrees, or in an automatic rollout the localizer deviation.
double YawInput() {
  const double needle = ReadNav1LocalizerNeedle();
  const bool rolling_out = autoflight.ap_engaged && autoflight.lat_mode == LatMode::Rollout;
  if (rolling_out && ReadNav1SignalStrength() > 100 && std::abs(needle) < 127) return needle * 0.5;
  return Degrees(ReadSideslipAngle());
}

void UpdateYawDamper(Span span) {
  YawChannel& law = yaw_channel;
  // The pedals' own target from the moment that the autopilot gives the rudder back, wherever they stand.
  const double target = autoflight.ap_engaged ? 0 : pilot.yaw_target;
  const double error = target - law.yaw_input_hist.AddOverASecond(YawInput());
  const bool on_ground = IsOnGround();
  if (on_ground && !autoflight.ap_engaged) return;
  const double change = span.PerRun(error - law.yaw_err_prev);
  law.yaw_integ = LimitMagnitude(law.yaw_integ + span.OverRuns(law.yaw_err_prev), 50);
  law.yaw_err_prev = error;
  const double fade = std::min(ReadHeightOverGroundFeet() / kFullYawDampingFt, 1.0);
  const double command = on_ground ? 25 * change + 0.03 * LimitMagnitude(error, 4)
                                   : (0.001 * law.yaw_integ + 0.5 * error + 0.2 * change) * fade;
  law.yaw_damper_cmd = LimitMagnitude(command * 2000, kFullAxis);
}

// The wheel with spiral stability and bank protection, unless the autopilot flies the roll.
void UpdateRollLaw(const Hydraulics& healthy, Span span) {
  const double bank = ReadBankAngle();
  roll_channel.roll_rate.Update(bank, span);
  UpdateSpiralStability(bank, span);
  const double command = WheelCommand(bank, span);
  const double position = command * AileronEffectiveness(healthy);
  if (!AutopilotFliesRoll() && roll_channel.aileron.StandsApart(position, kLeastSentAileronChange)) {
    SendAileron(position);
  }
  roll_channel.roll_cmd = command;
}

// The pedals and the yaw damper, which also steers an automatic rollout.
void UpdateYawLaw(const Hydraulics& healthy, Span span) {
  UpdateYawDamper(span);
  if (!healthy.left && !healthy.centre && !healthy.right) return;
  const double authority = flight_computers.law_authority;
  const double position = (1 - 0.9 * authority) * pilot.pilot_rudder + authority * yaw_channel.yaw_damper_cmd;
  if (yaw_channel.rudder.StandsApart(position, kLeastSentRudderChange)) {
    const bool pilot_sends_plain = pilot.elev_event_kind == EventKind::Plain;
    SendToAircraft(pilot_sends_plain ? FbwClientEventId::AxisRudderSet : FbwClientEventId::RudderSet, position);
    yaw_channel.rudder.held = position;
    WriteNamed(kRudderPedalPosition, -100 * pilot.pilot_rudder / kFullAxis);
  }
  yaw_channel.rudder_out = position;
}

}  // namespace

// The pressures are read again: the autopilot's modes run after the laws in the frame.
void SendAutopilotRoll() {
  if (AutopilotFliesRoll()) SendAileron(autoflight.ap_roll_cmd * AileronEffectiveness(ReadHealthyHydraulics()));
}

void HandBackAileron() {
  if (!AutopilotFliesRoll())
    SendAileron(WheelCommand(ReadBankAngle(), Span{1}) * AileronEffectiveness(ReadHealthyHydraulics()));
}

// The pressures do not change within the frame, so that both laws see one reading.
void UpdateRollAndYawLaws(Span span) {
  const Hydraulics healthy = ReadHealthyHydraulics();
  UpdateRollLaw(healthy, span);
  UpdateYawLaw(healthy, span);
}

}  // namespace k40::fbw
