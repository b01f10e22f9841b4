/*
 * Starts and stops the services that the module's gauges share, such as the simulator connection,
 * sounds and crash reporter. Both entry points work through host, which has to be set before
 * ModuleInit runs. ModuleDeinit releases the shared resources and clears the flags that record
 * what was set up.
 */
#include "core/module.h"

#include "cdu/pc_keyboard.h"
#include "common/flight_data.h"
#include "common/remote_viewers.h"
#include "controls/sounds/sound_manager.h"
#include "core/server/global_containers.h"
#include "core/sim_connection.h"
#include "core/state.h"
#include "platform/system.h"

namespace k40::deck {
namespace {

void FindWeatherAddon() {
  const std::string user_folder = host->system->UserDataFolder();
  // With no user folder the weather path keeps its former value.
  if (!user_folder.empty()) module_state.weather_addon_dir = user_folder + "\\Hifi\\AsnFsx\\Weather";
  module_state.weather_radar_present = host->weather_radar != nullptr;
}

void StartCrashReporter() {
  host->system->StartCrashReporter({
      .database = "ZXK40",
      .application = "zxk40",
      .version = "1.2.1",
      .flags = 0x2010,
      .user_name = "ZXK40",
      .user_email = "",
      .description = "This is the default user crash description.",
  });
}

}  // namespace

// Whatever needs a gauge or the aircraft waits for the SERVER gauge.
void ModuleInit() {
  frames.navdata_warning_steps = Frames{};
  host->system->SetFineTimerResolution(true);
  module_state.sound_device_ready = host->sound != nullptr;
  FindWeatherAddon();
  OpenSimConnection();
  StartCrashReporter();
}

void ModuleDeinit() {
  host->system->SetFineTimerResolution(false);
  CloseSimConnection();
  CloseRemoteViewers();
  ReleaseKeyboardDevice();
  ReleaseSounds();
  module_state.sound_device_ready = false;
  FreeGlobalContainers();
  // Cleared so that a later start-up does not find the configuration and deferred steps already
  // marked as done.
  module_state.config_loaded = false;
  module_state.deferred_startup_done = false;
}

}  // namespace k40::deck
