#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/aircraft/simulated_aircraft.h"
#include "platform/connection.h"
#include "platform/gauge.h"
#include "platform/key_events.h"

namespace k40::sim {

// Carries key events and the modules' connections. Any thread may send; the modules hear only in `Deliver`.
class EventBus final : public KeyEvents, public Connections {
 public:
  struct Tip {
    std::string text;
    double until_seconds = 0;  // on the aircraft's elapsed clock
  };

  EventBus(SimulatedAircraft& aircraft, Windows& windows, std::string flight_file);

  // From the pilot's hardware.
  void PilotKey(KeyEvent event, int value);
  void PilotControl(std::string_view name, int data);

  // Tells the subscribers of a system event. The state of "Sound", "Pause" and "View" is kept for later ones.
  void Announce(std::string_view system_event, SimMessage message = {});
  void AnnounceState(std::string_view system_event, int state);
  // Saves the flight as the user or a module asks; a flight with a title is shown as saved for a moment.
  void SaveFlight(std::string_view file, std::string_view title = {}, std::string_view description = {});
  void ShowTip(std::string_view text, double seconds);

  // Hands the modules what is waiting for them. Only on the simulation thread, and outside any gauge callback.
  void Deliver();
  // Hands them the pilot's inputs alone: the key events, and the control events that a module takes before the
  // aircraft.
  void DeliverPilotInputs();

  std::vector<Tip> Tips();

  // For tests: told of each key event that is sent, and of each named event that reaches the aircraft.
  std::function<void(KeyEvent, int value)> on_key_event;
  std::function<void(std::string_view name, int data)> on_control_event;

  void Send(KeyEvent event, int value) override;
  void AddHandler(Handler handler) override;
  void RemoveHandler(Handler handler) override;
  std::unique_ptr<Connection> Open(std::string_view client_name, Dispatch dispatch) override;

 private:
  class Client;

  struct Listener {
    Client* client;
    int id;
    std::string event;
    std::uint32_t priority = 0;
    bool masking = false;
  };

  void Act(KeyEvent event, int value);
  void Route(std::string_view event, int data, std::uint32_t priority);
  void DeliverMessages(bool pilots_only);
  void DeliverKeyEvents();

  SimulatedAircraft& aircraft_;
  Windows& windows_;
  const std::string flight_file_;

  std::recursive_mutex lock_;
  std::vector<Handler> handlers_;
  std::vector<std::pair<KeyEvent, int>> key_queue_;
  std::vector<Listener> listeners_;  // highest priority first
  std::vector<Listener> subscribers_;
  struct Letter {
    Client* client;
    SimMessage message;
    bool from_pilot = false;
  };
  std::vector<Letter> message_queue_;
  std::map<std::string, int, std::less<>> states_;
  std::vector<Tip> tips_;
};

}  // namespace k40::sim
