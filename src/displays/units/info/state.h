#pragma once

namespace k40::deck {

enum class InfoTab { Airport = 1, Options = 2, ApproachReposition = 3, JumpAhead = 4 };
enum class InfoAirport { None = 0, Departure = 1, Arrival = 2 };

// Shared by every unit that shows INFO.
struct InfoFormat {
  InfoTab info_page_tab = InfoTab::Airport;
  InfoAirport info_airport_shown = InfoAirport::None;  // whose runways in use are looked up
};
inline InfoFormat info_format;

}  // namespace k40::deck
