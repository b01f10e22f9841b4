#pragma once

#include <array>
#include <string_view>

#include "support/lat_lon.h"

namespace k40 {
class Connection;
}

// Changes to the simulated aircraft. They are queued, and reach the simulator before its next frame.
namespace k40::deck {

inline constexpr double kLeastMainTankGal = 15;

struct FuelRequest {
  double left_main_gal = 0;
  double right_main_gal = 0;
  double center_gal = 0;
};

using PayloadRequest = std::array<double, 5>;  // lb at stations 1 to 5

struct RepositionRequest {
  LatLon position;
  double reposition_alt_ft = 0;
  double reposition_heading = 0;      // degrees true
  double reposition_speed_kt = 0;     // limited to 170 to 340
  double fuel_request_mains_gal = 0;  // in each main tank; 0 leaves them as they are
  double fuel_request_center_gal = 0;
  bool clean = false;  // gear and flaps up, for a point on the route flown as the route has it
};

// The connection opened by the module, or none. The module's dispatch hands each event of the connection to
// ApplyRequestedChange, which carries out the request that the event stands for.
void SendRequestsThrough(Connection* connection);
void ApplyRequestedChange(int event_id);

void RequestFuel(const FuelRequest& fuel);
void RequestPayload(const PayloadRequest& payload);
void RequestReposition(const RepositionRequest& target);

// The crew's key that raises the rate of time: the module hears it before the host does, and holds it back
// (OnRateIncrease, fmc/tick/host_commands.h) until it passes it on. Its number is one of the module's own events,
// beside those of common/sim_requests.cpp.
inline constexpr int kRateIncreaseEvent = 19;
void PassOnRateIncrease();

// Shows a line of text on the simulator's screen for `seconds` of simulated time.
void ShowHostTip(std::string_view text, double seconds);

// Has the simulator save its flight as "ZXK40 Autosave"; its report of the save then writes the panel state.
void RequestFlightAutosave();

}  // namespace k40::deck
