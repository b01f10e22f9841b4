#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "host/aircraft/state.h"
#include "host/world/scenery.h"
#include "platform/aircraft.h"
#include "platform/connection.h"
#include "platform/variables.h"

namespace k40::sim {

// The user's aircraft in its world, behind a lock: render threads read it and send it events too.
class SimulatedAircraft final : public Aircraft {
 public:
  SimulatedAircraft(const std::string& root, NamedVariables& variables) : scenery_(root), variables_(variables) {}

  // Parks it, loaded and fuelled, on the runway that `place` names as "ICAO" or "ICAO/RUNWAY".
  void Park(int variant, EngineFamily engines, std::string_view place, bool running);
  void Reposition(const InitialPosition& position);
  // One frame of the host, covering `ticks` of its eighteenths of a real second.
  void Tick(int ticks = 1);

  // Runs `use(state)` under the lock, which must not lead into a module.
  auto With(const auto& use) {
    const std::scoped_lock lock(lock_);
    return use(state_);
  }
  // The same for a change after which air data and receivers must be brought up to date.
  void Change(const std::function<void(AircraftState&, Scenery&)>& change);
  AircraftState Snapshot() {
    return With([](const AircraftState& state) { return state; });
  }
  const Scenery& scenery() const { return scenery_; }

  double Read(Token token) override;
  double Evaluate(std::string_view expression) override;
  std::string EvaluateText(std::string_view expression) override;

 private:
  // A calculator expression such as "(A:NAV IDENT:1, string)": its name and unit in capitals, without brackets and
  // blanks.
  struct Expression {
    explicit Expression(std::string_view text);
    std::string name;
    std::string unit;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  void Sense();
  // The modules evaluate the same few dozen texts every tick, so each is read once; under the lock.
  const Expression& Parsed(std::string_view text);

  std::recursive_mutex lock_;
  AircraftState state_;
  Scenery scenery_;
  NamedVariables& variables_;
  std::unordered_map<std::string, Expression, TextHash, std::equal_to<>> expressions_;
};

}  // namespace k40::sim
