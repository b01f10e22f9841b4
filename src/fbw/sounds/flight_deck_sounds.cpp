/*
 * Decides when the hums, fans and call-outs of the flight deck start and stop, and asks the
 * players for them by effect or slot. UpdateFlightDeckSounds is the way in: it runs on every frame
 * and does the work of whichever steps are due. Hums and fans are counters that move once per
 * update, with flags beside them so that a loop is not started again on each pass. The equipment
 * fans move fan_count and the recirculation fans wait on it, so the order of those two matters.
 * Call-outs go through latches, each with one condition to sound and another to become ready
 * again.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/sounds/sound_logic.h"
#include "fbw/systems/power.h"
#include "interface/overhead.h"
#include "interface/power.h"
#include "support/clocks.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

// The equipment fans' count of seconds, and what happens at which.
constexpr int kSystemsStart = 1;
// The off sound of an engine start puts the count back here, and two burning engines lift it at
// least this far. The fans then spin up 6 counts later, at 36, and run steadily from 42.
constexpr int kFansRestart = 30;
constexpr int kFansSpinUp = 36;
constexpr int kRecirculationAfter = 38;
constexpr int kFansRunning = 42;

int battery_hum_count = 0;
bool battery_hum_on = false;
bool electric_hum_on = false;
int fan_count = 0;
bool fans_on = false;
// Stays set from the off sound of an engine start until the fans run steadily again, so a second
// start in between does not repeat the sound.
bool fans_off_played = false;

struct RecirculationFan {
  NamedVariable pack_button;
  SoundSlot slot;
  SoundEffect start;
  SoundEffect running;
  SoundEffect shut;
  // 0 is off, 1 has played the start, 2 has the running loop.
  int recirc_count = 0;
};

RecirculationFan recirculation_fans[] = {
    {kAcLeftPackButton, SoundSlot::FdRecircLeft, SoundEffect::FdRecircLeftStart, SoundEffect::FdRecircLeftOn,
     SoundEffect::FdRecircLeftShut},
    {kAcRightPackButton, SoundSlot::FdRecircRight, SoundEffect::FdRecircRightStart, SoundEffect::FdRecircRightOn,
     SoundEffect::FdRecircRightShut},
};

// A sound that plays once, and not again until it has been rearmed.
class Latch {
 public:
  // The effect is tested before the rearming, so a call with both true would play on each update;
  // the callers here pass conditions that cannot hold together. The gap between the two keeps a
  // call from repeating: a bank that sways between 31 and 38 degrees calls once, as it neither
  // falls below 30 nor finds the latch free.
  void Update(SoundEffect effect, bool due, bool rearm) {
    if (due && !std::exchange(played_, true)) PlayEffect(effect);
    if (rearm) played_ = false;
  }

 private:
  bool played_ = false;
};

Latch oxygen_test_latch;
Latch altitude_alert_latch;
Latch first_bank_angle_latch;
Latch second_bank_angle_latch;
Latch screaming_latch;
Latch start_callout_latch;
SimStopwatch steep_bank_time;  // of the whole flight, up to ten seconds
// The variable exists for the call in its initialiser, which hands over all the changing state
// above; it stands below that state so that the first values are set by then.
[[maybe_unused]] const bool kept =
    start_values.Keep(battery_hum_count, battery_hum_on, electric_hum_on, fan_count, fans_on, fans_off_played,
                      oxygen_test_latch, altitude_alert_latch, first_bank_angle_latch, second_bank_angle_latch,
                      screaming_latch, start_callout_latch, steep_bank_time, recirculation_fans);

bool IsInCockpit() { return host_state.view_code == kVirtualCockpitView; }
bool MayStartHum() { return IsInCockpit() && !host_state.host_paused; }
bool AreBothEnginesBurning() { return IsEngineBurning(Side::Left) && IsEngineBurning(Side::Right); }

// An engine start takes the power of the fans.
bool IsStartSelected() {
  return ReadNamed(kEngineStartSwitches.left) == 0 || ReadNamed(kEngineStartSwitches.right) == 0;
}

void UpdateBatteryHum() {
  constexpr int kSteadyAfterSeconds = 3;
  if (ReadPowerLevel() <= kBatteryPowerCode) {
    if (std::exchange(battery_hum_count, 0) > 0) StopSlot(SoundSlot::FdBattery);
    battery_hum_on = false;
    return;
  }
  // The count rests at 3 and the loop's flag is tested on each update from there, so a pilot who
  // enters the cockpit later still gets the steady hum. The opening sound has the single update at
  // 1 and is skipped if the view is elsewhere then.
  battery_hum_count = std::min(battery_hum_count + 1, kSteadyAfterSeconds);
  if (battery_hum_count == 1 && IsInCockpit()) PlayEffect(SoundEffect::FdBatOnStart);
  if (battery_hum_count == kSteadyAfterSeconds && MayStartHum() && !std::exchange(battery_hum_on, true)) {
    PlayEffect(SoundEffect::FdBatOnIdle);
  }
}

void UpdateElectricalHum() {
  constexpr double kHumsFromPower = 10;
  if (ReadPowerLevel() >= kHumsFromPower || ReadNamed(kExternalPower) == 1) {
    // The view test comes first: were the flag exchanged before it, a hum refused outside the
    // cockpit would count as started and stay silent until the power had gone and come back.
    if (MayStartHum() && !std::exchange(electric_hum_on, true)) PlayEffect(SoundEffect::FdElectric);
  } else if (std::exchange(electric_hum_on, false)) {
    StopSlot(SoundSlot::FdElectric);
  }
}

void UpdateEquipmentFans() {
  if (!HasMainBusPower()) {
    if (!std::exchange(fans_on, false)) return;
    ReplaceSound(SoundSlot::FdFans, SoundEffect::FdFansOff);
    fan_count = 0;
    return;
  }

  if (!IsStartSelected()) fan_count = std::min(fan_count + 1, kFansRunning);
  // If power returns while both engines burn, the count goes from 0 to 1 and here at once to 30,
  // so the sound of the systems starting is passed over.
  if (AreBothEnginesBurning()) fan_count = std::max(fan_count, kFansRestart);
  if (fan_count == kSystemsStart && IsInCockpit()) PlayEffect(SoundEffect::FdSysStart);

  if (IsStartSelected()) {
    if (std::exchange(fans_on, false)) StopSlot(SoundSlot::FdFans);
    if (std::exchange(fans_off_played, true)) return;
    PlayEffect(SoundEffect::FdFansOff);
    fan_count = kFansRestart;
  } else if (fan_count == kFansSpinUp) {
    PlayEffect(SoundEffect::FdFansStart);
  } else if (fan_count == kFansRunning && !std::exchange(fans_on, true)) {
    PlayEffect(SoundEffect::FdFans);
    // Readies the off sound for the next engine start.
    fans_off_played = false;
  }
}

void UpdateRecirculationFan(RecirculationFan& fan) {
  constexpr int kRunning = 2;
  if (!HasMainBusPower() || IsStartSelected() || ReadNamed(fan.pack_button) == 0) {
    if (std::exchange(fan.recirc_count, 0) != 0) ReplaceSound(fan.slot, fan.shut);
  } else if (fan_count > kRecirculationAfter && fan.recirc_count < kRunning) {
    // The first update with fan_count at 39 or more plays the start; the next one cuts it short
    // for the loop.
    if (++fan.recirc_count == kRunning) {
      ReplaceSound(fan.slot, fan.running);
    } else {
      PlayEffect(fan.start);
    }
  }
}

void SoundOxygenTest() {
  const bool pressed = ReadNamed(kCrewOxygenTestSwitch) != 0;
  oxygen_test_latch.Update(SoundEffect::OxygenSystemTest, pressed, !pressed);
}

void SoundAltitudeAlert() {
  constexpr double kNearFt = 700;
  const double to_go_ft = std::abs(ReadIndicatedAltitude() - ReadAutopilotAltitudeLock());
  const bool approaching = autoflight.vert_mode == VertMode::GlideSlope ||
                           autoflight.vert_mode == VertMode::GlidePath || ReadGearPosition() != 0;
  // An approach mode or a gear that is not up holds the alert back without using it up. At exactly
  // 700 ft to go it neither sounds nor rearms.
  altitude_alert_latch.Update(SoundEffect::AltAcq, to_go_ft < kNearFt && !approaching, to_go_ft > kNearFt);
}

constexpr double kSteepAbove = 35;

// The second call waits for the aircraft to have banked steeply for a while, in its own time: counted on every frame,
// by the simulated time that the frame covers.
void CountSteepBank(SimSeconds frame) {
  constexpr SimSeconds kLongestCounted = 10_sim_s;
  if (std::abs(ReadBankAngle()) > kSteepAbove) steep_bank_time.Run(frame, kLongestCounted);
}

void CallBankAngle() {
  constexpr double kRecoveredBelow = 30;
  constexpr double kSteeperAbove = 40;
  constexpr SimSeconds kSecondCallAfter = 5_sim_s;
  const double bank = std::abs(ReadBankAngle());
  first_bank_angle_latch.Update(SoundEffect::EgpwsBankAngle, bank > kSteepAbove, bank < kRecoveredBelow);
  // The steep time adds up over several turns: 3 s above 35 degrees in one and 3 s in another make
  // 6, after which passing 40 degrees is enough.
  second_bank_angle_latch.Update(SoundEffect::EgpwsBankAngle,
                                 bank > kSteeperAbove && steep_bank_time.Elapsed() > kSecondCallAfter,
                                 bank < kRecoveredBelow);
}

void FrightenPassengers() {
  const double bank = std::abs(ReadBankAngle());
  screaming_latch.Update(SoundEffect::ScreamingPax, bank > 65, bank < 20);
}

void CallEngineStartOnPushback() {
  constexpr double kMovingFps = 3;
  const double speed = ReadLongitudinalSpeed();
  const bool engines_off = !IsEngineBurning(Side::Left) && !IsEngineBurning(Side::Right);
  start_callout_latch.Update(SoundEffect::PfStartEngs, speed < -kMovingFps && engines_off && !IsSlewActive(),
                             speed > kMovingFps && AreBothEnginesBurning());
}

}  // namespace

void UpdateFlightDeckSounds() {
  // Counted ahead of the calls, so that the second bank call judges with this frame's time
  // included.
  CountSteepBank(SimSeconds(ThisFrame().runs / kTicksPerSecond));
  if (AtStep(kHumAndFansStep)) {
    UpdateBatteryHum();
    UpdateElectricalHum();
    UpdateEquipmentFans();
    for (RecirculationFan& fan : recirculation_fans) UpdateRecirculationFan(fan);
  }
  if (AtStep(kOxygenTestSteps)) SoundOxygenTest();
  // The calls and the altitude alert tell of the flight: judged at real time's moments in it, once a second of flight
  // at every rate. Once a real second, at 16x the alert sounded 530 ft of a 2,000 ft/min climb apart, and as close as
  // 380 ft to go where real time sounds it within 700.
  if (AtRealTimesMoment(kCallBankAngleStep)) {
    CallBankAngle();
    CallEngineStartOnPushback();
  }
  if (AtRealTimesMoment(kAltitudeAlertStep)) {
    SoundAltitudeAlert();
    FrightenPassengers();
  }
}

}  // namespace k40::fbw
