#pragma once

#include "support/lat_lon.h"

namespace k40::deck {

enum class InfoTab { Airport = 1, Options = 2, ApproachReposition = 3, JumpAhead = 4 };
enum class InfoAirport { None = 0, Departure = 1, Arrival = 2 };

// Shared by every unit that shows INFO.
struct InfoFormat {
  InfoTab info_page_tab = InfoTab::Airport;
  InfoAirport info_airport_shown = InfoAirport::None;  // whose runways in use are looked up
};
inline InfoFormat info_format;

// Where APPROACH REPOSITION or JUMP AHEAD asks the simulator to put the aircraft.
struct RepositionRequest {
  LatLon reposition_pos;
  double reposition_alt_ft = 0;
  double reposition_heading = 0;  // degrees true
  double reposition_speed_kt = 0;
  double fuel_request_mains_gal = 0;  // for each main tank; used only when above 0
  double fuel_request_center_gal = 0;
};
inline RepositionRequest reposition_request;

}  // namespace k40::deck
