#include "common/sim_requests.h"

#include <algorithm>

#include "platform/aircraft.h"
#include "platform/connection.h"
#include "platform/key_events.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The module's own events, which it sends to itself so that each change reaches the simulator from inside the dispatch.
enum RequestEvent {
  kApplyReposition = 8,
  kApplyFuel = 9,
  kApplyPayload = 16,
};

struct PrivateEvent {
  RequestEvent id;
  std::string_view name;
};
constexpr PrivateEvent kPrivateEvents[] = {
    {kApplyReposition, "My.CTRLSHIFTA"},
    {kApplyFuel, "My.CTRLSHIFTB"},
    {kApplyPayload, "My.CTRLSHIFTC"},
};

// The host's own events that a jump sends as the crew's levers would, so that the fly-by-wire hears them first.
enum LeverEvent {
  kRaiseGear = 17,
  kRaiseFlaps = 18,
};
struct HostEvent {
  LeverEvent id;
  std::string_view name;
};
constexpr HostEvent kLeverEvents[] = {
    {kRaiseGear, "GEAR_UP"},
    {kRaiseFlaps, "FLAPS_UP"},
};
// An event number mapped twice names the later event only: the gear lever would raise the rate of time.
static_assert(kRateIncreaseEvent != kRaiseGear && kRateIncreaseEvent != kRaiseFlaps &&
              kRateIncreaseEvent != kApplyReposition && kRateIncreaseEvent != kApplyFuel &&
              kRateIncreaseEvent != kApplyPayload);

constexpr std::string_view kLeftMainTank = "FUEL TANK LEFT MAIN QUANTITY";
constexpr std::string_view kRightMainTank = "FUEL TANK RIGHT MAIN QUANTITY";
constexpr std::string_view kCenterTank = "FUEL TANK CENTER QUANTITY";

constexpr double kLowestDialledRepositionFt = 1000;
constexpr int kSlowestRepositionKt = 170;
constexpr int kFastestRepositionKt = 340;

Connection* sim_connect = nullptr;

// The simulator takes data only from inside the dispatch, so each request waits here until its event comes back.
FuelRequest fuel_request;
PayloadRequest payload_request{};
RepositionRequest jump_target;
[[maybe_unused]] const bool kept = start_values.Keep(sim_connect, fuel_request, payload_request, jump_target);

void SendToSelf(RequestEvent id) {
  if (sim_connect) sim_connect->Transmit(id, 0, kHighestPriority);
  aircraft_readings.Forget();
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
  if (jump_target.clean) {
    for (const HostEvent& lever : kLeverEvents) sim_connect->Transmit(lever.id, 0, kHighestPriority);
  }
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

}  // namespace

void SendRequestsThrough(Connection* connection) {
  sim_connect = connection;
  if (!sim_connect) return;
  for (const PrivateEvent& event : kPrivateEvents) {
    sim_connect->MapEvent(event.id, event.name);
    sim_connect->Listen(event.id, kHighestPriority, false);
  }
  for (const HostEvent& lever : kLeverEvents) sim_connect->MapEvent(lever.id, lever.name);
  sim_connect->MapEvent(kRateIncreaseEvent, "SIM_RATE_INCR");
  sim_connect->Listen(kRateIncreaseEvent, kHighestMaskablePriority, true);
}

// Below the priority at which the module hears the key, so that it reaches the host.
void PassOnRateIncrease() {
  if (sim_connect) sim_connect->Transmit(kRateIncreaseEvent, 0, kStandardPriority);
}

void ApplyRequestedChange(int event_id) {
  switch (event_id) {
    case kApplyFuel: ApplyFuel(); break;
    case kApplyPayload: ApplyPayload(); break;
    case kApplyReposition: ApplyReposition(); break;
    default: return;
  }
  aircraft_readings.Forget();
}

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

void ShowHostTip(std::string_view text, double seconds) {
  if (sim_connect) sim_connect->ShowTip(text, seconds);
}

void RequestFlightAutosave() {
  if (sim_connect) sim_connect->SaveFlight("ZXK40 Autosave", "ZXK40 Autosave", "ZXK40 Flight AutoPanel Save");
}

}  // namespace k40::deck
