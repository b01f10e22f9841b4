#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/frame_clock.h"
#include "support/lat_lon.h"
#include "support/side.h"

// The one sample of the simulated aircraft that the whole module reads. UpdateFlightManagement takes it every tick.
namespace k40::deck {

struct FlightData {
  LatLon plane_pos;            // plane_lat, plane_lon
  double plane_alt = 0;        // indicated, ft
  double radio_altitude = 0;   // main wheels above the ground, ft; a little below 0 on the wheels
  double vert_spd = 0;         // ft/min, up positive
  bool on_ground = false;      // on_ground_token
  double plane_pitch = 0;      // degrees, nose DOWN positive
  double plane_bank = 0;       // degrees, LEFT positive
  double slip_ball = 0;        // -127..127, right positive
  double stall_margin = 0;     // falls as the incidence rises; 13000 at the stall
  double overspeed_limit = 0;  // the host's maximum speed, kt

  double indicated_airspeed = 0;  // kt, smoothed
  double true_airspeed = 0;       // kt; 0 up to 85 kt ground speed or 400 ft
  double ground_speed = 0;        // kt
  double plane_mach = 0;

  double plane_hdg = 0;  // magnetic, degrees
  double plane_true_heading = 0;
  double mag_track = 0;
  double true_track = 0;
  double drift_angle = 0;   // heading minus track
  double grid_heading = 0;  // refreshed only beyond 70 degrees of latitude
  double mgvar = 0;         // true = magnetic + mgvar

  double wind_speed = 0;           // kt
  double wind_direction = 0;       // degrees true, blowing from
  double headwind_component = 0;   // kt, positive for a TAIL wind
  double crosswind_component = 0;  // kt, positive from the right
  double static_air_temp = 0;      // degrees C
  double baro_setting_mb = 0;
  double baro_setting_inhg = 0;
  double decision_height = 0;  // ft

  double empty_weight = 0;  // lb
  double zero_fuel_weight = 0;
  double gross_weight = 0;       // refreshed every two seconds
  double engines_fuel_flow = 0;  // both engines, whole lb/h

  // Whether the host's last reading of each could be true (common/true_readings.h). Without a true one the figure
  // above is held, and the instruments show their flags in its place.
  bool attitude_valid = true;  // pitch and bank
  bool heading_valid = true;   // magnetic and true
  bool airspeed_valid = true;
  bool mach_valid = true;
  bool altitude_valid = true;
  bool vert_spd_valid = true;
};
inline FlightData flight;

// Gear, flaps, brakes and trim.
struct GearAndFlaps {
  double gear_lever = 0;              // 0 up, 16383 down
  std::array<double, 3> gear_legs{};  // travel of each leg, 0 up to 16383 down
  double te_flaps_angle = 0;          // degrees
  double le_flaps_angle = 0;          // degrees
  double parking_brake_pos = 0;       // 0 released, 32767 set
  bool speedbrake_armed = false;
  double rudder_trim_pos = 0;  // radians, left negative
};
inline GearAndFlaps gear_and_flaps;

inline constexpr double kGearLegLocked = 16000;  // from here on a leg is down and locked

// Degrees, both edges together.
inline double FlapAngleSum() { return gear_and_flaps.te_flaps_angle + gear_and_flaps.le_flaps_angle; }

// The values dialled on the mode control panel, and the flags of the host's own autopilot.
struct HostAutopilot {
  double apalt = 0;           // ft
  double ap_spdbug = 0;       // kt
  double ap_mach_var = 0;     // Mach
  double ap_heading_bug = 0;  // degrees
  double ap_vs_var = 0;       // ft/min
  bool ap_hdg_hold = false;
  bool ap_alt_hold = false;
  bool ap_approach_hold = false;
  bool ap_speed_hold = false;
  bool ap_mach_hold = false;
  bool ap_master_prev = false;  // the master switch at the last tick; kept only in realism mode
  bool flight_director_on = false;
};
inline HostAutopilot host_ap;

enum class MarkerBeacon { None = 0, Outer = 1, Middle = 2, Inner = 3 };

struct AdfReceiver {
  double frequency_khz = 0;
  double signal = 0;  // a station is received above 1
  double radial = 0;  // bearing to the station from the nose, degrees, right positive
  std::string ident;
};

struct NavSignals {
  double nav1_loc_deviation = 0;  // -127..127, positive with the course to the right
  double nav1_gs_deviation = 0;   // -127..127, positive above the path
  bool nav1_loc_flag = false;     // the station is a localizer
  bool nav1_gs_flag = false;      // the station has a glideslope
  double nav1_signal = 0;         // 0 without reception
  double nav1_dme = 0;            // NM, 0 without one
  PerSide<double> nav_course;     // course set on each receiver, degrees
  MarkerBeacon marker = MarkerBeacon::None;
  PerSide<AdfReceiver> adf;
  int transponder_code = 0;  // as read: 7700
};
inline NavSignals nav_signals;

struct SimClock {
  double zulu_hour = 0;
  double zulu_minute = 0;
  double clock_minute = 0;  // local
  double clock_second = 0;
  int zulu_day = 0;  // of the year, from 1
  int zulu_year = 0;
  int zulu_day_of_week = 0;  // 0 is Sunday
  int local_day_of_week = 0;
  int local_day_of_month = 0;
  int local_month = 0;  // 1..12
  // This frame as the host's clock gives it (support/frame_clock.h): both modules read the host the same way. Its
  // simulated seconds are the host tick's advance, a real eighteenth of a second each, times the rate: a host that
  // falls behind moves its tick on by several, and a pause leaves it standing.
  FrameTime frame;

  // The rate of time at which the host flew this frame.
  double sim_rate() const { return frame.rate; }
  // Whether the aircraft's time moved in this frame: nothing that stands for it moves while the host is paused.
  bool TimeMoved() const { return !frame.Paused(); }

  // The captain's chronometer.
  int et_minutes = 0;
  SimSeconds et_seconds;
};
inline SimClock sim_clock;

inline constexpr int kFrameSlots = 18;
// A frame of a host that falls behind moves the cycles on by a real second of ticks at most, as at one frame a
// second: a stall or a long load counts as no more.
inline constexpr int kMostSlotsInFrame = kLongestFrameTicks;

// The module's time slicers. Each moves on by the host's ticks, 18 a real second, so that a cycle stays a real second
// on a host that draws fewer frames; a frame that moves on by several does the work of each slot it passed, once.
struct FrameCounters {
  int display_frame_slot = 0;  // 0..17; key handlers set it (mostly to 14) to bring slot 0 forward
  int frame_counter_36 = 0;    // 0..35
  int output_cycle_54 = 0;     // 1..54
  int slots_in_frame = 1;      // how far the cycles moved on in this frame; 0 while the host's tick stands still
  std::uint32_t slots_on_the_way = 0;  // of the 18, those the frame passed before the one it stands on
  int wpt_log_cycle = 0;               // counts while the waypoint-turn log is on
  Frames navdata_warning_steps;        // up to 2500; the start-up notices show below 2400
  Frames sound_warning_steps;
  RealCountdown heading_line_shown;  // the maps draw the heading line for a while after the MCP heading changes
};
inline FrameCounters frames;

// Whether this frame passed `slot` of the 18, or came to stand on it. A handler that moves the slot brings its new one
// into the frame in place of the one the frame stood on; the slots passed on the way stay passed. A paused frame
// passes none, so that the work of a slot is not done again on every frame of a pause.
inline bool SlotPassed(int slot) {
  if (frames.slots_in_frame == 0) return false;
  return slot == frames.display_frame_slot || (frames.slots_on_the_way >> slot & 1) != 0;
}
// Whether the frame passed any of `slots`.
template <typename Slots>
bool AnySlotPassed(const Slots& slots) {
  for (const int slot : slots)
    if (SlotPassed(slot)) return true;
  return false;
}
// Whether the frame passed a slot that is a multiple of `apart`.
inline bool SlotPassedEvery(int apart) {
  for (int slot = 0; slot < kFrameSlots; slot += apart)
    if (SlotPassed(slot)) return true;
  return false;
}
// Whether a counter of a cycle `length` frames long passed `value` in this frame.
inline bool CountPassed(int counter, int value, int length) {
  return (counter - value + length) % length < frames.slots_in_frame;
}

}  // namespace k40::deck
