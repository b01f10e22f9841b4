// Measures the flight deck as a pilot flies it, for bench/run.sh. Each command runs in a process of its own, since the
// modules' state is global, and prints "measure NAME VALUE" lines.
//
//   k40_flight_bench route NAVDATA_FOLDER FILE.RTE     makes the long route
//   k40_flight_bench ticks ROOT FILE.RTE SECONDS [SHOTS_FOLDER]
//                                                      flies it in cruise, in real time, with every display drawn, and
//                                                      leaves pictures of the display units as they were set up;
//                                                      with K40_TICKS_DUMP=FILE, each tick's time in flown order,
//                                                      with its time inside the simulator's services, their calls
//                                                      and the thread's processor time
//   k40_flight_bench recordings ROOT SECONDS FILE      flies through weather with both maps on the radar, at each
//                                                      range, and writes a digest of every display's recording after
//                                                      each tick, so that two builds' pictures can be compared

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "bench/flight/long_route.h"
#include "host/measurement.h"
#include "host/root_folder.h"
#include "host/script/pilot.h"
#include "host/services/operating_system.h"
#include "host/simulator.h"
#include "platform/recording.h"
#include "support/files.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRouteLegs = 200;
constexpr int kCruiseAltitudeFt = 35000;
constexpr double kCruiseAirspeedKt = 280;
constexpr double kGroundSpeedKt = 480;
constexpr char kPlanName[] = "LONGHAUL";
constexpr Size kDisplayUnitPixels{1128, 848};
constexpr int kEightyMileRange = 7;  // the range knob's position
constexpr int kRangeSteps = 12;
constexpr unsigned kMeteringLotSeed = 1;  // the same draw in every run

// Ticks at the simulator's own rate, as the window does.
class Metronome {
 public:
  void WaitForTick() {
    std::this_thread::sleep_until(due_);
    due_ += std::chrono::microseconds(1'000'000 / kTicksPerSecond);
  }

 private:
  Clock::time_point due_ = Clock::now();
};

// Every display in the cockpit is rasterised after each new picture, as if the window showed them all at once.
void LookAtEveryDisplay(sim::Panel& panel) {
  for (sim::PlacedGauge& gauge : panel.gauges()) {
    sim::DisplaySurface* surface = gauge.surface();
    const std::string_view name = gauge.placement().short_name;
    if (!surface || name.empty()) continue;
    const Size own = surface->PixelSize();
    surface->SetViewSize(name.starts_with("du") ? kDisplayUnitPixels : Size{2 * own.width, 2 * own.height});
  }
}

// Loads the stored route on the CDU and executes it, with the captain's map on terrain and the first officer's on the
// weather radar, both at 80 NM.
void SetUpCruise(sim::Pilot& pilot, const std::vector<RouteFix>& route) {
  pilot.Set("sim.frozen", 1);
  pilot.Set("sim.latitude", route[1].pos.lat);
  pilot.Set("sim.longitude", route[1].pos.lon);
  pilot.Set("sim.altitude", kCruiseAltitudeFt);
  pilot.Set("sim.vertical_speed", 0);
  pilot.Set("sim.airspeed", kCruiseAirspeedKt);
  pilot.Set("sim.gear", 0);
  pilot.Set("sim.parking_brake", 0);
  for (const char* word : {"RTE", kPlanName, "3R", "6R", "EXEC", "LEGS"}) pilot.PressCduKey(Side::Capt, word);
  // Each knob takes a step at a time, and shows where it stopped.
  constexpr const char* kRangeKnobs[] = {"ZX_MCP_L_RANGE_Knob", "ZX_MCP_R_RANGE_Knob"};
  for (int step = 0; step < kRangeSteps; ++step) {
    if (std::ranges::all_of(kRangeKnobs, [&](const char* knob) { return pilot.Get(knob) == kEightyMileRange; }) &&
        step > 0)
      break;
    for (const char* knob : kRangeKnobs) pilot.Set(knob, kEightyMileRange);
    pilot.Wait(1);
  }
  pilot.Click("DSP_CAPT", {187, 206});  // TERR
  pilot.Click("DSP_FO", {263, 206});    // WXR
  // Airports and stations on the captain's map, from the menu on the display.
  for (const Point at : {Point{252, 14}, Point{240, 120}, Point{240, 157}, Point{240, 305}}) pilot.Click("du2", at);
  pilot.Wait(5);
}

// Along the route at a steady ground speed, so that the legs sequence as they would in flight.
class RouteFollower {
 public:
  explicit RouteFollower(const std::vector<RouteFix>& route) : route_(route), position_(route[1].pos) {}

  void Advance(sim::Pilot& pilot) {
    double step_nm = kGroundSpeedKt / 3600 / kTicksPerSecond;
    while (next_ + 1 < route_.size() && DistanceBetweenNm(position_, route_[next_].pos) < step_nm) {
      step_nm -= DistanceBetweenNm(position_, route_[next_].pos);
      position_ = route_[next_++].pos;
    }
    const LatLon to = route_[next_].pos;
    const double share = std::min(1.0, step_nm / std::max(DistanceBetweenNm(position_, to), 1e-9));
    position_ = {position_.lat + (to.lat - position_.lat) * share, position_.lon + (to.lon - position_.lon) * share};
    pilot.Set("sim.latitude", position_.lat);
    pilot.Set("sim.longitude", position_.lon);
  }

 private:
  const std::vector<RouteFix>& route_;
  LatLon position_;
  size_t next_ = 2;
};

std::vector<RouteFix> ReadRoute(const std::string& file) {
  std::vector<RouteFix> route;
  bool in_legs = false;
  // The lines are views into the text, which must outlive the loop.
  const std::string text = ReadFile(file, kMegabyte * 64).value_or("");
  for (const std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (in_legs && words.size() >= 3)
      route.push_back({std::string(words[0]), {LeadingNumber(words[1]), LeadingNumber(words[2])}, ""});
    if (line.starts_with("[FlightPlan]")) in_legs = true;
  }
  return route;
}

double Percentile(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

int MakeRoute(const std::string& navdata_folder, const std::string& file) {
  const std::vector<RouteFix> route = MakeLongRoute(navdata_folder, kRouteLegs);
  if (!SaveFile(file, RouteFileText(route, kCruiseAltitudeFt))) return std::perror(file.c_str()), 1;
  int on_airways = 0;
  for (const RouteFix& fix : route) on_airways += !fix.via.empty();
  sim::ReportMeasure("route_legs", static_cast<double>(route.size() - 1));
  sim::ReportMeasure("route_legs_on_airways", on_airways);
  return 0;
}

int MeasureTicks(const std::string& root, const std::string& route_file, double seconds, const std::string& shots) {
  const sim::ScratchRoot scratch(root);
  const std::string plans = scratch.path() + "/Veltrane/ZXK40/FlightPlans";
  std::filesystem::create_directories(plans);
  std::filesystem::copy_file(route_file, plans + "/" + kPlanName + ".RTE");
  const std::vector<RouteFix> route = ReadRoute(route_file);

  std::vector<sim::Module> modules = sim::LoadModules(scratch.path());
  sim::Simulator simulator({.root = scratch.path(), .real_time = true, .meter_host_calls = true});
  simulator.Load(std::move(modules));
  LookAtEveryDisplay(simulator.panel);
  simulator.RunStartUp();

  sim::Pilot pilot(simulator);
  Metronome metronome;
  pilot.after_tick = [&] { metronome.WaitForTick(); };
  SetUpCruise(pilot, route);
  if (!shots.empty()) {
    for (const char* unit : {"du1", "du2", "du3", "du4", "du5"}) pilot.Shot(unit, shots + "/" + unit + ".png");
  }

  RouteFollower follower(route);
  // The meter costs a tick some tens of instructions a call, so half the ticks, drawn by lot, go unmetered and give
  // the tick's own figures; the other half give the services' share. Both halves sample every slot of the cycles.
  std::mt19937 lot(kMeteringLotSeed);
  std::vector<double> milliseconds;       // of the ticks that are not metered
  std::vector<double> host_milliseconds;  // of each metered tick's, the time inside the simulator's services
  std::vector<double> own_milliseconds;   // and the modules' own, the rest
  std::vector<double> host_calls;
  std::string dumped;  // a line a tick, metered or not, in the order flown
  const auto wall_start = Clock::now();
  const double process_start = sim::CpuSeconds();
  const double thread_start = sim::ThreadCpuSeconds();
  while (Clock::now() - wall_start < std::chrono::duration<double>(seconds)) {
    follower.Advance(pilot);
    simulator.MeterNextTicks(lot() % 2 == 1);
    simulator.Tick();
    const double tick_ms = 1000 * simulator.modules_seconds();
    const double thread_ms = 1000 * simulator.modules_thread_seconds();
    if (simulator.last_tick_metered()) {
      const double host_ms = 1000 * simulator.host_call_seconds();
      host_milliseconds.push_back(host_ms);
      own_milliseconds.push_back(tick_ms - host_ms);
      host_calls.push_back(simulator.host_calls());
      dumped += Format("%.4f %.4f %d %.4f\n", tick_ms, host_ms, simulator.host_calls(), thread_ms);
    } else {
      milliseconds.push_back(tick_ms);
      dumped += Format("%.4f - - %.4f\n", tick_ms, thread_ms);
    }
    metronome.WaitForTick();
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
  const double displays_cpu = (sim::CpuSeconds() - process_start) - (sim::ThreadCpuSeconds() - thread_start);

  if (const char* dump = std::getenv("K40_TICKS_DUMP")) std::ignore = SaveFile(dump, dumped);
  sim::ReportMeasure("ticks", static_cast<double>(milliseconds.size()));
  sim::ReportMeasure("ticks_over_1ms",
                     static_cast<double>(std::ranges::count_if(milliseconds, [](double ms) { return ms > 1; })));
  // NAME_median_ms, NAME_99_ms, NAME_999_ms and NAME_max_ms, or the same without "_ms" for a count
  const auto report = [](std::vector<double> figures, const std::string& name, const std::string& unit) {
    std::ranges::sort(figures);
    sim::ReportMeasure(name + "_median" + unit, Percentile(figures, 0.5));
    sim::ReportMeasure(name + "_99" + unit, Percentile(figures, 0.99));
    sim::ReportMeasure(name + "_999" + unit, Percentile(figures, 0.999));
    sim::ReportMeasure(name + "_max" + unit, figures.back());
  };
  report(milliseconds, "tick", "_ms");
  report(host_milliseconds, "host", "_ms");
  report(own_milliseconds, "own", "_ms");
  report(host_calls, "host_calls", "");
  sim::ReportMeasure("displays_cores", displays_cpu / wall);
  sim::ReportMeasure("peak_megabytes", sim::PeakMemoryMegabytes());
  sim::ReportMeasure("module_faults", simulator.system.fault_count());
  return 0;
}

// On a flat earth, which is near enough for a few tens of miles.
LatLon Ahead(LatLon from, double course_deg, double distance_nm) {
  const double course = course_deg * std::numbers::pi / 180;
  return {from.lat + distance_nm * std::cos(course) / 60,
          from.lon + distance_nm * std::sin(course) / (60 * std::cos(from.lat * std::numbers::pi / 180))};
}

// FNV-1a over each value of a recording, field by field, so that no padding byte counts.
class Digest {
 public:
  template <typename Value>
  void Add(const Value& value) {
    if constexpr (std::is_same_v<Value, Point>) {
      Add(value.x), Add(value.y);
    } else if constexpr (std::is_same_v<Value, Color>) {
      Add(value.r), Add(value.g), Add(value.b), Add(value.a);
    } else if constexpr (std::is_same_v<Value, Range>) {
      Add(value.first), Add(value.count);
    } else {
      static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
      for (size_t at = 0; at < sizeof value; ++at) hash_ = (hash_ ^ bytes[at]) * 1099511628211ULL;
    }
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

std::uint64_t DigestOf(const Recording& recording) {
  Digest digest;
  digest.Add(recording.size.width), digest.Add(recording.size.height);
  for (const Recording::Command& command : recording.commands)
    digest.Add(command.op), digest.Add(command.transform), digest.Add(command.style), digest.Add(command.vertices);
  for (const Vertex& vertex : recording.vertices) digest.Add(vertex.at), digest.Add(vertex.verb);
  for (const Transform& transform : recording.transforms) {
    for (const double value : {transform.xx, transform.yx, transform.xy, transform.yy, transform.x0, transform.y0})
      digest.Add(value);
  }
  for (const Pen& pen : recording.pens) {
    digest.Add(pen.color), digest.Add(pen.width), digest.Add(pen.edge);
    for (const float dash : pen.dashes) digest.Add(dash);
  }
  for (const Brush& brush : recording.brushes)
    digest.Add(brush.color), digest.Add(brush.pattern), digest.Add(brush.second);
  for (const Recording::Text& text : recording.texts) {
    digest.Add(text.characters), digest.Add(text.family), digest.Add(text.at), digest.Add(text.size);
    digest.Add(text.color), digest.Add(text.bold), digest.Add(text.align), digest.Add(text.anchor);
  }
  for (const char character : recording.characters) digest.Add(character);
  digest.Add(recording.pictures.size());
  return digest.hash();
}

// Out of Seattle to the south at 10,000 ft, through a storm placed ahead and on towards the standing ones, with each
// map on the radar and both stepping through the ranges, in turbulence mode for the last third.
int WriteRecordings(const std::string& root, double seconds, const std::string& file) {
  const sim::ScratchRoot scratch(root);
  std::vector<sim::Module> modules = sim::LoadModules(scratch.path());
  sim::Simulator simulator({.root = scratch.path()});
  simulator.Load(std::move(modules));
  simulator.RunStartUp();
  sim::Pilot pilot(simulator);
  constexpr LatLon kStart{47.45, -122.30};
  constexpr double kCourseDeg = 200;
  constexpr double kSpeedKt = 300;
  pilot.Set("sim.frozen", 1);
  pilot.Set("sim.latitude", kStart.lat);
  pilot.Set("sim.longitude", kStart.lon);
  pilot.Set("sim.altitude", 10000);
  pilot.Set("sim.heading", kCourseDeg);
  pilot.Set("sim.airspeed", 250);
  pilot.Set("sim.gear", 0);
  const LatLon storm = Ahead(kStart, kCourseDeg, 8);
  pilot.Set("sim.storm_latitude", storm.lat);
  pilot.Set("sim.storm_longitude", storm.lon);
  pilot.Set("sim.storm_radius", 3);
  pilot.Set("sim.storm_intensity", 255);
  pilot.Click("DSP_CAPT", {98, 206});  // WXR
  pilot.Click("DSP_FO", {263, 206});
  pilot.Wait(2);

  // Knob positions: 10, 20, 40, 80, 160, 320 and 640 NM on the left, the same in another order on the right.
  constexpr int kLeftRanges[] = {4, 5, 6, 7, 8, 9, 10};
  constexpr int kRightRanges[] = {6, 8, 9, 5, 4, 7, 10};
  const int ticks = static_cast<int>(seconds * kTicksPerSecond);
  const int ticks_a_range = std::max(1, ticks / static_cast<int>(std::size(kLeftRanges)));
  std::string text;
  for (int tick = 0; tick < ticks; ++tick) {
    if (tick % ticks_a_range == 0) {
      const size_t step = std::min<size_t>(tick / ticks_a_range, std::size(kLeftRanges) - 1);
      pilot.Set("ZX_MCP_L_RANGE_Knob", kLeftRanges[step]);
      pilot.Set("ZX_MCP_R_RANGE_Knob", kRightRanges[step]);
    }
    if (tick == 2 * ticks / 3) pilot.Set("zx_wxr_capt_mode", 1);
    const LatLon at = Ahead(kStart, kCourseDeg, kSpeedKt * tick / kTicksPerSecond / 3600);
    pilot.Set("sim.latitude", at.lat);
    pilot.Set("sim.longitude", at.lon);
    simulator.Tick();
    text += Format("%d", tick);
    for (sim::PlacedGauge& gauge : simulator.panel.gauges()) {
      sim::DisplaySurface* surface = gauge.surface();
      if (!surface || gauge.placement().short_name.empty()) continue;
      text += Format(" %s:%016llx", std::string(gauge.placement().short_name).c_str(),
                     static_cast<unsigned long long>(DigestOf(surface->Latest())));
    }
    text += "\n";
  }
  if (!SaveFile(file, text)) return std::perror(file.c_str()), 1;
  return simulator.system.fault_count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace k40::bench

int main(int argc, char** argv) {
  using namespace k40::bench;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "route") return MakeRoute(args[1], args[2]);
  if ((args.size() == 4 || args.size() == 5) && args[0] == "ticks")
    return MeasureTicks(args[1], args[2], std::stod(args[3]), args.size() == 5 ? args[4] : "");
  if (args.size() == 4 && args[0] == "recordings") return WriteRecordings(args[1], std::stod(args[2]), args[3]);
  std::fputs(
      "usage: k40_flight_bench route NAVDATA_FOLDER FILE.RTE | ticks ROOT FILE.RTE SECONDS [SHOTS_FOLDER]"
      " | recordings ROOT SECONDS FILE\n",
      stderr);
  return 2;
}
