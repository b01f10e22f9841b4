/*
 * Turns incoming events into changes of the aircraft's state. An event, keyed by enum value or by
 * name, is looked up in a table that pairs it with a small function, which writes the new setting
 * at once; an event without an entry changes nothing. Fuel and payload quantities also arrive by
 * name, but are matched by plain comparisons. Nothing is remembered here: what must last from one
 * event to the next, such as the prefix that has to come before a door pick, is kept in the
 * aircraft. Flaps, gear and exits are only commanded, and the actuators move towards those
 * commands in a step of their own.
 */
#include "host/aircraft/commands.h"

#include <algorithm>
#include <utility>

#include "host/aircraft/airframe.h"
#include "host/aircraft/bcd.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

using Plane = AircraftState&;
using Effect = void (*)(Plane, int value);

// The setting is kept in hPa but steps by a hundredth of an inch of mercury, about 0.34 hPa.
constexpr double kBaroStepHpa = kHpaPerInchHg / 100;
constexpr double kTrimStepRad = 0.002;
constexpr double kFullTrimRad = 1.134463;
constexpr double kBrakeKeySeconds = 0.5;

void Flip(bool& flag) { flag = !flag; }
// The result is clamped, not rounded to a multiple of the step: 99,850 ft plus 100 stops at
// 99,900, and a step down from there gives 99,800.
void Step(int& value, int by, int least, int most) { value = std::clamp(value + by, least, most); }
// Data beyond full scale is held at the stop, so callers can rely on -1 to 1.
double Axis(int data) { return std::clamp(data / kFullScale, -1.0, 1.0); }
// For controls without a negative side: full negative data gives 0, centred data 0.5 and full
// positive data 1.
double HalfAxis(int data) { return (Axis(data) + 1) / 2; }
// The four digits leave out the leading 1 of the frequency: 0x1030 reads as 1030, which gives
// 100,000 + 10,300 = 110,300 kHz. The mask drops any higher digits first.
double NavKhz(int bcd) { return 100'000 + 10 * FromBcd(bcd & 0xFFFF); }
void Swap(Transceiver& radio) { std::swap(radio.active_bcd, radio.standby_bcd); }

// A transponder holds four octal digits; it stays on its code when told something else.
void SetSquawk(Plane a, int bcd) {
  const auto is_octal_digit = [bcd](int shift) { return (bcd >> shift & 0xF) <= 7; };
  // The top digit needs no check of its own, since the upper bound already keeps it at 7 or less.
  // So 0x7700 passes, while 0x1280 fails on its 8.
  const bool is_code = bcd >= 0 && bcd <= 0x7777 && is_octal_digit(0) && is_octal_digit(4) && is_octal_digit(8);
  if (is_code) a.radios.squawk_bcd = bcd;
}
// Both the direct setting and the steps end in this clamp. The direct one arrives in sixteenths of
// a hPa, so 16,212 becomes 1013.25.
void SetBaro(Plane a, double hpa) { a.switches.baro_hpa = std::clamp(hpa, kLowestBaroHpa, kHighestBaroHpa); }
void SetLevers(Plane a, int data) { a.engines.left.lever = a.engines.right.lever = Axis(data); }
void SetFuelValves(Plane a, bool open) { a.engines.left.fuel_open = a.engines.right.fuel_open = open; }

// Clears the flame together with the valve, so that the engine does not count as burning after its
// fuel is cut. Opening the valve again does not set `burning`.
void ShutFuel(Engine& engine) { engine.fuel_open = engine.burning = false; }

void PickDoor(Plane a, int exit) {
  // The exchange uses up the prefix whether or not it was set, so one prefix allows one pick, and
  // a pick without a prefix does nothing.
  if (std::exchange(a.actuators.door_prefix, false)) Flip(a.actuators.exit_commanded[exit]);
}

// Sets one field of the time of day, such as the hour: `unit` seconds long, with `count` of them in the next field.
void SetClockField(Plane a, int value, int unit, int count) {
  // The field's present value, with the larger fields taken off by the remainder. At 01:02:05, or
  // 3725 s, the minute is floor(62.08) mod 60 = 2.
  const double present = std::fmod(std::floor(a.clock.utc_seconds / unit), count);
  // Adding only the difference keeps the other fields and the date. Setting minute 30 in that
  // example adds 28 * 60 = 1680 s, which gives 5405 s, or 01:30:05.
  a.clock.utc_seconds += (std::clamp(value, 0, count - 1) - present) * unit;
}

// The event's value selects the bottle: 11 puts out the left engine's fire and 12 the right one's.
// Other values are ignored.
void DischargeBottle(Plane a, int bottle) {
  if (bottle == 11) a.engines.left.on_fire = false;
  if (bottle == 12) a.engines.right.on_fire = false;
}

void Brake(Plane a, Side side, double pressure) {
  a.controls.brakes[side] = pressure;
  // Firm braking on either side releases the parking brake, while a light touch up to a quarter
  // leaves it set. On a brake axis that quarter lies at minus half of full scale, because its zero
  // pressure is at the negative end.
  if (pressure > 0.25) a.controls.parking_brake = false;
}

// A key carries no pressure, so it counts as full braking, which also releases the parking brake.
// Both sides share one timer, and each tap starts its half second afresh; a tap on one side leaves
// the other side's pressure as it is.
void TapBrakes(Plane a, bool left, bool right) {
  if (left) Brake(a, Side::Left, 1);
  if (right) Brake(a, Side::Right, 1);
  a.controls.brake_key_seconds = kBrakeKeySeconds;
}

// A handle that leaves the stowed position leaves the ARM detent: the speedbrake is out, and no longer armed.
void MoveSpeedbrake(Plane a, double position) {
  a.controls.speedbrake = position;
  // Stowing the handle again does not restore the arming, which takes an event of its own.
  if (position > 0) a.controls.speedbrake_armed = false;
}

void SetFlapAxis(Plane a, int data) {
  const Airframe& airframe = AirframeOf(a);
  // The lever's travel is divided by the divisor, not by the number of detents, so the index is
  // capped at the last detent. With 8 parts and 7 detents, for instance, mid travel gives detent
  // 4, and full travel gives 8, capped to 6.
  a.controls.flap_detent = std::min(Round(HalfAxis(data) * airframe.detent_divisor), Count(airframe.detents) - 1);
}

void FlipAllLights(Switches& s) {
  // The navigation light decides for all: the others take the opposite of its present state, and
  // it flips last, so that they end up alike even if they were mixed before. Flipping it first
  // would leave it opposite to the rest.
  s.strobe = s.beacon = s.taxi_light = s.logo_light = s.wing_light = s.landing_lights = s.panel_lights = !s.nav_light;
  Flip(s.nav_light);
}

// Each row's statement sees the aircraft as `a` and the event's value as `v`.
#define DO(...) []([[maybe_unused]] Plane a, [[maybe_unused]] int v) { __VA_ARGS__; }

using enum KeyEvent;

// Entries without DO name a function that takes the event's value directly. The ADF frequency
// comes as BCD in tenths of a hertz: 0x03500000 reads as 3,500,000 and becomes 350 kHz. The VHF
// radios keep their BCD as it came, cut to four digits, while the navigation radios store kHz.
const std::pair<KeyEvent, Effect> kKeyEffects[] = {
    {DoorPrefix, DO(a.actuators.door_prefix = true)},
    {PickDoor0, DO(PickDoor(a, 0))},
    {PickDoor1, DO(PickDoor(a, 1))},
    {PickDoor2, DO(PickDoor(a, 2))},
    {PickDoor3, DO(PickDoor(a, 3))},

    {FlipStrobe, DO(Flip(a.switches.strobe))},
    {StrobeDark, DO(a.switches.strobe = false)},
    {PutStrobe, DO(a.switches.strobe = v != 0)},
    {FlipBeacon, DO(Flip(a.switches.beacon))},
    {FlipTaxiLight, DO(Flip(a.switches.taxi_light))},
    {FlipNavLight, DO(Flip(a.switches.nav_light))},
    {FlipLogoLight, DO(Flip(a.switches.logo_light))},
    {FlipWingLight, DO(Flip(a.switches.wing_light))},
    {LandingLampsLit, DO(a.switches.landing_lights = true)},
    {LandingLampsDark, DO(a.switches.landing_lights = false)},
    {CockpitLampsLit, DO(a.switches.panel_lights = true)},
    {FlipBattery, DO(Flip(a.switches.battery))},
    {FlipProbeHeat, DO(Flip(a.switches.probe_heat))},
    {FlipDirector, DO(Flip(a.autopilot.director))},

    {FreezeTime, DO(a.clock.paused = true)},
    {TimeFaster, DO(a.clock.rate = std::min(a.clock.rate * 2, kFastestRate))},
    {TimeSlower, DO(a.clock.rate = std::max(a.clock.rate / 2, kSlowestRate))},
    {PutUtcHour, DO(SetClockField(a, v, 3600, 24))},
    {PutUtcMinute, DO(SetClockField(a, v, 60, 60))},

    {LowerGear, DO(a.controls.gear_down = true)},
    {FlipParkBrake, DO(Flip(a.controls.parking_brake))},
    {AutobrakeMore, DO(Step(a.controls.autobrake, 1, 0, 5))},
    {AutobrakeLess, DO(Step(a.controls.autobrake, -1, 0, 5))},
    {SpeedbrakeOut, DO(MoveSpeedbrake(a, 1))},
    {SpeedbrakeIn, DO(a.controls.speedbrake = 0)},
    {SpeedbrakeArm, DO(a.controls.speedbrake_armed = true)},
    {SpeedbrakeDisarm, DO(a.controls.speedbrake_armed = false)},

    {PutBothLevers, SetLevers},
    {FuelOpen1, DO(a.engines.left.fuel_open = true)},
    {FuelOpen2, DO(a.engines.right.fuel_open = true)},
    {FuelOpenBoth, DO(SetFuelValves(a, true))},
    {FuelShut1, DO(ShutFuel(a.engines.left))},
    {FuelShut2, DO(ShutFuel(a.engines.right))},
    {FuelShutBoth, DO(ShutFuel(a.engines.left), ShutFuel(a.engines.right))},
    {FlipCrank1, DO(Flip(a.engines.left.cranking))},
    {FlipCrank2, DO(Flip(a.engines.right.cranking))},
    {StartAllEngines, DO(a.engines.left.cranking = a.engines.right.cranking = true)},
    {Feed1Off, DO(a.engines.left.feed = Feed::Off)},
    {Feed1Left, DO(a.engines.left.feed = Feed::Left)},
    {Feed1Right, DO(a.engines.left.feed = Feed::Right)},
    {Feed1Centre, DO(a.engines.left.feed = Feed::Centre)},
    {Feed2Off, DO(a.engines.right.feed = Feed::Off)},
    {Feed2Left, DO(a.engines.right.feed = Feed::Left)},
    {Feed2Right, DO(a.engines.right.feed = Feed::Right)},
    {Feed2Centre, DO(a.engines.right.feed = Feed::Centre)},
    {FireBottle, DischargeBottle},

    {DialSpeed, DO(a.autopilot.speed_kt = v)},
    {DialHeading, DO(a.autopilot.heading = Truncate(Wrap360(v)))},
    {DialAltitude, DO(a.autopilot.altitude_ft = std::clamp(v, 0, 99'900))},
    {DialAltitudeUp, DO(Step(a.autopilot.altitude_ft, 100, 0, 99'900))},
    {DialAltitudeDown, DO(Step(a.autopilot.altitude_ft, -100, 0, 99'900))},
    {DialClimbRate, DO(a.autopilot.climb_fpm = std::clamp(v, -9900, 9900))},
    {DialClimbRateUp, DO(Step(a.autopilot.climb_fpm, 100, -9900, 9900))},
    {DialClimbRateDown, DO(Step(a.autopilot.climb_fpm, -100, -9900, 9900))},
    {DialMach, DO(a.autopilot.mach_hundredths = std::clamp(v, 0, 99))},
    {DialMachUp, DO(Step(a.autopilot.mach_hundredths, 1, 0, 99))},
    {DialMachDown, DO(Step(a.autopilot.mach_hundredths, -1, 0, 99))},
    {PutBaro, DO(SetBaro(a, v / 16.0))},
    {BaroUp, DO(SetBaro(a, a.switches.baro_hpa + kBaroStepHpa))},
    {BaroDown, DO(SetBaro(a, a.switches.baro_hpa - kBaroStepHpa))},
    {MinimumsUp, DO(Step(a.switches.minimums_ft, 10, 0, 15'000))},
    {MinimumsDown, DO(Step(a.switches.minimums_ft, -10, 0, 15'000))},

    {TuneNav1, DO(a.radios.nav.left.khz = NavKhz(v))},
    {TuneNav2, DO(a.radios.nav.right.khz = NavKhz(v))},
    {PutCourse1, DO(a.radios.nav.left.course = v)},
    {PutCourse2, DO(a.radios.nav.right.course = v)},
    {TuneAdf1, DO(a.radios.adf.left.khz = FromBcd(v) / 10'000.0)},
    {TuneAdf2, DO(a.radios.adf.right.khz = FromBcd(v) / 10'000.0)},
    {PutVhfActive1, DO(a.radios.vhf.left.active_bcd = v & 0xFFFF)},
    {PutVhfStandby1, DO(a.radios.vhf.left.standby_bcd = v & 0xFFFF)},
    {PutVhfStandby2, DO(a.radios.vhf.right.standby_bcd = v & 0xFFFF)},
    {SwapVhf1, DO(Swap(a.radios.vhf.left))},
    {SwapVhf2, DO(Swap(a.radios.vhf.right))},
    {PutSquawk, DO(SetSquawk(a, v))},

    {ApKey, DO(Flip(a.autopilot.on))},
    {ApOffKey, DO(a.autopilot.on = false)},
    {ApOnKey, DO(a.autopilot.on = true)},
    {ApproachKey, DO(Flip(a.autopilot.approach_held))},
    {HeadingHoldKey, DO(Flip(a.autopilot.heading_held))},
    {AltitudeHoldKey, DO(Flip(a.autopilot.altitude_held))},
    {AtKey, DO(Flip(a.autopilot.speed_held))},
    {AtArmKey, DO(Flip(a.autopilot.throttle_armed))},
    {HostSpeedOn, DO(a.autopilot.speed_held = true)},
    {HostSpeedOff, DO(a.autopilot.speed_held = false)},
    {HostMachOn, DO(a.autopilot.mach_held = true)},
    {HostMachOff, DO(a.autopilot.mach_held = false)},
    {NoteHeadingHold, DO(a.autopilot.heading_held = true)},
    {NoteHeadingSelect, DO(a.autopilot.heading_held = true)},
    {NoteAltitudeMode, DO(a.autopilot.altitude_held = true)},
};

// The axes count nose down, left roll and left yaw as positive.
const std::pair<std::string_view, Effect> kControlEffects[] = {
    {"AXIS_ELEVATOR_SET", DO(a.controls.elevator = -Axis(v))},
    {"ELEVATOR_SET", DO(a.controls.elevator = -Axis(v))},
    {"AXIS_AILERONS_SET", DO(a.controls.aileron = -Axis(v))},
    {"AILERON_SET", DO(a.controls.aileron = -Axis(v))},
    {"AXIS_RUDDER_SET", DO(a.controls.rudder = -Axis(v))},
    {"RUDDER_SET", DO(a.controls.rudder = -Axis(v))},
    {"ELEV_TRIM_UP", DO(a.controls.stabiliser_rad = std::min(a.controls.stabiliser_rad + kTrimStepRad, kFullTrimRad))},
    {"ELEV_TRIM_DN", DO(a.controls.stabiliser_rad = std::max(a.controls.stabiliser_rad - kTrimStepRad, -kFullTrimRad))},
    {"AXIS_ELEV_TRIM_SET", DO(a.controls.stabiliser_rad = -Axis(v) * kFullTrimRad)},
    {"THROTTLE1_SET", DO(a.engines.left.lever = Axis(v))},
    {"THROTTLE2_SET", DO(a.engines.right.lever = Axis(v))},
    {"THROTTLE_SET", SetLevers},
    {"AXIS_LEFT_BRAKE_SET", DO(Brake(a, Side::Left, HalfAxis(v)))},
    {"AXIS_RIGHT_BRAKE_SET", DO(Brake(a, Side::Right, HalfAxis(v)))},
    {"BRAKES", DO(TapBrakes(a, true, true))},
    {"BRAKES_LEFT", DO(TapBrakes(a, true, false))},
    {"BRAKES_RIGHT", DO(TapBrakes(a, false, true))},
    {"PARKING_BRAKES", DO(Flip(a.controls.parking_brake))},
    {"SPOILERS_ARM_ON", DO(a.controls.speedbrake_armed = true)},
    {"SPOILERS_ARM_OFF", DO(a.controls.speedbrake_armed = false)},
    {"SPOILERS_ARM_SET", DO(a.controls.speedbrake_armed = v != 0)},
    {"SPOILERS_ARM_TOGGLE", DO(Flip(a.controls.speedbrake_armed))},
    {"SPOILERS_SET", DO(MoveSpeedbrake(a, std::max(0.0, Axis(v))))},
    {"AXIS_SPOILER_SET", DO(MoveSpeedbrake(a, HalfAxis(v)))},
    {"GEAR_UP", DO(a.controls.gear_down = false)},
    {"GEAR_DOWN", DO(a.controls.gear_down = true)},
    {"GEAR_TOGGLE", DO(Flip(a.controls.gear_down))},
    {"AXIS_FLAPS_SET", SetFlapAxis},
    {"FUEL_SELECTOR_SET", DO(a.engines.left.feed = static_cast<Feed>(v))},
    {"AP_MACH_VAR_SET", DO(ApplyKeyEvent(a, DialMach, v))},
    {"LANDING_LIGHTS_ON", DO(a.switches.landing_lights = true)},
    {"LANDING_LIGHTS_OFF", DO(a.switches.landing_lights = false)},
    {"PANEL_LIGHTS_ON", DO(a.switches.panel_lights = true)},
    {"PANEL_LIGHTS_OFF", DO(a.switches.panel_lights = false)},
    {"ALL_LIGHTS_TOGGLE", DO(FlipAllLights(a.switches))},
};

#undef DO

// clang-format off
constexpr std::string_view kInputOnlyEvents[] = {
    "ELEV_UP", "ELEV_DOWN", "AILERONS_LEFT", "AILERONS_RIGHT", "CENTER_AILER_RUDDER",
    "AXIS_THROTTLE1_SET", "AXIS_THROTTLE2_SET", "AXIS_THROTTLE_SET", "THROTTLE_DECR", "THROTTLE_INCR",
    "THROTTLE_DECR_SMALL", "THROTTLE_INCR_SMALL", "THROTTLE_CUT", "THROTTLE_FULL", "AUTO_THROTTLE_TO_GA",
    "LANDING_LIGHTS_TOGGLE", "LANDING_LIGHTS_SET", "PANEL_LIGHTS_TOGGLE", "PANEL_LIGHTS_SET",
    "FLAPS_UP", "FLAPS_INCR", "FLAPS_DECR", "FLAPS_DOWN", "FLAPS_SET", "TOGGLE_AFTERBURNER3",
};
// clang-format on

Effect FindEffect(const auto& table, const auto& event) {
  // Serves both tables, since it needs no more of a key than equality. The first match wins, so a
  // second row for the same event would have no effect.
  for (const auto& [key, effect] : table) {
    if (key == event) return effect;
  }
  // Callers test for this before they call, which is how unknown events come to be ignored.
  return nullptr;
}

}  // namespace

void ApplyKeyEvent(AircraftState& aircraft, KeyEvent event, int value) {
  if (const Effect effect = FindEffect(kKeyEffects, event)) effect(aircraft, value);
}

// Also true for the input-only names, which have no effect on the aircraft: "FLAPS_INCR" is
// recognised here, yet ApplyControlEvent does nothing with it.
bool IsControlEvent(std::string_view name) {
  return FindEffect(kControlEffects, name) || std::ranges::count(kInputOnlyEvents, name) > 0;
}

// The Mach event by name passes through ApplyKeyEvent, so it shares the limits of the dial, 0 to
// 99 hundredths.
void ApplyControlEvent(AircraftState& aircraft, std::string_view name, int data) {
  if (const Effect effect = FindEffect(kControlEffects, name)) effect(aircraft, data);
}

void ApplyQuantity(AircraftState& aircraft, std::string_view name, double value) {
  // A NaN would come through std::clamp unchanged and an infinite station weight would pass the
  // lower bound below; either would then spoil the gross weight.
  if (!std::isfinite(value)) return;
  Loading& loading = aircraft.loading;
  if (name == "FUEL TANK LEFT MAIN QUANTITY") loading.main_gal.left = std::clamp(value, 0.0, kMainTankGallons);
  if (name == "FUEL TANK RIGHT MAIN QUANTITY") loading.main_gal.right = std::clamp(value, 0.0, kMainTankGallons);
  if (name == "FUEL TANK CENTER QUANTITY") loading.centre_gal = std::clamp(value, 0.0, kCentreTankGallons);
  constexpr std::string_view kStation = "PAYLOAD STATION WEIGHT:";
  // Stations are numbered from 1 in the name and from 0 in the array: "PAYLOAD STATION WEIGHT:3"
  // gives index 2. Other names give -1, which is no valid index.
  const int station = name.starts_with(kStation) ? LeadingInt(name.substr(kStation.size())) - 1 : -1;
  // Unlike the tanks, a station has no upper limit; only negative weights are raised to 0.
  if (HasIndex(loading.stations_lb, station)) loading.stations_lb[station] = std::max(0.0, value);
}

}  // namespace k40::sim
