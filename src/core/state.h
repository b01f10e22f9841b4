#pragma once

#include <string>
#include <vector>

#include "common/display_kind.h"
#include "interface/traffic.h"
#include "support/clocks.h"

namespace k40::deck {

// Families of the host program, numbered as the configuration key simver gives them.
enum class HostSimType { Unknown = 0, Older = 9, Standard = 10, Professional = 11 };

// The module's life cycle and what it knows of its host.
struct ModuleState {
  HostSimType host_sim_type = HostSimType::Unknown;
  std::string weather_addon_dir;  // the weather add-on's snapshot folder, without a closing backslash
  bool weather_radar_present = false;
  bool sound_device_ready = false;
  bool sim_paused = false;
  bool sim_sound_on = false;
  std::string flight_panel_state_name;  // the panel state that belongs to the flight the host loaded

  bool config_loaded = false;
  bool config_save_request = false;  // a weight unit taken over from the fuel file is to be saved
  bool deferred_startup_done = false;
  SimSeconds first_frame_time;    // of the host's simulation time; none until the first frame
  int frame_phase = 0;            // 0 to 17, spreads the work of the periodic outputs
  bool keep_route_speeds = true;  // during the first frames a route change leaves the speed schedule alone

  DisplayKind display_being_drawn = DisplayKind::None;  // during a render pass
  std::vector<TrafficTarget> tcas_target_table;  // this frame's copy of the second module's valid records, from 0
};
inline ModuleState module_state;

inline bool IsHostDetected() { return module_state.host_sim_type >= HostSimType::Standard; }

enum class Variant { Unknown = 0, Dash8 = 8, Dash9 = 9, Dash10 = 10 };

// Which aircraft is being flown.
struct Airframe {
  std::string aircraft_title;  // lower case
  std::string aircraft_atc_id;
  bool aircraft_recognised = false;
  int detection_attempts = 0;

  std::string aircraft_model;         // "K40-8", "K40-9" or "K40-10"; empty until recognised
  std::string aircraft_product_code;  // "ZXK40-8", ...
  std::string engine_type;            // "ARVON-67", "ARVON-70", "ARVON-76" or "MORLAND 5"
  bool hires_textures = false;
  std::string atc_parking_code;             // the airline code, upper case
  std::string announcement_airline_folder;  // the airline code if it has its own cabin announcements
  std::string selcal_code = "ZX-UC";
  std::string takeoff_flap_choices = ",5,15,20,";
};
inline Airframe airframe;

inline Variant AircraftVariant() {
  if (airframe.aircraft_model == "K40-8") return Variant::Dash8;
  if (airframe.aircraft_model == "K40-9") return Variant::Dash9;
  if (airframe.aircraft_model == "K40-10") return Variant::Dash10;
  return Variant::Unknown;
}

// The K40-9 and K40-10, which have the extra flap detents.
inline bool IsStretchedVariant() { return AircraftVariant() == Variant::Dash9 || AircraftVariant() == Variant::Dash10; }

inline bool HasMorlandEngines() { return airframe.engine_type == "MORLAND 5"; }

inline const char* EngineDesignation() {
  switch (AircraftVariant()) {
    case Variant::Dash8: return HasMorlandEngines() ? "MORLAND 5A" : "ARV67";
    case Variant::Dash9: return HasMorlandEngines() ? "MORLAND 5C" : "ARV70";
    default: return HasMorlandEngines() ? "MORLAND 5X" : "ARV76";
  }
}

}  // namespace k40::deck
