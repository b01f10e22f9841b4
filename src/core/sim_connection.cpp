/*
 * Owns the simulator connection and turns its messages into module state and panel state files.
 * OpenSimConnection registers SimDispatch as the handler, subscribes to the events and passes the
 * connection on to the request functions. SimDispatch sorts by kind and id: events go to OnEvent,
 * a saved flight to OnFlightSaved, and the name of the loaded flight into module_state.
 */
#include "core/sim_connection.h"

#include <memory>

#include "common/config.h"
#include "common/edge.h"
#include "common/sim_requests.h"
#include "core/panel_state.h"
#include "core/state.h"
#include "fmc/tick/host_commands.h"
#include "platform/connection.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The module's numbers for what it hears of the simulator.
enum MessageId {
  kSound = 11,
  kPause = 12,
  kFlightSaved = 13,
  kFlightLoaded = 14,
};

std::unique_ptr<Connection> sim_connect;
// The variable is there so that Keep runs while the globals are initialised; its value is not
// read.
[[maybe_unused]] const bool kept = start_values.Keep(sim_connect);

// Takes both kinds of slash. Upper case lets the later comparisons ignore how the file name was
// written.
std::string FlightFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return ToUpper(slash == path.npos ? path : path.substr(slash + 1));
}

// Expects an upper-case name, since the search is case-sensitive: "DAWN.FLT" becomes "DAWN", while
// a name without .FLT comes back unchanged.
std::string FlightName(std::string file_name) {
  constexpr std::string_view kExtension = ".FLT";
  if (const std::size_t at = file_name.find(kExtension); at != file_name.npos) file_name.erase(at, kExtension.size());
  return file_name;
}

void OnFlightSaved(std::string_view path) {
  const std::string file_name = FlightFileName(path);
  // The simulator's own temporary flights get no panel state, nor does a path that ends in a slash
  // and so leaves no name.
  const bool temporary =
      file_name == "PROGRAM GENERATED TEMPORARY SCENARIO.FXML" || file_name == "PROGRAM GENERATED TEMPORARY FLIGHT.FLT";
  const std::string name = FlightName(file_name);
  if (temporary || name.empty() || !config.SavePanelStateonFlightSave) return;
  PanelStateWrite(Side::Capt, PanelSaveMode::Silent, name + "-FLT");
}

void OnEvent(int id, int data) {
  switch (id) {
    case kSound: module_state.sim_sound_on = data == 1; break;
    case kPause: module_state.sim_paused = data != 0; break;
    case kRateIncreaseEvent: OnRateIncrease(); break;
    // Ids other than the three above are taken as the number of a requested change.
    default: ApplyRequestedChange(id); break;
  }
}

void SimDispatch(const SimMessage& message) {
  using Kind = SimMessage::Kind;
  if (message.kind == Kind::Event) {
    OnEvent(message.id, message.data);
  } else if (message.kind == Kind::FileEvent && message.id == kFlightSaved) {
    OnFlightSaved(message.text);
  } else if (message.kind == Kind::SystemState && message.id == kFlightLoaded) {
    // Must match the name built in OnFlightSaved: "dawn.flt" is saved as "DAWN-FLT" and looked up
    // here as "DAWN-FLT.PNL".
    module_state.flight_panel_state_name = FlightName(FlightFileName(message.text)) + "-FLT.PNL";
  }
}

}  // namespace

void OpenSimConnection() {
  sim_connect = host->connections->Open(
      "System Event", [](const SimMessage& message) { edge.Enter("dispatch", [&] { SimDispatch(message); }); });
  // Clears the request target too, so that requests don't go on using an earlier connection.
  if (!sim_connect) return SendRequestsThrough(nullptr);

  sim_connect->Subscribe(kSound, "Sound");
  sim_connect->Subscribe(kPause, "Pause");
  sim_connect->Subscribe(kFlightSaved, "FlightSaved");
  // A request rather than a subscription; the answer arrives in SimDispatch as a SystemState
  // message.
  sim_connect->RequestState(kFlightLoaded, "FlightLoaded");
  SendRequestsThrough(sim_connect.get());
}

void CloseSimConnection() {
  // The request side holds a plain pointer to the connection, so it must let go before the
  // connection is destroyed.
  SendRequestsThrough(nullptr);
  sim_connect.reset();
}

}  // namespace k40::deck
