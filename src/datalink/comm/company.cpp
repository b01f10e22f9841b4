/*
 * Draws the company menu and its subpages and routes clicks to them. The comm_company_page of a
 * side selects what is drawn and which handler gets the click; ClickMenu changes it, and the
 * subpages have their own draw and click functions. The departure report takes no clicks here.
 */
#include "datalink/comm/pages.h"

namespace k40::deck {
namespace {

// Column, row and label. The three items marked true are those with an entry in kCompanyKeys, so a
// newly working item needs both.
constexpr CommMenuItem kCompanyMenu[] = {
    {0, 0, "FLIGHT\nINITIALIZATION"},
    {1, 0, "DEPARTURE\nREPORT", true},
    {2, 0, "WEATHER\nREQUEST", true},
    {0, 1, "REQUEST AUTO-\nINITIALIZATION"},
    {1, 1, "ARRIVAL\nREPORT"},
    {2, 1, "CREW\nREQUEST..."},
    {0, 2, "DELAY REPORTS"},
    {1, 2, "MESSAGE\nTO GROUND"},
    {2, 2, "MAINTENANCE\nREPORT"},
    {0, 3, "DIVERSION"},
    {1, 3, "ATC DATALINK\nPROBLEM REPORT"},
    {2, 3, "MISCELLANEOUS\nCODES"},
    {0, 4, "ETA REPORTS"},
    {2, 4, "SITUATION"},
    {0, 5, "FLIGHT TIMES"},
    {2, 5, "SENSOR STATUS"},
    {0, 6, "REMINDERS", true},
    {2, 6, "E-MAIL"},
};

// A click area of the menu and the page it opens for the side that clicked.
struct CompanyKey {
  DuZone zone;
  CompanyPage page;
  bool captain_only;
};

// Where two overlap, the first one wins.
constexpr CompanyKey kCompanyKeys[] = {
    {{187, 281, 90, 121}, CompanyPage::WeatherRequests, false},
    {{1, 92, 265, 292}, CompanyPage::Reminders, true},
    {{95, 187, 91, 118}, CompanyPage::DepartureReport, true},
};

void DrawMenu(CommScreen& screen) {
  screen.Text({121, 65}, "COMPANY");
  screen.Menu(kCompanyMenu);
  screen.HighlightMenu(kCompanyMenu);
}

void ClickMenu(DuPoint point, Side side) {
  for (const CompanyKey& key : kCompanyKeys) {
    // A captain-only key is passed over for the other side, and the search goes on. A click at
    // (40, 280) opens the reminders for the captain and does nothing for the first officer.
    if (!key.zone.Contains(point) || (key.captain_only && side != Side::Capt)) continue;
    comm.sides[side].comm_company_page = key.page;
    // Stopping at the first match is what makes the table order decide between overlapping zones.
    return;
  }
}

}  // namespace

void DrawCommCompanyPage(CommScreen& screen) {
  switch (screen.state.comm_company_page) {
    case CompanyPage::Menu: return DrawMenu(screen);
    case CompanyPage::WeatherRequests: return DrawCommWeatherRequests(screen);
    case CompanyPage::Reminders: return DrawCommReminders(screen);
    case CompanyPage::DepartureReport: return DrawCommDepartureReport(screen);
  }
}

void ClickCommCompanyPage(DuPoint point, Side side) {
  switch (comm.sides[side].comm_company_page) {
    case CompanyPage::Menu: return ClickMenu(point, side);
    case CompanyPage::WeatherRequests: return ClickCommWeatherRequests(point, side);
    case CompanyPage::Reminders: return ClickCommReminders(point, side);
    case CompanyPage::DepartureReport: return;
  }
}

}  // namespace k40::deck
