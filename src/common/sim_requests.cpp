#include "common/sim_requests.h"

#include <algorithm>
#include <memory>

#include "common/config.h"
#include "common/edge.h"
#include "core/panel_state.h"
#include "core/state.h"
#include "platform/connection.h"
#include "platform/key_events.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The module's own numbers for what it sends to itself and asks of the simulator.
enum MessageId {
  kApplyReposition = 8,
  kApplyFuel = 9,
  kSound = 11,
  kPause = 12,
  kFlightSaved = 13,
  kFlightLoaded = 14,
  kApplyPayload = 16,
};

struct PrivateEvent {
  MessageId id;
  std::string_view name;
};
constexpr PrivateEvent kPrivateEvents[] = {
    {kApplyReposition, "My.CTRLSHIFTA"},
    {kApplyFuel, "My.CTRLSHIFTB"},
    {kApplyPayload, "My.CTRLSHIFTC"},
};

constexpr std::string_view kLeftMainTank = "FUEL TANK LEFT MAIN QUANTITY";
constexpr std::string_view kRightMainTank = "FUEL TANK RIGHT MAIN QUANTITY";
constexpr std::string_view kCenterTank = "FUEL TANK CENTER QUANTITY";

constexpr double kLowestDialledRepositionFt = 1000;
constexpr int kSlowestRepositionKt = 170;
constexpr int kFastestRepositionKt = 340;

std::unique_ptr<Connection> sim_connect;

// The simulator takes data only from inside the dispatch, so each request waits here until its event comes back.
FuelRequest fuel_request;
PayloadRequest payload_request{};
RepositionRequest jump_target;
[[maybe_unused]] const bool kept = start_values.Keep(sim_connect, fuel_request, payload_request, jump_target);

void SendToSelf(MessageId id) {
  if (sim_connect) sim_connect->Transmit(id, 0, kHighestPriority);
}

void ApplyFuel() {
  sim_connect->SetQuantity(kLeftMainTank, fuel_request.left_main_gal);
  sim_connect->SetQuantity(kRightMainTank, fuel_request.right_main_gal);
  sim_connect->SetQuantity(kCenterTank, fuel_request.center_gal);
}

void ApplyPayload() {
  for (int i = 0; i < Count(payload_request); ++i) {
    sim_connect->SetQuantity(Format("PAYLOAD STATION WEIGHT:%d", i + 1), payload_request[i]);
  }
}

void ApplyReposition() {
  if (jump_target.reposition_alt_ft > kLowestDialledRepositionFt) {
    SendKeyEvent(KeyEvent::DialAltitude, Truncate(jump_target.reposition_alt_ft));
  }
  if (jump_target.fuel_request_mains_gal > 0) {
    sim_connect->SetQuantity(kRightMainTank, jump_target.fuel_request_mains_gal);
    sim_connect->SetQuantity(kLeftMainTank, jump_target.fuel_request_mains_gal);
  }
  sim_connect->SetQuantity(kCenterTank, jump_target.fuel_request_center_gal);

  const InitialPosition position{
      .latitude = jump_target.position.lat,
      .longitude = jump_target.position.lon,
      .altitude_ft = jump_target.reposition_alt_ft,
      .bank = -1,
      .heading = jump_target.reposition_heading,
      .airspeed_kt = std::clamp(Truncate(jump_target.reposition_speed_kt), kSlowestRepositionKt, kFastestRepositionKt),
  };
  sim_connect->SetPosition(position);
  SendKeyEvent(KeyEvent::AfterJumpA);
  SendKeyEvent(KeyEvent::AfterJumpB);
  sim_connect->SetPosition(position);
}

std::string FlightFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return ToUpper(slash == path.npos ? path : path.substr(slash + 1));
}

std::string FlightName(std::string file_name) {
  constexpr std::string_view kExtension = ".FLT";
  if (const std::size_t at = file_name.find(kExtension); at != file_name.npos) file_name.erase(at, kExtension.size());
  return file_name;
}

void OnFlightSaved(std::string_view path) {
  const std::string file_name = FlightFileName(path);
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
    case kApplyFuel: ApplyFuel(); break;
    case kApplyPayload: ApplyPayload(); break;
    case kApplyReposition: ApplyReposition(); break;
    default: break;
  }
}

void SimDispatch(const SimMessage& message) {
  using Kind = SimMessage::Kind;
  if (message.kind == Kind::Event) {
    OnEvent(message.id, message.data);
  } else if (message.kind == Kind::FileEvent && message.id == kFlightSaved) {
    OnFlightSaved(message.text);
  } else if (message.kind == Kind::SystemState && message.id == kFlightLoaded) {
    module_state.flight_panel_state_name = FlightName(FlightFileName(message.text)) + "-FLT.PNL";
  }
}

}  // namespace

void OpenSimConnection() {
  sim_connect = host->connections->Open(
      "System Event", [](const SimMessage& message) { edge.Enter("dispatch", [&] { SimDispatch(message); }); });
  if (!sim_connect) return;

  sim_connect->Subscribe(kSound, "Sound");
  sim_connect->Subscribe(kPause, "Pause");
  sim_connect->Subscribe(kFlightSaved, "FlightSaved");
  sim_connect->RequestState(kFlightLoaded, "FlightLoaded");
  for (const PrivateEvent& event : kPrivateEvents) {
    sim_connect->MapEvent(event.id, event.name);
    sim_connect->Listen(event.id, kHighestPriority, false);
  }
}

void CloseSimConnection() { sim_connect.reset(); }

void RequestFuel(const FuelRequest& fuel) {
  fuel_request = fuel;
  SendToSelf(kApplyFuel);
}

void RequestPayload(const PayloadRequest& payload) {
  payload_request = payload;
  SendToSelf(kApplyPayload);
}

void RequestReposition(const RepositionRequest& target) {
  jump_target = target;
  SendToSelf(kApplyReposition);
}

void RequestFlightAutosave() {
  if (sim_connect) sim_connect->SaveFlight("ZXK40 Autosave", "ZXK40 Autosave", "ZXK40 Flight AutoPanel Save");
}

}  // namespace k40::deck
