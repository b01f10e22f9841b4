#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace k40 {

struct SimMessage {
  enum class Kind { Open, Event, FileEvent, SystemState, Frame };

  Kind kind = Kind::Event;
  int id = 0;            // the client's own number for the event or request
  int data = 0;          // Event
  std::string text;      // FileEvent, SystemState
  float frame_rate = 0;  // Frame
  float sim_rate = 0;    // Frame; 1 is real time
  int host_version = 0;  // Open
  int host_build = 0;    // Open
};

// An event travels from its sender's priority down to the aircraft. A lower number is a higher priority.
inline constexpr std::uint32_t kHighestPriority = 1;
inline constexpr std::uint32_t kHighestMaskablePriority = 10'000'000;
inline constexpr std::uint32_t kStandardPriority = 1'900'000'000;

struct InitialPosition {
  double latitude = 0;
  double longitude = 0;
  double altitude_ft = 0;
  double pitch = 0;    // degrees, nose up negative
  double bank = 0;     // degrees, left positive
  double heading = 0;  // degrees true
  bool on_ground = false;
  int airspeed_kt = 0;
};

// A module's line to the simulator; destroying it closes it. Messages arrive on the simulation thread, between gauge
// callbacks, starting with Open.
class Connection {
 public:
  virtual ~Connection() = default;

  // "Sound", "Pause" and "View" report their state at once and then each change. Also "Frame", "PauseFrame", "Sim",
  // "SimStart", "SimStop", "PositionChanged" and "FlightSaved".
  virtual void Subscribe(int id, std::string_view system_event) = 0;
  virtual void RequestState(int id, std::string_view state) = 0;  // "FlightLoaded"

  // Names one of the host's events, such as "GEAR_UP", or a private one, whose name has a dot.
  virtual void MapEvent(int id, std::string_view event) = 0;
  // Hears the event when it is sent at this priority or a higher one. A masking listener swallows it.
  virtual void Listen(int id, std::uint32_t priority, bool masking) = 0;
  virtual void Transmit(int id, int data, std::uint32_t priority) = 0;

  // "FUEL TANK CENTER QUANTITY" and its like in gallons, "PAYLOAD STATION WEIGHT:1" and its like in pounds.
  virtual void SetQuantity(std::string_view name, double value) = 0;
  virtual void SetPosition(const InitialPosition& position) = 0;
  virtual void SetClientData(std::string_view area, int offset, std::uint8_t value) = 0;
  // Answered by "FlightSaved". The title and description are what the host shows of the saved flight.
  virtual void SaveFlight(std::string_view name, std::string_view title, std::string_view description) = 0;
  virtual void ShowTip(std::string_view text, double seconds) = 0;
};

class Connections {
 public:
  using Dispatch = std::function<void(const SimMessage&)>;

  // Null when the simulator takes no clients.
  virtual std::unique_ptr<Connection> Open(std::string_view client_name, Dispatch dispatch) = 0;

 protected:
  ~Connections() = default;
};

}  // namespace k40
