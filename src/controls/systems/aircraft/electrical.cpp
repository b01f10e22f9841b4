/*
 * Decides which power sources are on line, adds their shares into electrical.power_level and lets
 * displays, ambience sounds and the battery follow from it. UpdateElectricalPower runs the steps
 * in a fixed order, and several of them compare this pass with the state left by the last to catch
 * the moment a source comes or goes. TimeDisplayWarmUp only collects simulated time, which the
 * next update turns into display counts. ChargeBattery and AlignInertialReferences advance by
 * eighteenths of a second, independent of that order.
 */
#include <algorithm>
#include <utility>

#include "common/config.h"
#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/actions/switch_effects.h"
#include "controls/actions/switches.h"
#include "controls/sounds/sound_manager.h"
#include "controls/state.h"
#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/timers.h"
#include "interface/power.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

// The defaults of Electrical are the counts of displays that have finished warming up, and serve
// as the limits below.
constexpr Electrical kWarmedUp;
constexpr int kLowerUnitRestartCount = 50;
constexpr RealSeconds kQuietStart = 10_real_s;
constexpr RealSeconds kQuietAmbience = 12_real_s;
constexpr RealSeconds kLoudAmbience = 20_real_s;
constexpr double kTurbineTurnsAboveKt = 80;
constexpr SimSeconds kBatterySync = 10_sim_s;

SimStopwatch display_warm_up;  // the simulated time not yet counted by the warming displays
bool power_known = false;      // what the first pass finds on line was on before the flight was loaded
bool battery_sync_done = false;
[[maybe_unused]] const bool kept = start_values.Keep(display_warm_up, power_known, battery_sync_done);

// A count at or above its limit is left alone, so it never passes the limit by counting.
void CountUpTo(int& count, int limit) {
  if (count < limit) ++count;
}

void CountUpWarmingDisplays() {
  // The lower and inboard displays warm up on any power, the third only on more than the
  // battery's. The level is the one left by the previous pass.
  if (electrical.power_level > 0) {
    CountUpTo(electrical.du_lwr_startup_cnt, kWarmedUp.du_lwr_startup_cnt);
    CountUpTo(electrical.du_cib_startup_cnt, kWarmedUp.du_cib_startup_cnt);
  }
  if (electrical.power_level > kBatteryPower) {
    CountUpTo(electrical.du_pfd_ah_startup_cnt, kWarmedUp.du_pfd_ah_startup_cnt);
  }
}

// A count for each simulated second since the last, as the displays warm up in the aircraft's own time at every
// rate. What is left below a microsecond is the rounding of the frames that made up the second.
void WarmUpDisplays() {
  constexpr SimSeconds kCounted{1};
  constexpr SimSeconds kRounding{1e-6};
  for (; display_warm_up.Reached(kCounted - kRounding); display_warm_up.Run(SimSeconds{} - kCounted))
    CountUpWarmingDisplays();
  WriteNamed(kCaptainInboardStartupCount, electrical.du_cib_startup_cnt);
}

void RestartDisplays() {
  // The three restart differently: the lower unit part of the way at 50, the inboard one already
  // warm, the last from zero.
  electrical.du_lwr_startup_cnt = kLowerUnitRestartCount;
  electrical.du_cib_startup_cnt = kWarmedUp.du_cib_startup_cnt;
  electrical.du_pfd_ah_startup_cnt = 0;
}

void ResetUnpoweredDisplays() {
  if (electrical.power_level == 0) electrical.du_cib_startup_cnt = electrical.du_lwr_startup_cnt = 0;
  if (electrical.power_level < kAcPower) electrical.du_pfd_ah_startup_cnt = 0;
}

void UpdateBatteryBus() {
  // The bus follows the host's battery master, not battery_button. The exchange keeps the old
  // value so that the ambience is requested only when the battery comes on without AC power.
  const bool was_on = std::exchange(electrical.batt_pwr, ReadFlag(Token::BatteryOn));
  if (!electrical.batt_pwr) {
    StopSound(Ambience::BatteryOnly);
  } else if (!was_on && !electrical.ac_pwr) {
    sounds.ambience_request = Ambience::BatteryOnly;
    sounds.env_bat_only_timeout.Start(kBatteryAmbience);
  }
}

bool IsDriven(const Generator& generator, double n2) {
  // At exactly kGeneratorN2 a generator on line stays on and one off line stays off, which stops
  // it from flickering at the threshold.
  const bool fast_enough = generator.pwr ? n2 >= kGeneratorN2 : n2 > kGeneratorN2;
  return generator.button && !generator.drvdisc_button && fast_enough;
}

// A powered start holds L1 on line until its engine drives it.
void HoldFirstGenerator(bool was_on_line) {
  bool& on_line = electrical.gen.left[0].pwr;
  if (on_line && !was_on_line) config.SystemsOn = false;
  if (config.SystemsOn) on_line = true;
}

void UpdateGenerators() {
  electrical.apu_gen_pwr = apu.apu_pwr_avail && electrical.apu_gen_button;
  const bool first_was_on_line = electrical.gen.left[0].pwr;
  for (const Side engine : kSides) {
    for (Generator& generator : electrical.gen[engine]) generator.pwr = IsDriven(generator, ReadEngineN2(engine));
  }
  // This has to come before the count, so that a held L1 is included in eng_gens.
  HoldFirstGenerator(first_was_on_line);
  electrical.eng_gens = 0;
  for (const Side engine : kSides) {
    // Each generator on line adds one, since a true flag counts as 1.
    for (const Generator& generator : electrical.gen[engine]) electrical.eng_gens += generator.pwr;
  }
}

// True when it has just come on line.
bool ConnectExternalPower() {
  const bool on_line = electrical.fwd_ext_pwr_button && electrical.fwd_ext_pwr_avail;
  // The exchange stores the new state in any case, and the result is true only on the change from
  // off to on.
  return !std::exchange(electrical.ext_ac_pwr, on_line) && on_line;
}

// The equipment fans run on AC power.
void SetAcPower(bool on) {
  const bool was_on = std::exchange(electrical.ac_pwr, on);
  if (on && !was_on) {
    sounds.quiet_start_delay.Start(kQuietStart);
    sounds.env_quiet_delay.Start(kQuietAmbience);
    sounds.env_loud_delay.Start(kLoudAmbience);
  }
  if (on && IsAmbiencePlaying(Ambience::BatteryOnly)) StopSound(Ambience::BatteryOnly);
  if (!on && was_on) {
    StopSound(Ambience::Quiet);
    StopSound(Ambience::Loud);
    // Without this, a delay begun just before the loss of AC power would run on while the fans are
    // dead.
    for (RealCountdown* delay : {&sounds.quiet_start_delay, &sounds.env_quiet_delay, &sounds.env_loud_delay})
      delay->Stop();
  }
}

void SumUpPower() {
  const int generated = kPowerShares.ram_air_turbine * electrical.ram_air_turb +
                        kPowerShares.apu * electrical.apu_gen_pwr + kPowerShares.generator * electrical.eng_gens;
  // This needs the level of the previous pass, so it must be worked out before power_level is
  // assigned below.
  const bool first_generator = electrical.power_level < kAcPower && generated > 0;
  // ConnectExternalPower has to stand on the left: it also updates ext_ac_pwr, and after a true
  // first_generator it would be skipped.
  const bool new_source = ConnectExternalPower() || first_generator;
  // The first pass finds power_known false and sets it, so sources already on line then do not
  // restart the displays.
  if (std::exchange(power_known, true) && new_source) RestartDisplays();

  const int total =
      generated + kPowerShares.battery * electrical.batt_pwr + kPowerShares.external * electrical.ext_ac_pwr;
  electrical.power_level = std::min(total, kFullPower);
  // AC power is judged from the uncapped sum, while the published level stops at kFullPower.
  SetAcPower(total >= kAcPower);
  WriteNamed(kPowerLevel, electrical.power_level);
  if (electrical.power_level == kFullPower) config.SystemsOn = false;
}

void UpdateTurbineGenerator() {
  // While the turbine is not armed, ram_air_turb keeps its last value.
  if (!IsRamAirTurbineArmed()) return;
  const bool in_airflow = !IsOnGround() && flight.indicated_airspeed > kTurbineTurnsAboveKt;
  if (in_airflow && !electrical.ac_pwr) DeployRamAirTurbine();
  // AC power is not asked for here, so the turbine keeps supplying after it has restored it. Its
  // share enters the sum on the next pass, as SumUpPower has already run.
  electrical.ram_air_turb = in_airflow && hydraulics.hyd_rat_button;
}

// Once, the switch takes the position of the host's battery master.
void SynchroniseBatterySwitch() {
  if (battery_sync_done || SecondsSinceFirstFrame() <= kBatterySync) return;
  // Set before the comparison, so the one chance is used up even when nothing has to change.
  battery_sync_done = true;
  const bool host_on = ReadFlag(Token::BatteryOn);
  // An empty battery is not switched on to match the host.
  if (host_on == electrical.battery_button || (host_on && electrical.battery_charge <= 0)) return;
  electrical.battery_button = host_on;
  Publish(electrical.battery_button);
}

}  // namespace

void TimeDisplayWarmUp(SimSeconds frame) { display_warm_up.Run(frame); }

// Without a drain time the battery keeps its charge.
void ChargeBattery() {
  if (config.BatteryDrainSecs <= 0) return;
  // With a drain time of 1800 s, a full battery is empty after 32400 steps, and it recharges at
  // the same rate.
  const double rate = kFullBatteryCharge / config.BatteryDrainSecs * SimEighteenths::kLength.value;
  double& charge = electrical.battery_charge;
  if (!electrical.ac_pwr && electrical.battery_button && charge > 0) {
    charge = std::max(0.0, charge - rate);
    // The host's battery is switched off as the charge reaches zero; battery_button stays as the
    // crew left it.
    if (charge == 0) MatchHost(false, Token::BatteryOn, KeyEvent::FlipBattery);
  } else if (electrical.ac_pwr && charge < kFullBatteryCharge) {
    charge += rate;
    if (charge >= kFullBatteryCharge && electrical.battery_button) MatchHostBattery();
  }
}

void AlignInertialReferences() {
  for (const Side side : kSides) {
    // Stopping comes first, so a knob turned off on the last step does not complete the alignment.
    if (!irs[side].knob) irs[side].align_timer.Stop();
    if (irs[side].align_timer.Run(SimEighteenths::kLength)) irs[side].aligned = true;
  }
}

// The order matters: sources are settled before SumUpPower adds them, the turbine needs the AC
// state that gives, and the display reset needs the new level so that a loss of power clears the
// counts in the same pass.
void UpdateElectricalPower() {
  WarmUpDisplays();
  UpdateBatteryBus();
  UpdateGenerators();
  SumUpPower();
  UpdateTurbineGenerator();
  ResetUnpoweredDisplays();
  SynchroniseBatterySwitch();
}

}  // namespace k40::deck
