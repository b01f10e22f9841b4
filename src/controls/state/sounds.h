// Requests that anyone may leave for the sound manager, and the progress of the call-outs.
#pragma once

#include "support/clocks.h"

namespace k40::deck {

enum class ClickCode {
  None = 0,
  Selector = 2,    // silent
  PushButton = 3,  // silent
  Sign = 4,
  SwitchKnob = 6,
  GroundPower = 9,   // silent
  HostFuelRun = 12,  // silent
  LineSelectKey = 14,
  CursorClick = 15,
  GuardOpen = 16,
  GuardClose = 17,
  CoverOpen = 18,
  CoverClose = 19,
  ToggleSwitch = 20,  // silent
  FuelRun = 21,
  PilotBrief = 22,
  WelcomeBrief = 23,
  ParkBrakeRelease = 24,
  QuietStart = 27,
  CrewAlertChime = 31,
  ParkBrakeSet = 201,
};

enum class AlertSound { None = 0, Caution = 1, Warning = 5, AutopilotDisconnect = 6, FireBell = 13 };
enum class Ambience { None = 0, BatteryOnly = 25, Quiet = 28, Loud = 29 };
enum class CrewCalloutRequest { None = 0, StartingEngines = 33 };

inline constexpr RealSeconds kBatteryAmbience = 180_real_s;

// A request is one value: a second one in the same frame replaces the first.
struct Sounds {
  ClickCode click_sound_request = ClickCode::None;
  AlertSound alert_sound_class = AlertSound::None;
  bool alert_sound_stop_request = false;  // the chime stops when a warning takes over from it
  Ambience ambience_request = Ambience::None;
  CrewCalloutRequest crew_callout_request = CrewCalloutRequest::None;

  bool sound_muted = false;  // while the host slews
  bool warning_sound_playing = false;
  bool caution_sound_played = false;
  bool welcome_brief_played = false;
  bool pilot_brief_played = false;

  // The fans and the flight deck's hum, as the crew hear them come on after power-up.
  RealCountdown env_bat_only_timeout;
  RealCountdown quiet_start_delay;
  RealCountdown env_quiet_delay;
  RealCountdown env_loud_delay;
};
inline Sounds sounds;

struct Callouts {
  int cockpit_callout_mode = 0;        // step of the crew's sequence, 0 to 17
  RealCountdown crew_callout_holdoff;  // the crew's next prompt waits for it
  int annuncement_mode = 0;            // step of the cabin's sequence: 0 off, 1 to 14 waiting, 15 finished
  RealCountdown cabin_announcement_holdoff;
  // A warning said again waits for real time, which it takes to say at any rate; a height is called when the aircraft
  // is there, so the call that follows waits for simulated time.
  RealCountdown gpws_holdoff;
  SimCountdown altitude_callout_holdoff;
  int gpws_voice = 0;  // the ground proximity voice said last, by its place among them: the most urgent is 0

  // Selected on the tuning panel.
  bool gpws_flap_ovrd = false;
  bool gpws_gear_ovrd = false;
  bool gpws_terr_ovrd = false;
};
inline Callouts callouts;

}  // namespace k40::deck
