#include "fbw/server.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/key_events.h"
#include "fbw/autoflight/smoothing.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/cockpit_glue.h"
#include "fbw/host_link.h"
#include "fbw/host_patch.h"
#include "fbw/inputs/flight_controls.h"
#include "fbw/inputs/thrust_levers.h"
#include "fbw/laws/control_laws.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/stabiliser.h"
#include "fbw/laws/state.h"
#include "fbw/module.h"
#include "fbw/named_variables.h"
#include "fbw/readers.h"
#include "fbw/readout_text.h"
#include "fbw/schedule.h"
#include "fbw/sounds/sound_logic.h"
#include "fbw/start_up.h"
#include "fbw/state/input_variables.h"
#include "fbw/systems/speedbrake.h"
#include "fbw/systems/systems.h"
#include "fbw/systems/view.h"
#include "fbw/thrust/thrust.h"
#include "fbw/tuning/state.h"
#include "fbw/tuning/tuning.h"
#include "interface/pedestal.h"
#include "panels/frequency_memory.h"
#include "platform/aircraft.h"
#include "support/frame_clock.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

FrameClock host_clock;
[[maybe_unused]] const bool clock_kept = start_values.Keep(host_clock);

// The schedule moves on by the ticks of the frame (support/frame_clock.h), so that a cycle stays one real second on a
// slow host too, and the frame does the work of every step it passed. A paused frame passes none. The frame's rate is
// the one that the host reports with the frame, at which it flew it: a key sent in the frame, such as the main
// module's when it brings time back, changes the rate that the host reads out at once, but only for the frames to come.
void AdvanceStep() {
  const double rate = host_state.frame_sim_speed > 0 ? host_state.frame_sim_speed : ReadSimulationRate();
  MoveOn(host_clock.Advance(ReadTickCounter(), rate, host_state.host_paused != 0));
}

// Every block runs on every frame, in this order, and picks its own steps.
constexpr void (*kFrame[])() = {
    AdvanceStep,
    CountStartUp,
    CountSettling,
    PatchHostCodeOnce,

    // The crew's switches and keys
    PlayRequestedSound,
    SynchroniseAutobrake,
    HoldDynamicLighting,
    UpdateCockpitCursor,
    ExtendAlternateGear,
    UpdateTransponderLink,
    ProcessTcpKeys,
    UpdateTcpTimers,
    ReadFlightComputerSwitch,
    CountDownTrimSound,
    UpdateMcpInputs,
    UpdateEngagement,
    UpdateFireHandles,
    PublishCockpitControls,
    UpdateElectricalGlue,

    // Flying: the laws fly the commands that the autopilot's modes gave in the frame before, but for the aileron, which
    // goes out as soon as the roll modes have worked it out, and for the pitch of VNAV SPD, TO/GA, ALT, FLCH, V/S, FPA,
    // G/S and G/P when frames are long, and of VNAV PTH when time runs faster or while it holds its level ahead of the
    // top of descent and for the frame after, which the integrated approach's needles are moved for first; ALT after
    // TO/GA, so that the go-around's capture of its altitude is flown in the frame that captures it, and before FLCH
    // and V/S, so that their level-off is flown in the next frame, as at real time in the next step
    RecordSpeedTrend,
    MeasureCaptureBandOverTheFrame,
    FlyVnavSpeedBeforeLaws,
    FlyVnavPathBeforeLaws,
    FlyTogaBeforeLaws,
    FlyAltitudeBeforeLaws,
    FlyLevelChangeBeforeLaws,
    FlyRateBeforeLaws,
    UpdateIntegratedApproach,
    FlyGlideSlopeBeforeLaws,
    FlyGlidePathBeforeLaws,
    UpdateControlLaws,
    UpdateThrustLimits,
    UpdateSpeedEnvelope,
    UpdateAutopilotModes,
    SendAutopilotAileron,
    ApplyThrottlePositions,
    UpdateThrottles,
    UpdateFlaps,
    UpdateEngineModel,
    PublishStabiliserTrim,

    // Systems
    UpdateBrakeTemperatures,
    UpdateFuelSystem,
    UpdatePressurisation,
    UpdateWipers,
    UpdateViewPosition,
    ResetLawsWhileSlewing,
    RearmCallouts,
    UpdateAudioReceivers,
    UpdateAutomaticSpeedbrake,

    // What the crew sees and hears
    UpdateFlightDirectorModes,
    SmoothFlightDirector,
    UpdateMachChangeover,
    SmoothDisplayValues,
    UpdateTcpPowerUp,
    UpdateSystemSounds,
    UpdateFlightDeckSounds,
    UpdateViewVolumes,
    ReleaseUnpoweredParkingBrake,
};

bool fbw_key_handler_installed = false;
bool flight_prepared = false;
[[maybe_unused]] const bool kept = start_values.Keep(fbw_key_handler_installed, flight_prepared);

void HandleKeyEvent(KeyEvent event, int) {
  edge.Enter("key event", [event] { OnFlightControlKeyEvent(event); });
}

void PrepareFlight() {
  SendKeyEvent(KeyEvent::DialSpeed, 200);
  SendKeyEvent(KeyEvent::DialAltitude, 10000);
  LoadTcpFrequencies();
  SendKeyEvent(KeyEvent::HeldSwitch, 1);
  TakeFlapLeverFromHost();
  TakeThrustLeversFromHost();
  MuteAudioReceivers();
}

// A panel that is reloaded in flight connects again: it gets its variables back, and the flight goes on undisturbed.
void Connect() {
  if (!fbw_key_handler_installed) host->key_events->AddHandler(HandleKeyEvent);
  fbw_key_handler_installed = true;
  RegisterServerVariables();
  WriteNamed(kThrottle1, 50);
  WriteNamed(kThrottle2, 50);
  WriteNamed(kWeatherRadarCaptainMode, static_cast<int>(tcp_settings.wxr_mode));
  if (!flight_prepared) PrepareFlight();
  flight_prepared = true;
}

void Disconnect() {
  if (!fbw_key_handler_installed) return;
  host->key_events->RemoveHandler(HandleKeyEvent);
  fbw_key_handler_installed = false;
  RemoveServerVariables();
}

void UpdateFlightControlServer(Gauge&, Service service) {
  if (service == Service::ConnectToWindow) Connect();
  if (service == Service::Disconnect) Disconnect();
  if (service == Service::PreUpdate) {
    const AircraftReadings::Frame frame;
    for (const auto block : kFrame) block();
  }
}

// The gauge's face: the control laws' working values, to two places.
struct DiagnosticLine {
  const char* label;
  double (*value)();
};
constexpr DiagnosticLine kDiagnosticLines[] = {
    {"delta q: ", [] { return pitch_channel.pitch_err; }},
    {"delta q int: ", [] { return pitch_channel.pitch_integ; }},
    {"beta: ", ReadSideslipAngle},
    {"p_cmd: ", [] { return 0.0; }},
    {"yaxis_fbw: ", [] { return 0.0; }},
    {"yaxis_proc: ", [] { return roll_channel.roll_cmd; }},
};

// A line is written again only when its value has changed, to the bit: -0 and 0 are written differently.
auto ShowDiagnosticLine(const DiagnosticLine& line) {
  return [&line, shown_bits = std::optional<std::uint64_t>()](Element& shown) mutable {
    const double value = line.value();
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits == shown_bits) return;
    shown_bits = bits;
    shown.text = line.label + FixedPoint(value, 2, 3);
  };
}

}  // namespace

Gauge FbwServerGauge() {
  Gauge gauge;
  gauge.name = "FBW_SERVER";
  gauge.size = {330, 300};
  gauge.on_service = UpdateFlightControlServer;
  for (const DiagnosticLine& line : kDiagnosticLines) {
    const double y = 50.0 * gauge.elements.size();
    Element& element = gauge.elements.emplace_back();
    element.kind = Element::Kind::String;
    element.box = {5, y, 320, 40};
    element.font = "Arial";
    element.font_size = 24;
    element.color = {250, 250, 250};
    element.update = ShowDiagnosticLine(line);
  }
  return gauge;
}

}  // namespace k40::fbw
