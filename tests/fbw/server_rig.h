// The second module on a test bench: a host whose readings stand still until a test sets them, and which records what
// the module sends. It suits exact checks of one block; the FlightDeck fixture flies the whole aircraft.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fbw/host_link.h"
#include "fbw/inputs/dispatch.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "host_frames.h"
#include "platform/key_events.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::fbw {

class BenchHost final : public Aircraft, public NamedVariables, public KeyEvents, public Connections {
 public:
  std::map<Token, double> tokens;
  std::map<std::string, double, std::less<>> expressions;
  std::map<std::string, double> variables;  // by lower-case name
  std::vector<std::pair<KeyEvent, int>> keys;
  std::vector<std::pair<FbwClientEventId, int>> sent;
  std::vector<std::string> tips;
  int key_handlers = 0;

  double Read(Token token) override { return tokens[token]; }
  double Evaluate(std::string_view expression) override { return expressions[std::string(expression)]; }
  std::string EvaluateText(std::string_view) override { return {}; }

  void Register(std::string_view name) override { variables.try_emplace(ToLower(name)); }
  // As the stand-in does, the name's number is given up with it, and the name gets another when it is used again.
  void Unregister(std::string_view name) override {
    const std::string lower = ToLower(name);
    variables.erase(lower);
    if (auto known = Numbered(lower); known != numbered_.end()) known->given_up = true;
  }
  double Get(std::string_view name) override { return variables[ToLower(name)]; }
  void Set(std::string_view name, double value) override { variables[ToLower(name)] = value; }
  VariableId Check(std::string_view name) override {
    const std::string lower = ToLower(name);
    auto known = Numbered(lower);
    if (known == numbered_.end()) known = numbered_.insert(numbered_.end(), {.name = lower});
    return {.host = serial_, .index = static_cast<std::uint32_t>(known - numbered_.begin())};
  }
  bool Read(VariableId id, double& value) override {
    if (!IsLive(id)) return false;
    value = variables[numbered_[id.index].name];
    return true;
  }
  bool Write(VariableId id, double value) override {
    if (!IsLive(id)) return false;
    variables[numbered_[id.index].name] = value;
    return true;
  }
  void Publish(std::string_view, const void*) override {}
  const void* Find(std::string_view) override { return nullptr; }

  void Send(KeyEvent event, int value) override { keys.emplace_back(event, value); }
  void AddHandler(Handler) override { ++key_handlers; }
  void RemoveHandler(Handler) override { --key_handlers; }

  std::unique_ptr<Connection> Open(std::string_view, Dispatch) override { return std::make_unique<Line>(*this); }

 private:
  struct Line final : Connection {
    explicit Line(BenchHost& owner) : bench(owner) {}
    void Subscribe(int, std::string_view) override {}
    void RequestState(int, std::string_view) override {}
    void MapEvent(int, std::string_view) override {}
    void Listen(int, std::uint32_t, bool) override {}
    void Transmit(int id, int data, std::uint32_t) override { bench.sent.emplace_back(FbwClientEventId{id}, data); }
    void SetQuantity(std::string_view name, double value) override {
      bench.expressions["(A:" + std::string(name) + ", Gallons)"] = value;
    }
    void SetPosition(const InitialPosition&) override {}
    void SetClientData(std::string_view, int, std::uint8_t) override {}
    void SaveFlight(std::string_view, std::string_view, std::string_view) override {}
    void ShowTip(std::string_view text, double) override { bench.tips.emplace_back(text); }

    BenchHost& bench;
  };

  struct Number {
    std::string name;  // lower case
    bool given_up = false;
  };
  std::vector<Number>::iterator Numbered(std::string_view lower) {
    return std::ranges::find_if(numbered_, [&](const Number& n) { return !n.given_up && n.name == lower; });
  }
  bool IsLive(VariableId id) const {
    return id.host == serial_ && id.index < numbered_.size() && !numbered_[id.index].given_up;
  }

  const std::uint32_t serial_ = NumberAHost();
  std::vector<Number> numbered_;  // by number
};

// Starts parked at sea level, in real time, with all hydraulics up.
class ServerRig : public testing::Test {
 protected:
  using Sent = decltype(BenchHost::sent);
  using Keys = decltype(BenchHost::keys);

  ServerRig() {
    services.aircraft = &bench;
    services.variables = &bench;
    services.key_events = &bench;
    services.connections = &bench;
    host = &services;
    OpenHostLink(DispatchFlightControlEvents);
    host_state.frame_rate = 18;
    host_state.frame_sim_speed = 1;
    Set(Token::TimeScale, 256);
    Set(Token::LoadFactorScaled, 624);
    SetHeight(kOnWheelsFt);
    SetHydraulics(5000, 5000, 5000);
  }
  ~ServerRig() override { CloseHostLink(); }

  static constexpr double kOnWheelsFt = 13.5;

  void Set(Token token, double value) { bench.tokens[token] = value; }
  void SetAirspeed(double knots) { bench.expressions["(A:AIRSPEED INDICATED, knots)"] = knots; }
  void SetAltitude(double feet) { bench.expressions["(A:INDICATED ALTITUDE, feet)"] = feet; }
  void SetHeight(double feet) {
    Set(Token::HeightOverGround, feet / kFeetPerMetre);
    Set(Token::WheelsOnGround, feet <= kOnWheelsFt);
  }
  void Fly(double knots, double feet) {
    SetAirspeed(knots);
    SetAltitude(feet);
    SetHeight(feet);
  }
  void SetLevers(double position) {
    Set(Token::Lever1, position);
    Set(Token::Lever2, position);
  }
  static void SetHydraulics(double left, double centre, double right) {
    WriteNamed("zx_hyd_press_l", left);
    WriteNamed("zx_hyd_press_c", centre);
    WriteNamed("zx_hyd_press_r", right);
  }

  // An input of the pilot's hardware, or a system event.
  static void Input(FbwClientEventId event, int data = 0) {
    SimMessage message;
    message.id = static_cast<int>(event);
    message.data = data;
    DispatchFlightControlEvents(message);
  }

  // A frame a step, of a host that keeps up at this rate of time.
  static void RunSteps(void (*block)(), int steps, double rate = 1) {
    for (int i = 0; i < steps; ++i) {
      PassFrame(rate);
      block();
    }
  }
  static void RunSeconds(void (*block)(), int seconds) { RunSteps(block, seconds * kStepsPerCycle); }
  // Once, at that step of the cycle: the frames before it pass without the block.
  static void RunAtStep(void (*block)(), int step) {
    PassFramesTo(step);
    block();
  }

  // What the module has sent since the last call.
  Sent TakeSent() { return std::exchange(bench.sent, {}); }
  Keys TakeKeys() { return std::exchange(bench.keys, {}); }

  std::optional<int> LastSent(FbwClientEventId event) const {
    const auto last = std::find_if(bench.sent.rbegin(), bench.sent.rend(), [&](auto& s) { return s.first == event; });
    return last == bench.sent.rend() ? std::nullopt : std::optional(last->second);
  }

  BenchHost bench;
  Host services;
};

}  // namespace k40::fbw
