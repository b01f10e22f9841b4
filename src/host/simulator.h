#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/aircraft/simulated_aircraft.h"
#include "host/cockpit/yoke.h"
#include "host/events/event_bus.h"
#include "host/gauges/panel.h"
#include "host/module_file.h"
#include "host/services/gps_plan_file.h"
#include "host/services/host_system.h"
#include "host/services/http_downloads.h"
#include "host/services/metered_services.h"
#include "host/services/pc_keyboard.h"
#include "host/services/picture_decoder.h"
#include "host/services/sound_desk.h"
#include "host/services/system_shared_memory.h"
#include "host/services/variable_store.h"
#include "host/world/air_traffic.h"
#include "host/world/relief.h"
#include "host/world/storms.h"
#include "host/world/traffic_runways.h"
#include "host/world/weather_add_on.h"
#include "support/units.h"

namespace k40::sim {

struct Options {
  std::string root;
  int variant = 8;
  EngineFamily engines = EngineFamily::Arvon;
  std::string at = "KSEA/16L";
  bool cold = false;
  std::string flight;             // the flight file that the modules are told of; empty: "Ready.flt" or "Cold.flt"
  bool real_time = false;         // free-running render threads; otherwise a run is repeatable
  bool ticked_threads = false;    // without real time: render threads of their own, each making a pass a tick
  bool remote_viewers = true;     // other programs may open the shared memory in which the modules serve their viewers
  Sound* speaker = nullptr;       // must outlive the simulator
  bool meter_host_calls = false;  // for benchmarks: the time that each tick spends inside the services below
  int frames_per_second = kTicksPerSecond;  // a busy host draws fewer: one of kHostFrameRates
};

// The frame rates of a host that keeps up, and of one that falls behind, each an even share of its eighteen ticks.
inline constexpr int kHostFrameRates[] = {18, 9, 6, 3, 2, 1};

// A frame rate as the command line and a script give it: one of kHostFrameRates as a whole number, in decimals.
// Anything else throws a UsageError that lists the rates.
int ReadFrameRate(std::string_view text);

// The whole stand-in: the aircraft, the services of src/platform, and the modules that use them.
class Simulator {
 public:
  explicit Simulator(const Options& options);
  ~Simulator();

  // Starts the modules and installs their gauges.
  void Load(std::vector<Module> modules);
  void Unload();
  // Runs the seconds that the modules take before they answer their controls.
  void RunStartUp();

  // One frame: an eighteenth of a second of real time, or the ticks that a slower host covers in one.
  void Tick();
  // The modules' share of a tick: the messages and key events for them, and each gauge's services.
  void ServeModules();
  void SetPaused(bool paused);
  // The host's frames a second: each moves the world on by kTicksPerSecond / `frames` ticks, and serves the modules
  // once. Throws a UsageError on a rate that is not one of kHostFrameRates.
  void SetFramesPerSecond(int frames);
  int ticks_per_frame() const { return ticks_per_frame_; }
  // The modules' share of the last tick on this thread, with the waits for their state lock.
  double modules_seconds() const { return modules_seconds_; }
  // With `meter_host_calls`, whether the ticks that follow are metered; they are until told otherwise. A tick that is
  // not pays nothing for the meter.
  void MeterNextTicks(bool metered) { meter_next_tick_ = metered; }
  bool last_tick_metered() const { return last_tick_metered_; }
  // Of the modules' share of a metered tick, the part spent inside the simulator's own services, and how many calls
  // it made.
  double host_call_seconds() const { return modules_seconds_ * host_calls_.share(); }
  int host_calls() const { return host_calls_.calls(); }
  // With `meter_host_calls`, the processor time that this thread used in the modules' share of the last tick: less
  // than `modules_seconds` by the time it was pre-empted or waited for a lock.
  double modules_thread_seconds() const { return modules_thread_seconds_; }

  VariableStore variables;
  SimulatedAircraft aircraft;
  Panel panel;
  EventBus events;
  Yoke yoke{events};
  HostSystem system;
  SoundDesk sound;
  AirTraffic traffic{aircraft};
  Relief relief{aircraft};
  Storms storms{aircraft};
  PcKeyboard keyboard;
  PictureDecoder pictures;
  HttpDownloads downloads;
  SystemSharedMemory shared_memory;
  NoSharedMemory no_shared_memory;
  TrafficRunways traffic_runways{aircraft};
  GpsPlanFile gps_plan;
  WeatherAddOn weather_add_on{system.UserDataFolder(), aircraft.scenery()};
  Host services;

 private:
  void AnnounceFrame();
  void ServeModules(bool metered);
  void HoldModules(std::span<const Module> modules, const std::function<void()>& work);

  std::string root_;
  std::vector<Module> modules_;
  int ticks_per_frame_ = 1;
  double modules_seconds_ = 0;
  double modules_thread_seconds_ = 0;
  HostCallMeter host_calls_;
  std::unique_ptr<MeteredServices> metered_services_;
  bool meter_next_tick_ = true;
  bool last_tick_metered_ = false;
};

}  // namespace k40::sim
