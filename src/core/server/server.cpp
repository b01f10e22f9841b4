#include "core/server/server.h"

#include <algorithm>

#include "cdu/pc_keyboard.h"
#include "common/config.h"
#include "common/cycle.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "common/simulated_pace.h"
#include "controls/poller/poller.h"
#include "controls/sounds/sound_manager.h"
#include "controls/systems/outputs.h"
#include "core/module.h"
#include "core/server/deferred_startup.h"
#include "core/server/detection.h"
#include "core/server/key_handler.h"
#include "core/server/named_variables.h"
#include "core/settings/config_file.h"
#include "core/state.h"
#include "datalink/weather/network_files.h"
#include "displays/instruments/crew_alerts.h"
#include "fmc/performance/airport_analysis.h"
#include "fmc/performance/tables.h"
#include "fmc/step.h"
#include "interface/flight_controls.h"
#include "navdata/database.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "route/plans/stored_files.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr SimSeconds kDeferredStartupDelay = 4_sim_s;
constexpr int kFramePhases = 18;
constexpr int kGearLeverCheckFrame = 35;

// Idents of the panel configuration.
constexpr int kMainPanelWindow = 0;
constexpr int kWindowThatHidesMainPanel = 37;

// Shared by all SERVER gauges that the panels place.
bool server_installed = false;
bool server_killed = true;
[[maybe_unused]] const bool kept = start_values.Keep(server_installed, server_killed);

void EnterKeyEvent(KeyEvent event, int /*value*/) {
  edge.Enter("key event", [event] { OnSimKeyEvent(event); });
}

void InstallServer() {
  if (server_installed) return;
  host->key_events->AddHandler(EnterKeyEvent);
  RegisterNamedVariables();
  server_installed = true;
}

void ShutdownServer() {
  server_killed = false;
  if (server_installed) {
    host->key_events->RemoveHandler(EnterKeyEvent);
    UnregisterNamedVariables();
    server_installed = false;
  }
  ReleaseKeyboardDevice();
}

void ReadAircraftTitle() { airframe.aircraft_title = ToLower(ReadExpressionText("(A:TITLE,string)")); }

void TryToRecogniseAircraft() {
  if (airframe.aircraft_recognised || airframe.detection_attempts >= kMostDetectionAttempts) return;
  ReadAircraftTitle();
  if (!IsHostDetected()) DetectHostSim();
  airframe.aircraft_recognised = DetectAircraftVariant();
  if (airframe.aircraft_recognised) LoadAirportAnalysis();
}

void Connect() {
  if (!IsHostDetected()) DetectHostSim();
  if (server_killed) ShutdownServer();
  InstallServer();
  ReadAircraftTitle();
  airframe.aircraft_atc_id = ReadExpressionText("(A:ATC ID,string)");
  TryToRecogniseAircraft();
}

void LoadFiles() {
  ConfigRead();
  InitPerformanceTables();
  LoadNavdata();
  ListStoredFlightPlans();
  ListPanelStates();
  ReadPowerUpSoundsAhead();
}

// The render threads draw from a copy, because the second module's table is not under this module's lock.
void CopyTrafficTable() {
  const auto* table = static_cast<const TrafficTarget*>(host->variables->Find(kTrafficTableVariable));
  const auto* count = static_cast<const int*>(host->variables->Find(kTrafficCountVariable));
  if (!table || !count) return;
  const TrafficTarget* first = table + 1;
  module_state.tcas_target_table.assign(first, first + std::clamp(*count, 0, kTrafficTableSize - 1));
}

void KeepGearLeverDownOnGround() {
  if (!IsOnGround() || ReadNamed(kGearLeverPosition) <= 0) return;
  WriteNamed(kGearLeverPosition, 0);
  SendKeyEvent(KeyEvent::LowerGear);
}

// Twice in each cycle of frame slots at real time, and as often in simulated time when time runs faster: each pass adds
// and takes off one message, so that a frame of a second of flight works off two, and a message comes and goes as many
// simulated seconds after what it tells as at real time. The alerts read the systems' state, which is nothing but
// zeros until the systems have run for a moment.
SimulatedSteps crew_alerts_pace{.gap = kCrewAlertsGap};
[[maybe_unused]] const bool crew_alerts_pace_kept = start_values.Keep(crew_alerts_pace);

void EvaluateCrewAlerts() {
  EvaluateEicasAlerts();
  StopAlertSoundWhenRequested();
}

// A pass that stands for a moment after the frame's first eighteenth reads the aircraft's own systems as they stood
// then, as real time's pass there does: run among their steps. Read as the frame before left them, at real time on 3
// frames a pass took FUEL PRESS ENG off the list as the engine's feed came up, ahead of the pumps' messages that real
// time takes off first.
void EvaluateCrewAlertsWhenDue() {
  const int passes = crew_alerts_pace.RunsDue(SlotPassedEvery(kCrewAlertsEverySlots));
  if (passes == 0 || !HaveSystemsSettled()) return;
  for (int pass = 0; pass < passes; ++pass) {
    const int before = crew_alerts_pace.EighteenthsBefore(pass, frames.display_frame_slot % kCrewAlertsEverySlots);
    if (before == 0) {
      EvaluateEicasAlerts();
    } else {
      RunAmongSystemsSteps(before, EvaluateCrewAlerts);
    }
  }
  StopAlertSoundWhenRequested();
}

void RunCockpit() {
  module_state.frame_phase = (module_state.frame_phase + 1) % kFramePhases;
  PollCockpitControls();
  UpdateSystemOutputs();
  UpdateSounds();
}

void RunFrame(const Gauge& gauge) {
  CopyTrafficTable();
  PollKeyboardEntry();
  if (module_state.first_frame_time == SimSeconds{}) module_state.first_frame_time = ReadSimTime();
  if (!module_state.deferred_startup_done && SecondsSinceFirstFrame() > kDeferredStartupDelay) {
    RunDeferredStartup();
  }
  if (UpdateFlightManagement()) EvaluateCrewAlertsWhenDue();
  if (CountPassed(frames.frame_counter_36, kGearLeverCheckFrame, 36)) {
    module_state.keep_route_speeds = false;
    KeepGearLeverDownOnGround();
  }
  TryToRecogniseAircraft();
  ReceiveNetworkFiles();

  // While the 2D panel is shown, its own SERVER gauge runs the cockpit and the virtual cockpit's stands back.
  const bool main_panel_shown = host->windows->IsVisible(kMainPanelWindow);
  if (main_panel_shown && host->windows->IsVisible(kWindowThatHidesMainPanel)) host->windows->Toggle(kMainPanelWindow);
  const bool stands_back = main_panel_shown && gauge.parameter == "VC";
  if (!stands_back && IsCockpitRunning()) RunCockpit();
  RunWorkAmongSteps();
}

void OnServerGaugeEvent(Gauge& gauge, Service service) {
  switch (service) {
    case Service::ConnectToWindow: Connect(); break;
    case Service::PreInstall:
    case Service::PostInstall:
    case Service::PostInitialize: InstallServer(); break;
    case Service::PreInitialize:
      InstallServer();
      if (!module_state.config_loaded) LoadFiles();
      break;
    case Service::PreUpdate: {
      const AircraftReadings::Frame frame;
      RunFrame(gauge);
      break;
    }
    case Service::PreKill: server_killed = true; break;
    case Service::Disconnect: ShutdownServer(); break;
    case Service::PreDraw: break;
  }
}

}  // namespace

Gauge ServerGauge() {
  Gauge gauge;
  gauge.name = "SERVER";
  gauge.on_service = OnServerGaugeEvent;
  return gauge;
}

}  // namespace k40::deck
