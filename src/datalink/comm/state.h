#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "datalink/weather/network_files.h"
#include "support/side.h"

namespace k40::deck {

enum class CommPageId { Blank = 1, Atc = 2, FlightInfo = 3, Company = 4, Review = 5, MessageViewer = 7 };
enum class FlightInfoPage { Menu = 1, AtisRequest = 3 };
enum class CompanyPage { Menu = 1, WeatherRequests = 2, Reminders = 11, DepartureReport = 12 };
enum class ReviewPage { Menu = 1, FlightInfoUplinks = 4, Reminders = 11 };

enum class AtisKind { None = 0, Departure = 1, Enroute = 2, Arrival = 3 };
enum class WeatherSource { None = 0, Vatsim = 1, Ivao = 2, AddOn = 3 };

// A viewer offers two messages at a time and shows one of them. Both are numbers counted from 1.
struct ViewerPosition {
  int top = 1;
  int sel = 1;
};

// The first officer's keys don't lead to the ATIS request or the REVIEW lists, so his stay as they start.
struct CommSide {
  CommPageId comm_page = CommPageId::Blank;
  FlightInfoPage comm_flt_info_page = FlightInfoPage::Menu;
  CompanyPage comm_company_page = CompanyPage::Menu;
  ReviewPage comm_review_page = ReviewPage::Menu;

  ViewerPosition comm_msg;      // comm_msg_top, comm_msg_sel
  int review_uplink_sel = 0;    // the uplink that is open, counted from 1; 0 while the list is shown
  int review_reminder_sel = 0;  // not shown: RETURN first takes it back

  std::string atis_airport;
  AtisKind atis_kind = AtisKind::None;
  std::array<std::string, 4> wx_station;

  // Empties the station boxes, and gives those that were filled in.
  std::vector<std::string> TakeStations() {
    std::vector<std::string> stations;
    for (std::string& station : wx_station) {
      if (!station.empty()) stations.push_back(std::exchange(station, {}));
    }
    return stations;
  }
};

struct Comm {
  PerSide<CommSide> sides;
  Network atis_source = Network::None;
  WeatherSource wx_source = WeatherSource::None;
};
inline Comm comm;

}  // namespace k40::deck
