/*
 * Measures the time that modules spend in calls to the host, by putting a metering wrapper round
 * each service. MeteredServices builds the wrappers, Install points the Host at them and Remove
 * points it back at the plain services. Each wrapped call holds a Metered, which enters the shared
 * HostCallMeter and leaves it again, between the BeginTick and EndTick that bound a tick.
 */
#include "host/services/metered_services.h"

#include <chrono>
#include <string>
#include <string_view>

#include "platform/aircraft.h"
#include "platform/radar_source.h"
#include "platform/terrain.h"
#include "platform/variables.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace k40::sim {

// The unit depends on the processor, so readings mean something only against one another.
std::uint64_t HostCallMeter::Cycles() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();  // some nanoseconds, where a clock read may cost far more under an emulated system
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

void HostCallMeter::BeginTick() {
  active_ = true;
  depth_ = calls_ = 0;
  inside_ = 0;
  // Read last, so that the resetting above is not counted in the tick.
  tick_start_ = Cycles();
}

void HostCallMeter::EndTick() {
  // Read before anything else, for the same reason.
  tick_cycles_ = Cycles() - tick_start_;
  active_ = false;
}

namespace {

// The destructor pairs each Enter with a Leave, even when the inner call throws.
class Metered {
 public:
  explicit Metered(HostCallMeter& meter) : meter_(meter) { meter_.Enter(); }
  ~Metered() { meter_.Leave(); }
  // A copy would call Leave a second time for a single Enter.
  Metered(const Metered&) = delete;
  Metered& operator=(const Metered&) = delete;

 private:
  HostCallMeter& meter_;
};

// The inner result is complete before `call` is destroyed, so building a returned string counts as
// the host's time too.
class MeteredAircraft final : public Aircraft {
 public:
  MeteredAircraft(Aircraft& inner, HostCallMeter& meter) : inner_(inner), meter_(meter) {}
  double Read(Token token) override {
    const Metered call(meter_);
    return inner_.Read(token);
  }
  double Evaluate(std::string_view expression) override {
    const Metered call(meter_);
    return inner_.Evaluate(expression);
  }
  std::string EvaluateText(std::string_view expression) override {
    const Metered call(meter_);
    return inner_.EvaluateText(expression);
  }

 private:
  Aircraft& inner_;
  HostCallMeter& meter_;
};

class MeteredVariables final : public NamedVariables {
 public:
  MeteredVariables(NamedVariables& inner, HostCallMeter& meter) : inner_(inner), meter_(meter) {}
  void Register(std::string_view name) override {
    const Metered call(meter_);
    inner_.Register(name);
  }
  void Unregister(std::string_view name) override {
    const Metered call(meter_);
    inner_.Unregister(name);
  }
  double Get(std::string_view name) override {
    const Metered call(meter_);
    return inner_.Get(name);
  }
  void Set(std::string_view name, double value) override {
    const Metered call(meter_);
    inner_.Set(name, value);
  }
  VariableId Check(std::string_view name) override {
    const Metered call(meter_);
    return inner_.Check(name);
  }
  bool Read(VariableId id, double& value) override {
    const Metered call(meter_);
    return inner_.Read(id, value);
  }
  bool Write(VariableId id, double value) override {
    const Metered call(meter_);
    return inner_.Write(id, value);
  }
  void Publish(std::string_view name, const void* address) override {
    const Metered call(meter_);
    inner_.Publish(name, address);
  }
  // Only the lookup is metered; what a module later reads through the pointer does not pass
  // through here.
  const void* Find(std::string_view name) override {
    const Metered call(meter_);
    return inner_.Find(name);
  }

 private:
  NamedVariables& inner_;
  HostCallMeter& meter_;
};

class MeteredTerrain final : public Terrain {
 public:
  MeteredTerrain(Terrain& inner, HostCallMeter& meter) : inner_(inner), meter_(meter) {}
  double ElevationMetres(double latitude, double longitude) override {
    const Metered call(meter_);
    return inner_.ElevationMetres(latitude, longitude);
  }

 private:
  Terrain& inner_;
  HostCallMeter& meter_;
};

// The picture is handed to the modules from within the request; their time with it is their own.
class MeteredRadar final : public RadarSource {
 public:
  // Deliver is static and has no object to ask, so the meter and the receiver are static too. They
  // are shared by all instances, which leaves room for one MeteredRadar at a time.
  MeteredRadar(RadarSource& inner, HostCallMeter& meter) : inner_(inner) { meter_ = &meter; }
  void Request(int magnetic_heading, int range_metres, float tilt, Delivery deliver) override {
    const Metered call(*meter_);
    // Stored before the request, since the picture may arrive before Request returns.
    deliver_ = deliver;
    inner_.Request(magnetic_heading, range_metres, tilt, &Deliver);
  }

 private:
  static void Deliver(int n, std::span<const std::uint8_t> intensities) {
    // If a request takes 100 cycles and the receiver 30 of them, 70 are the host's. The pause
    // falls within the Enter and Leave of Request, which is why delivery has to happen inside it.
    meter_->Pause();
    deliver_(n, intensities);
    meter_->Resume();
  }

  RadarSource& inner_;
  static inline HostCallMeter* meter_ = nullptr;
  static inline Delivery deliver_ = nullptr;
};

}  // namespace

// A pointer stays null where the Host had no such service.
struct MeteredServices::Wrappers {
  std::unique_ptr<MeteredAircraft> aircraft;
  std::unique_ptr<MeteredVariables> variables;
  std::unique_ptr<MeteredTerrain> terrain;
  std::unique_ptr<MeteredRadar> weather_radar;
};

// The plain services are noted here for Remove, and the wrappers are bound to the same ones; a
// service replaced in the Host afterwards is not followed.
MeteredServices::MeteredServices(Host& host, HostCallMeter& meter)
    : host_(host), plain_(host), wrappers_(std::make_unique<Wrappers>()) {
  if (host.aircraft) wrappers_->aircraft = std::make_unique<MeteredAircraft>(*host.aircraft, meter);
  if (host.variables) wrappers_->variables = std::make_unique<MeteredVariables>(*host.variables, meter);
  if (host.terrain) wrappers_->terrain = std::make_unique<MeteredTerrain>(*host.terrain, meter);
  if (host.weather_radar) wrappers_->weather_radar = std::make_unique<MeteredRadar>(*host.weather_radar, meter);
}

// Services without a wrapper are left alone. Calling this twice does no harm, as it assigns the
// same pointers again.
void MeteredServices::Install() {
  if (wrappers_->aircraft) host_.aircraft = wrappers_->aircraft.get();
  if (wrappers_->variables) host_.variables = wrappers_->variables.get();
  if (wrappers_->terrain) host_.terrain = wrappers_->terrain.get();
  if (wrappers_->weather_radar) host_.weather_radar = wrappers_->weather_radar.get();
}

// Must follow Install before this object is destroyed: the destructor does not do it, and the Host
// would be left pointing at wrappers that are gone.
void MeteredServices::Remove() {
  host_.aircraft = plain_.aircraft;
  host_.variables = plain_.variables;
  host_.terrain = plain_.terrain;
  host_.weather_radar = plain_.weather_radar;
}

// Defaulted here, where Wrappers is a complete type, as deleting it through the unique_ptr
// requires.
MeteredServices::~MeteredServices() = default;

}  // namespace k40::sim
