#pragma once

#include <array>
#include <string>

#include "host/world/atmosphere.h"
#include "platform/runways_in_use.h"
#include "support/lat_lon.h"
#include "support/side.h"

namespace k40::sim {

inline constexpr double kFullScale = 16383;  // of the host's levers and axes
inline constexpr double kFuelPoundsPerGallon = 6.7;
inline constexpr double kMainTankGallons = 5737;
inline constexpr double kCentreTankGallons = 23276;

enum class EngineFamily { Arvon, Morland };

struct Motion {
  LatLon position;
  double altitude_ft = 0;  // of the wheels
  double north_kt = 0;     // over the ground
  double east_kt = 0;
  double climb_fpm = 0;
  double heading = 0;    // degrees true
  double pitch = 0;      // nose up positive
  double bank = 0;       // right positive
  double roll_rate = 0;  // degrees a second, about the aircraft's own axes
  double pitch_rate = 0;
  double yaw_rate = 0;
  double forward_accel = 0;  // ft/s2
  double load_factor = 1;
  double stall_margin = 12;     // degrees of incidence left
  double touchdown_fpm = 0;     // the rate of descent at the last touchdown
  double strut_stretch_ft = 0;  // of the main gear, beyond its rest under the whole weight, as the wing takes it off
  bool on_ground = true;
  bool needs_trim = false;  // it was put in the air, and has not flown since
  bool frozen = false;      // held in place, as a script has set it, while all systems run on
  bool slewing = false;
};

// What follows from the motion, the weather and the place.
struct AirData {
  Air air;
  double ground_ft = 0;
  double variation = 0;  // east positive
  double true_kt = 0;
  double indicated_kt = 0;
  double mach = 0;
  double incidence = 0;  // degrees
  double sideslip = 0;   // degrees, positive moving right of the nose
  double ground_speed_kt = 0;
  double true_track = 0;
};

enum class Feed { Off = 0, Left = 2, Right = 3, Centre = 6 };

struct Engine {
  double lever = 0;  // 0 idle to 1; negative in reverse
  bool fuel_open = false;
  bool cranking = false;
  bool burning = false;
  bool on_fire = false;
  bool inlet_heat = false;
  Feed feed = Feed::Off;
  double n1 = 0;  // percent
  double n2 = 0;
  double egt = 15;  // Celsius
  double oil_celsius = 15;
  double oil_psi = 0;
  double flow_pph = 0;
  double reverser = 0;  // 0 stowed to 1
};

inline constexpr double kHeaviestPounds = 1'000'000;  // well above any variant's structural limit

struct Loading {
  double empty_lb = 0;
  std::array<double, 5> stations_lb{};
  PerSide<double> main_gal;
  double centre_gal = 0;
  double balance_point = 0.25;

  double FuelPounds() const { return (main_gal.left + main_gal.right + centre_gal) * kFuelPoundsPerGallon; }
  double GrossPounds() const {
    double pounds = empty_lb + FuelPounds();
    for (const double station : stations_lb) pounds += station;
    return pounds;
  }
};

inline constexpr double kRudderTrimStopDegrees = 20;

// What the controls ask for.
struct Controls {
  double elevator = 0;  // -1 to 1, nose up positive
  double aileron = 0;   // right roll positive
  double rudder = 0;    // right yaw positive
  double stabiliser_rad = 0;
  double rudder_trim_rad = 0;
  int flap_detent = 0;
  double speedbrake = 0;  // 0 to 1
  bool speedbrake_armed = false;
  bool gear_down = true;
  PerSide<double> brakes;        // 0 to 1
  double brake_key_seconds = 0;  // a key holds the brakes for a moment only
  bool parking_brake = true;
  int autobrake = 1;  // 0 RTO, 1 off, 2 to 5
};

// Where the slow things have got to.
struct Actuators {
  double slats = 0;  // degrees
  double flaps = 0;
  double spoilers = 0;   // 0 to 1
  double gear = 1;       // 0 up to 1 down
  double autobrake = 0;  // pressure, 0 to 1
  bool autobrake_armed = false;
  std::array<bool, 4> exit_commanded{};
  std::array<double, 4> exits{};  // 0 shut to 1 open
  bool door_prefix = false;       // the next digit picks an exit
};

// The settings that an altimeter's knob, and the world's weather, go through.
inline constexpr double kLowestBaroHpa = 900;
inline constexpr double kHighestBaroHpa = 1100;

struct Switches {
  bool battery = false;
  bool probe_heat = false;
  bool wing_heat = false;
  bool strobe = false;
  bool beacon = false;
  bool taxi_light = false;
  bool nav_light = false;
  bool logo_light = false;
  bool wing_light = false;
  bool landing_lights = false;
  bool panel_lights = false;
  bool apu_fire = false;
  double baro_hpa = kStandardPressureHpa;
  int minimums_ft = 200;
};

// The simulator's own autopilot flies nothing here: it is flags, and the values dialled into its windows.
struct HostAutopilot {
  bool on = false;
  bool director = false;
  bool heading_held = false;
  bool altitude_held = false;
  bool approach_held = false;
  bool speed_held = false;
  bool mach_held = false;
  bool throttle_armed = false;
  int speed_kt = 0;
  int mach_hundredths = 0;
  int heading = 0;
  int altitude_ft = 0;
  int climb_fpm = 0;
};

struct Reception {
  bool received = false;
  std::string ident;
  bool is_ils = false;
  double true_bearing = 0;  // to the station
  double range_nm = 0;
  double lateral_needle = 0;   // -1 to 1, positive when the course lies to the right
  double vertical_needle = 0;  // positive above the path
};

struct Receiver {
  double khz = 0;
  int course = 0;
  Reception reception;
};

struct Transceiver {
  int active_bcd = 0x1830;  // without the leading 1
  int standby_bcd = 0x2190;
};

struct Radios {
  PerSide<Receiver> nav{{.khz = 108'000}, {.khz = 108'000}};
  PerSide<Receiver> adf;
  PerSide<Transceiver> vhf;
  int squawk_bcd = 0x2000;
  int marker = 0;  // 1 outer, 2 middle, 3 inner
};

// The rates of time, as multiples of real time, that the clock keeps to.
inline constexpr double kSlowestRate = 0.25;
inline constexpr double kFastestRate = 16;

inline constexpr double kLastUtcSeconds = 4'102'444'800;  // the start of 2100

struct Clock {
  double utc_seconds = 1'749'924'000;  // since 1970; 14 June 2025, 18:00
  double elapsed_seconds = 1;
  int ticks = 0;
  double rate = 1;
  bool paused = false;
};

// A round piece of high ground or of rain; none while its radius is 0.
struct Patch {
  LatLon centre;
  double radius_nm = 0;
  double strength = 0;  // a hill's feet above the sea, or a storm's raw radar intensity up to 255
};

struct Intruder {
  bool present = false;
  LatLon position;
  double placed_at_bearing = 0;  // from the user's nose
  double altitude_ft = 0;
  double heading = 0;  // degrees true
  double speed_kt = 0;
  double climb_fpm = 0;
};

struct AircraftState {
  int variant = 8;
  EngineFamily engine_family = EngineFamily::Arvon;
  Clock clock;
  Weather weather;
  Motion motion;
  AirData air_data;
  Loading loading;
  PerSide<Engine> engines{{.feed = Feed::Left}, {.feed = Feed::Right}};
  Controls controls;
  Actuators actuators;
  Switches switches;
  HostAutopilot autopilot;
  Radios radios;
  std::array<Intruder, 8> intruders;
  Patch hill;
  Patch storm;
  AirportRunways traffic_runways;
};

}  // namespace k40::sim
