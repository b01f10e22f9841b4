#include "host/simulator.h"

#include <chrono>

#include "host/aircraft/airframe.h"
#include "host/aircraft/installed_panel.h"
#include "host/cockpit/gauges.h"
#include "host/services/operating_system.h"
#include "host/usage_error.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr int kStartUpSeconds = 11;  // by then the battery switch has taken the aircraft's position
constexpr int kVirtualCockpitView = 2;

UsageError UnknownFrameRate(std::string_view text) {
  return UsageError("a host draws 18, 9, 6, 3, 2 or 1 frames a second, not \"" + std::string(text) + "\"");
}

std::string FlightFile(const Options& options) {
  return "Flights\\" + (!options.flight.empty() ? options.flight : options.cold ? "Cold.flt" : "Ready.flt");
}

}  // namespace

Simulator::Simulator(const Options& options)
    : aircraft(options.root, variables),
      events(aircraft, panel, FlightFile(options)),
      system(
          {.root = options.root,
           .user_data = options.root + "/AppData",
           .real_time = options.real_time,
           .ticked_threads = options.ticked_threads,
           .simulated_clock = [this] { return aircraft.With([](auto& state) { return state.clock.utc_seconds; }); }}),
      sound([this] { return aircraft.Read(Token::SimSeconds); }, options.speaker),
      gps_plan(options.root),
      services{.aircraft = &aircraft,
               .variables = &variables,
               .key_events = &events,
               .connections = &events,
               .windows = &panel,
               .system = &system,
               .keyboard = &keyboard,
               .pictures = &pictures,
               .downloads = &downloads,
               .shared_memory = options.remote_viewers ? static_cast<SharedMemory*>(&shared_memory) : &no_shared_memory,
               .sound = &sound,
               .terrain = &relief,
               .weather_radar = &storms,
               .traffic = &traffic} {
  SetFramesPerSecond(options.frames_per_second);
  root_ = options.root;
  services.gps_plan = &gps_plan;
  services.runways_in_use = &traffic_runways;
  if (options.meter_host_calls) metered_services_ = std::make_unique<MeteredServices>(services, host_calls_);
  aircraft.Park(options.variant, options.engines, options.at, !options.cold);
  events.AnnounceState("Sound", 1);
  events.AnnounceState("Pause", 0);
  events.AnnounceState("View", kVirtualCockpitView);
}

Simulator::~Simulator() { Unload(); }

void Simulator::Load(std::vector<Module> modules) {
  Unload();
  modules_ = std::move(modules);
  std::vector<Gauge> gauges = {OutsideGauge(*this), LeversGauge(*this), SwitchesGauge(*this)};
  for (const Module& module : modules_) {
    for (Import* import = module.imports; import->id != 0; ++import) {
      if (import->id == kHostImportId) import->host = &services;
    }
    module.linkage->init();
    for (Gauge& gauge : module.linkage->gauges()) gauges.push_back(std::move(gauge));
  }
  events.Deliver();
  const std::string title = aircraft.With([](const AircraftState& state) { return TitleOf(state); });
  panel.Install(gauges, EqualsIgnoringCase(InstalledPanel(root_, title), "hires") ? Textures::HighResolution
                                                                                  : Textures::Standard);
  events.Announce("Sim", {.data = 1});
  events.Announce("SimStart");
  events.Deliver();
}

void Simulator::Unload() {
  events.Announce("SimStop");
  events.Deliver();
  panel.Remove();
  for (const Module& module : modules_) module.linkage->deinit();
  modules_.clear();
}

void Simulator::RunStartUp() {
  for (int tick = 0; tick < kStartUpSeconds * kTicksPerSecond; tick += ticks_per_frame_) Tick();
}

// A host hands the modules the pilot's inputs since its last frame as it takes them, before it flies the next: the
// keys, and the control events that a module takes before the aircraft. What a module sends from its handlers applies
// from that frame. The few inputs need no hold: each handler takes its module's lock.
void Simulator::Tick() {
  events.DeliverPilotInputs();
  aircraft.Tick(ticks_per_frame_);
  const auto [weather, clock] = aircraft.With([](const auto& state) { return std::pair(state.weather, state.clock); });
  weather_add_on.Tick(weather, clock.utc_seconds, system.WallClock());
  AnnounceFrame();
  // The thread's processor time is read outside the tick's own: under an emulated system each reading is a request to
  // another process, and costs more than a quiet tick.
  const double thread_start = metered_services_ ? ThreadCpuSeconds() : 0;
  const auto start = std::chrono::steady_clock::now();
  const bool metered = metered_services_ && meter_next_tick_;
  if (metered) host_calls_.BeginTick();
  ServeModules(metered);
  if (metered) host_calls_.EndTick();
  modules_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (metered_services_) modules_thread_seconds_ = ThreadCpuSeconds() - thread_start;
  last_tick_metered_ = metered;
  system.StepRenderPasses();
}

// Each module holds its state for the whole of it, so that the tick waits for the module's render threads once at
// most, and not at each of the some fifty calls that it makes into it.
void Simulator::ServeModules() { ServeModules(false); }

// The metered services are put in and taken out while every module's state lock is held, so that no render pass
// reads the services as they change.
void Simulator::ServeModules(bool metered) {
  HoldModules(modules_, [this, metered] {
    if (metered) metered_services_->Install();
    events.Deliver();
    panel.Serve(Service::PreUpdate);
    events.Deliver();
    panel.Serve(Service::PreDraw);
    if (metered) metered_services_->Remove();
  });
}

void Simulator::HoldModules(std::span<const Module> modules, const std::function<void()>& work) {
  if (modules.empty()) return work();
  std::function<void()> rest = [&] { HoldModules(modules.subspan(1), work); };
  if (!modules.front().linkage->hold) return rest();
  modules.front().linkage->hold([](void* context) { (*static_cast<std::function<void()>*>(context))(); }, &rest);
}

int ReadFrameRate(std::string_view text) {
  for (const int frames : kHostFrameRates) {
    if (text == std::to_string(frames)) return frames;
  }
  throw UnknownFrameRate(text);
}

void Simulator::SetFramesPerSecond(int frames) {
  if (std::ranges::find(kHostFrameRates, frames) == std::end(kHostFrameRates))
    throw UnknownFrameRate(std::to_string(frames));
  ticks_per_frame_ = kTicksPerSecond / frames;
}

void Simulator::SetPaused(bool paused) {
  aircraft.With([paused](AircraftState& state) { state.clock.paused = paused; });
}

void Simulator::AnnounceFrame() {
  const Clock clock = aircraft.With([](const AircraftState& state) { return state.clock; });
  events.AnnounceState("Pause", clock.paused);
  events.Announce(clock.paused ? "PauseFrame" : "Frame",
                  {.kind = SimMessage::Kind::Frame,
                   .frame_rate = static_cast<float>(kTicksPerSecond / ticks_per_frame_),
                   .sim_rate = static_cast<float>(clock.rate)});
}

}  // namespace k40::sim
