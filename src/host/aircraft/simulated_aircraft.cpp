/*
 * Parks, moves and advances the user's aircraft and answers what is asked about it, all on one
 * shared state behind one recursive lock. Changes from outside and the passing of time both end in
 * Sense, which brings air data and reception into line with the new motion. Park and Tick then run
 * the cockpit model, whereas Change leaves that to the next Tick. Calculator texts are parsed
 * once, cached, and answered from the named variables or the state.
 */
#include "host/aircraft/simulated_aircraft.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft/airframe.h"
#include "host/aircraft/cockpit_model.h"
#include "host/aircraft/engines.h"
#include "host/aircraft/motion.h"
#include "host/aircraft/readings.h"
#include "host/aircraft/receivers.h"
#include "host/usage_error.h"
#include "host/world/air_traffic.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr std::size_t kExpressionsKept = 1000;
constexpr double kLineUpFt = 200;  // beyond the threshold
constexpr double kStartFuelPerMainLb = 20'000;
// Adds up to 80,000 lb.
constexpr std::array<double, 5> kStartPayloadLb = {4'750, 34'580, 21'000, 17'000, 2'670};

// Without a runway after the slash, the airport's first one serves. The result refers into the
// scenery.
const Runway& FindRunway(const Scenery& scenery, std::string_view place) {
  const auto fields = Split(place, '/');
  const Airport* airport = scenery.FindAirport(fields[0]);
  if (!airport || airport->runways.empty()) {
    throw UsageError("--at: the navigation data has no airport \"" + std::string(fields[0]) + "\" with a runway");
  }
  const Runway* runway = fields.size() > 1 ? airport->FindRunway(fields[1]) : &airport->runways.front();
  if (!runway) {
    std::string names;
    for (const Runway& each : airport->runways) names += (names.empty() ? "" : ", ") + each.name;
    throw UsageError("--at: " + airport->ident + " has no runway \"" + std::string(fields[1]) + "\", only " + names);
  }
  return *runway;
}

}  // namespace

// An unknown place throws before the state is touched. After that the whole state is replaced, so
// clock, weather, radios and traffic return to their defaults too.
void SimulatedAircraft::Park(int variant, EngineFamily engines, std::string_view place, bool running) {
  const std::scoped_lock lock(lock_);
  const Runway& runway = FindRunway(scenery_, place);
  state_ = {.variant = variant, .engine_family = engines};
  state_.motion.position = Travel(runway.threshold, runway.true_course, kLineUpFt / kFeetPerNm);
  state_.motion.heading = runway.true_course;
  state_.loading.empty_lb = AirframeOf(state_).empty_lb;
  state_.loading.stations_lb = kStartPayloadLb;
  state_.switches.battery = running;
  Sense();
  for (const Side side : kSides) {
    // 20,000 lb at 6.7 lb a gallon is about 2,985 gallons a side; the centre tank stays empty.
    state_.loading.main_gal[side] = kStartFuelPerMainLb / kFuelPoundsPerGallon;
    SettleEngine(state_, side, running);
  }
  RunCockpitModel(state_, variables_);
}

void SimulatedAircraft::Reposition(const InitialPosition& position) {
  const double sum = position.latitude + position.longitude + position.altitude_ft + position.heading;
  // One NaN or infinity spoils the whole sum, and opposite infinities add up to NaN, so a single
  // test drops the request.
  if (!std::isfinite(sum + position.pitch + position.bank)) return;
  Change([&](AircraftState& state, Scenery&) {
    // Pitch and bank arrive with the opposite signs: -3 becomes 3 degrees nose up. Speeds and turn
    // rates not named here fall back to 0, so the airspeed is set afterwards.
    state.motion = {.position = {std::clamp(position.latitude, -90.0, 90.0), Wrap180(position.longitude)},
                    .altitude_ft = std::clamp(position.altitude_ft, -1500.0, 60'000.0),
                    .heading = Wrap360(position.heading),
                    .pitch = -position.pitch,
                    .bank = -position.bank,
                    .on_ground = position.on_ground,
                    .needs_trim = true,
                    .frozen = state.motion.frozen};
    SetIndicatedAirspeed(state, position.airspeed_kt);
  });
}

void SimulatedAircraft::Tick(int ticks) {
  const std::scoped_lock lock(lock_);
  Clock& clock = state_.clock;
  if (!clock.paused) {
    // Ticks come eighteen times a real second, so that one covers the rate's eighteenth of a simulated second; a
    // frame of a host that draws fewer frames covers the ticks it missed as well. The aircraft and its world move in
    // steps of an eighteenth of a second at most, as steadily at 16x as at real time.
    const double seconds = clock.rate * ticks / kTicksPerSecond;
    clock.ticks += ticks;
    clock.elapsed_seconds += seconds;
    clock.utc_seconds += seconds;
    // At 16x one tick is 16 steps of an eighteenth; at 0.25x it is one step of a quarter of that.
    // The minimum of 1 keeps the division valid for 0 ticks.
    const int steps = std::max(1, static_cast<int>(std::ceil(clock.rate * ticks)));
    for (int step = 0; step < steps; ++step) {
      StepTraffic(state_, seconds / steps);
      StepActuators(state_, seconds / steps);
      StepEngines(state_, seconds / steps);
      StepMotion(state_, seconds / steps);
    }
  }
  // Outside the pause test, so that switches and radios still respond while time stands still.
  Sense();
  RunCockpitModel(state_, variables_);
}

void SimulatedAircraft::Change(const std::function<void(AircraftState&, Scenery&)>& change) {
  const std::scoped_lock lock(lock_);
  change(state_, scenery_);
  Sense();
}

// The caller holds the lock. Air data come first because a beacon's needle is worked out with
// their magnetic variation.
void SimulatedAircraft::Sense() {
  UpdateAirData(state_, scenery_);
  UpdateReceivers(state_, scenery_);
}

double SimulatedAircraft::Read(Token token) {
  const std::scoped_lock lock(lock_);
  return TokenValue(state_, token);
}

// Text without its brackets leaves name and unit empty; without a comma, only the unit is empty.
SimulatedAircraft::Expression::Expression(std::string_view text) {
  text = Trim(text);
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return;
  text = text.substr(1, text.size() - 2);
  const std::size_t comma = text.find(',');
  name = ToUpper(Trim(text.substr(0, comma)));
  if (comma != text.npos) unit = ToUpper(Trim(text.substr(comma + 1)));
}

// The reference holds until the cache is next cleared, so callers use it under the same lock.
const SimulatedAircraft::Expression& SimulatedAircraft::Parsed(std::string_view text) {
  const auto found = expressions_.find(text);
  if (found != expressions_.end()) return found->second;
  if (expressions_.size() == kExpressionsKept) expressions_.clear();  // texts made up as they go
  return expressions_.try_emplace(std::string(text), text).first->second;
}

double SimulatedAircraft::Evaluate(std::string_view expression) {
  const std::scoped_lock lock(lock_);
  const Expression& read = Parsed(expression);
  if (read.name.starts_with("L:")) return variables_.Get(std::string_view(read.name).substr(2));
  return VariableValue(state_, read.name, read.unit);
}

std::string SimulatedAircraft::EvaluateText(std::string_view expression) {
  const std::scoped_lock lock(lock_);
  return VariableText(state_, Parsed(expression).name);
}

}  // namespace k40::sim
