/*
 * Works the COMM pages on the lower display by touch, as the crew would, and checks the messages,
 * reminders and uplinks that come of it. Text is put in the scratchpad and a tap on a field takes
 * it over. Results land in the global datalink lists: messages for the viewer, atis_uplinks for
 * the review page. Network requests go to a local web server and are answered some time later, so
 * Arrives keeps running frames until a list fills. SetUp must give the server's address before
 * Start, which reads the configuration.
 */
#include <chrono>
#include <map>
#include <thread>

#include "cdu/state.h"
#include "core/state.h"
#include "datalink/comm/state.h"
#include "datalink/messages.h"
#include "datalink/reminders.h"
#include "datalink/state.h"
#include "datalink/weather/uplinks.h"
#include "displays/palette.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "fixture/web_server.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using test::WebServer;

class CommFormat : public FlightDeck {
 protected:
  void SetUp() override {
    Configure("VatsimStatusUrl=" + server.url + "/status.txt");
    Start();
    // Both halves of the display show COMM: the captain's on the left, the first officer's on the
    // right.
    display_units.du_lower_mode = *ContentOfLayout({DuFormat::Comm, DuFormat::Comm});
  }
  // The right half has the same keys 283 units further on: the first officer's tap at 230 lands at
  // 513.
  void Tap(int x, int y, Side side = Side::Capt) { Click("du5", side == Side::Fo ? x + 283 : x, y); }
  void Enter(const char* text, int x, int y, Side side = Side::Capt) {
    // Set directly, not typed on the CDU, so whatever stood there before is replaced.
    cdus[side].scratchpad = text;
    Tap(x, y, side);
  }
  // COMPANY, then the REMINDERS page.
  void OpenReminders() {
    Tap(230, 10);
    Tap(40, 280);
  }
  // The point of the crossing reminder, in whole degrees north and west.
  void EnterCrossing(const char* north, const char* west) {
    Enter(north, 110, 240);
    Enter(west, 110, 260);
  }
  // The server answers in real time while frames are simulated, so each round runs a frame and
  // sleeps 5 ms; 2000 rounds are at least ten seconds. A list that already holds something returns
  // at once, so a test has to empty it before it waits for a second answer.
  bool Arrives(const std::vector<DatalinkMessage>& list, int ticks = 2000) {
    for (; ticks > 0 && list.empty(); --ticks, std::this_thread::sleep_for(std::chrono::milliseconds(5))) Frames(1);
    return !list.empty();
  }

  WebServer server;
  // A reference to the global list, so it shows what the code under test adds or purges without
  // being fetched again.
  std::vector<DatalinkMessage>& messages = datalink.datalink_messages;
};

TEST_F(CommFormat, BothLinesOfTheFlightInformationKeyLieInsideTheKey) {
  constexpr double kKeyTop = 2, kKeyBottom = 24;  // 20 high, and its bevel
  Frames(3);
  const auto first = FindText("du5", "      FLIGHT");
  const auto second = FindText("du5", "   INFORMATION");
  ASSERT_TRUE(first && second);
  // A text's position is its upper edge: the first line is checked with it alone, the second with
  // its size added.
  EXPECT_GE(first->at.y, kKeyTop);
  EXPECT_LE(second->at.y + second->size, kKeyBottom);
}

TEST_F(CommFormat, TheFirstOfficerGetsTheWeatherOfHisOwnStations) {
  // One line for each station, its fields parted by "::": the name, the METAR, then the TAF.
  PutFile("wx/current_wx_snapshot.txt",
          "KAAA::KAAA 121753Z 27010KT 10SM FEW030 15/08 A2992::KAAA 1218/1318 27010KT FM130000 30005KT  ::\n");
  module_state.weather_addon_dir = PathOf("wx");
  Tap(230, 10, Side::Fo);
  Tap(230, 100, Side::Fo);
  Enter("KAAA", 140, 158, Side::Fo);
  Tap(272, 290, Side::Fo);
  Tap(20, 380, Side::Fo);
  ASSERT_EQ(messages.size(), 2u);
  // The TAF is broken before its FM group, and the new line is indented.
  EXPECT_EQ(messages[0].text, "TAF KAAA 1218/1318 27010KT \n        FM130000 30005KT\n");
  // The first line has 38 characters; " 15/08" would make it 44, more than the 40 that a line
  // holds.
  EXPECT_EQ(messages[1].text, "METAR KAAA 121753Z 27010KT 10SM FEW030\n15/08 A2992\n");
  EXPECT_TRUE(Heard("Crew Alert Chime") && Shows("du5", "FM130000"));

  // Opening another page purges the messages that have been acknowledged. This keeps the TAF and
  // lets the METAR, selected by the next tap, go, so the remembered selection points past the end
  // of the list.
  messages[0].acknowledged = false;
  Tap(270, 300, Side::Fo);
  Tap(40, 10, Side::Fo);
  Tap(230, 40, Side::Fo);
  EXPECT_TRUE(Shows("du5", "FM130000"));  // the selected second message has been purged
}

TEST_F(CommFormat, EachReminderIsLoggedAndNoneComesEarly) {
  PutInFlight({47, -122}, 5000, 0, 250);
  OpenReminders();
  Enter("10000", 100, 300);
  Enter("LIGHTS", 200, 300);
  EnterCrossing("48", "122");
  // A flag left over from an earlier waypoint. Entering a new one has to clear it, or the SEA
  // reminder would come at once.
  reminders.crew_reminders[kWaypointReminderSlot].waypoint_reached = true;
  Enter("SEA", 100, 220);
  Wait(4);
  EXPECT_TRUE(messages.empty());
  // Carries the aircraft past 48 degrees north and above 10000 feet at once, so both reminders
  // fall due. The one for SEA does not, hence two in the log and not three.
  PutInFlight({48.1, -122}, 11000, 0, 250);
  Wait(7);
  ASSERT_EQ(datalink.crew_reminder_log.size(), 2u);
  EXPECT_EQ(messages[0].text, "CROSSING LAT/LON\n\nN48 / W122\n\n");
  EXPECT_EQ(messages[1].text, "ALTITUDE REACHED\n\n10000 - LIGHTS");
}

// Flying away from the point leaves it behind as surely as passing it, but it has not been crossed.
TEST_F(CommFormat, ACrossingReminderWaitsWhileTheAircraftFliesAwayFromThePoint) {
  // The course is south and the point lies a degree to the north, so the distance grows from the
  // start.
  PutInFlight({47, -122}, 5000, 180, 250);
  OpenReminders();
  EnterCrossing("48", "122");
  Wait(10);
  EXPECT_TRUE(messages.empty());
}

TEST_F(CommFormat, ATimeReminderTakesOnlyFourCharacters) {
  struct {
    const char* entry;
    const char* shown;
  } cases[] = {{"0930", "09:30"}, {"9:30", "09:30"}, {"AB12", "00:12"}, {"123", nullptr}, {"12345", nullptr}};
  OpenReminders();
  for (const auto& [entry, shown] : cases) {
    // Clears the slot, so that a time accepted in one case can't pass for one in the next.
    Tap(160, 380);  // RESET
    Enter(entry, 100, 100);
    Frames(1);
    if (shown) {
      EXPECT_TRUE(Shows("du5", shown)) << entry;
    }
    EXPECT_EQ(reminders.crew_reminders[1].armed, shown != nullptr) << entry;
    // A refused entry is taken off the scratchpad as well.
    EXPECT_EQ(cdus[Side::Capt].scratchpad, "") << entry;
  }
  Enter("RWY", 200, 120);
  Frames(1);
  EXPECT_FALSE(Shows("du5", "RWY")) << "a remark waits for its slot's time";
  Enter("1230", 100, 120);
  Frames(1);
  EXPECT_TRUE(ShowsAll("du5", {"12:30", "RWY"}));

  // Taps one of the two hemisphere fields and returns both letters, latitude first, so a change to
  // the wrong one shows up too.
  const auto toggled = [&](int x, int y) {
    Tap(x, y);
    return reminders.reminder_lat_hemisphere + reminders.reminder_lon_hemisphere;
  };
  EXPECT_EQ(toggled(90, 240), "SW");
  EXPECT_EQ(toggled(90, 240), "NW");
  EXPECT_EQ(toggled(85, 260), "NE");
  // Anything that isn't "N" turns into "N", so even an unknown letter ends up valid.
  reminders.reminder_lat_hemisphere = "X";
  EXPECT_EQ(toggled(90, 240), "NE");
}

TEST_F(CommFormat, TheMessageViewerScrollsWithinTheMessages) {
  for (const char* text : {"FIRST", "SECOND", "THIRD"}) {
    AppendDatalinkMessage(messages, kWeatherReportTitle, text);
  }
  Tap(230, 35);  // NEW MESSAGES
  // The viewer shows two messages, and top is the number of the upper one, counted from 1. With
  // three messages it can't go beyond 2. Scrolling keeps the selection among the two in sight:
  // going up from THIRD with top at 2 shows the first two, so the selection moves to SECOND.
  const ViewerPosition& position = comm.sides[Side::Capt].comm_msg;
  struct {
    int y;
    int top;
    const char* shown;
  } steps[] = {
      {355, 2, "SECOND"},  // down: the selection follows the upper message
      {355, 2, "SECOND"},  // no further than the last two
      {300, 2, "THIRD"},   // the lower message
      {100, 1, "SECOND"},  // up: the selection stays in sight
      {100, 1, "SECOND"}, {150, 1, "FIRST"},
  };
  for (const auto& [y, top, shown] : steps) {
    Tap(270, y);
    Frames(1);
    EXPECT_EQ(position.top, top) << y;
    EXPECT_TRUE(Shows("du5", shown)) << y;
  }
  EXPECT_EQ(ColorOf("du5", "NEW MESSAGES"), ColorOf("du5", "COMPANY")) << "a key while it is shown";

  Tap(230, 10);  // COMPANY: the three have been read
  Frames(2);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ColorOf("du5", "NEW MESSAGES"), Cyan());
  Tap(230, 35);
  EXPECT_EQ(comm.sides[Side::Capt].comm_page, CommPageId::Company) << "the left half opens no empty viewer";
  Tap(230, 35, Side::Fo);
  EXPECT_EQ(comm.sides[Side::Fo].comm_page, CommPageId::MessageViewer) << "the right half always does";
}

TEST_F(CommFormat, ReviewedUplinksAreOpenedOrDeleted) {
  for (const char* text : {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"}) {
    AppendDatalinkMessage(datalink.atis_uplinks, kAtisUplinkTitle, text);
  }
  Tap(40, 35);    // REVIEW
  Tap(140, 100);  // FLIGHT INFO UPLINKS
  // DEL puts DELETE in the scratchpad, and the next line tapped is removed instead of opened. A
  // deletion that succeeds also takes DELETE away.
  Cdu("DEL");
  Tap(140, 250);  // the sixth line
  ASSERT_EQ(datalink.atis_uplinks.size(), 5u);
  EXPECT_EQ(datalink.atis_uplinks.back().text, "FIVE");
  EXPECT_EQ(cdus[Side::Capt].scratchpad_message, "");

  Tap(140, 140);  // the second line opens
  Frames(1);
  EXPECT_TRUE(Shows("du5", "TWO"));
  Tap(200, 380);  // RETURN: to the list
  Tap(200, 380);  // RETURN: to the menu
  EXPECT_EQ(comm.sides[Side::Capt].comm_review_page, ReviewPage::Menu);

  // Fewer entries than the page has lines, to tap one with nothing behind it.
  datalink.atis_uplinks.resize(2);
  Tap(140, 100);
  Cdu("DEL");
  Tap(140, 170);  // a third line that isn't there
  EXPECT_EQ(datalink.atis_uplinks.size(), 2u);
  // Nothing was deleted, so DELETE stays for another try.
  EXPECT_EQ(cdus[Side::Capt].scratchpad_message, "DELETE");
}

TEST_F(CommFormat, ANetworkAnswersForAtisAndWeather) {
  // The status file gives the addresses: url0 for the list of clients, metar0 for the weather.
  server.Serve({{"/status.txt", "url0=" + server.url + "/data\r\nmetar0=" + server.url + "/metar\r\n"},
                {"/data", "KAAA_ATIS" + std::string(35, ':') + "KAAA INFO B WIND 270 AT 10 RWY 27 IN USE:\n"},
                {"/metar?id=K%26A", "No METAR"}});
  Tap(140, 10);
  Tap(140, 100);
  Enter("KAAA", 150, 98);
  Tap(250, 98);
  Tap(20, 380);
  ASSERT_TRUE(Arrives(datalink.atis_uplinks));
  // The auxiliary display holds 21 characters to a line: "KAAA INFO B WIND 270" has 20, so "AT"
  // goes to the next.
  EXPECT_EQ(datalink.atis_uplinks[0].text, "(VATSIM - KAAA_ATIS)\n\nKAAA INFO B WIND 270\nAT 10 RWY 27 IN USE");
  EXPECT_TRUE(Shows("du1", "ATIS UPLINK"));

  comm.sides[Side::Capt].wx_station[2] = "K&A";
  UplinkVatsimMetar(Side::Capt);
  // The short ATIS above went to the uplink list alone, so messages is still empty and this really
  // waits for the METAR.
  ASSERT_TRUE(Arrives(messages));
  EXPECT_EQ(messages[0].text, "No METAR\n");
}

TEST_F(CommFormat, ALongAtisIsPagedAndListsAreSearchedByStation) {
  std::string atis;
  // Four words and the blanks between them take 39 of a line's 40 characters; a fifth doesn't fit.
  for (int word = 0; word < 200; ++word) atis += "ABCDEFGHI ";  // four to a line
  const std::string empty_fields(35, ':');
  server.Serve({{"/ivao", "url0=" + server.url + "/data\ntaf0=" + server.url + "/tafs\n"},
                {"/data", empty_fields + "voice\xA7KAAA_TWR " + atis + "END"},
                {"/tafs", "KAAAB NO\nKAAA 27010KT\n"}});
  network_settings.IvaoStatusUrl = server.url + "/ivao";
  comm.sides[Side::Capt].atis_airport = "KAAA";
  UplinkIvaoAtis(Side::Capt);
  ASSERT_TRUE(Arrives(messages));
  // Three pages, and before them the notice that a large uplink has come. The pages go to messages
  // as well, the notice does not.
  ASSERT_EQ(datalink.atis_uplinks.size(), 4u);
  EXPECT_THAT(messages[0].text, AllOf(testing::StartsWith("(IVAO -  KAAA_TWR)\n\n"), testing::EndsWith("...")));
  EXPECT_EQ(messages[2].title, "ATIS UPLINK PG 3");
  EXPECT_THAT(messages[2].text, testing::EndsWith("END"));

  // Without this the next Arrives would return at once on the ATIS pages.
  messages.clear();
  // KBBB is not in the list, and that must not keep KAAA from being answered.
  comm.sides[Side::Capt].wx_station = {"KBBB", "KAAA"};
  UplinkIvaoMetarTaf(Side::Capt);
  ASSERT_TRUE(Arrives(messages));
  EXPECT_EQ(messages[0].text, "KAAA 27010KT\n");
}

TEST_F(CommFormat, ALargeUplinkAndItsListKeepTheirTextsWithinTheirKeys) {
  std::string atis;
  for (int word = 0; word < 200; ++word) atis += "ABCDEFGHI ";
  const std::string empty_fields(35, ':');
  const std::string record = empty_fields + "voice\xA7KAAA_TWR " + atis + "END";
  server.Serve({{"/ivao", "url0=" + server.url + "/data\n"}, {"/data", record}});
  network_settings.IvaoStatusUrl = server.url + "/ivao";
  comm.sides[Side::Capt].atis_airport = "KAAA";
  UplinkIvaoAtis(Side::Capt);
  ASSERT_TRUE(Arrives(messages));
  Tap(40, 35);                      // REVIEW
  Tap(140, 100);                    // FLIGHT INFO UPLINKS
  constexpr double kKeysTop = 375;  // RETURN and EXIT MENU, each 20 high
  const std::optional<sim::DrawnText> menu = FindText("du5", "MENU");
  ASSERT_TRUE(menu.has_value());
  EXPECT_LT(menu->at.y + menu->size, kKeysTop + 20) << "EXIT MENU's second line stands inside its key";

  // The list begins with the notice, so page 1 is its second line.
  Tap(140, 140);  // the first page, the line after LARGE UPLINK
  ASSERT_TRUE(Shows("du5", "ATIS UPLINK PG 1"));
  const std::optional<sim::DrawnText> last_line = FindText("du5", "ABCDEFGHI...");
  ASSERT_TRUE(last_line.has_value());
  EXPECT_LT(last_line->at.y + 11, kKeysTop);
  EXPECT_TRUE(Shows("du5", "1800z"));
  EXPECT_FALSE(Shows("du5", "1848z")) << "the page's own time would stand over the uplink's first line";
}

// A word with no blank to break at goes on over the lines that it needs, on the auxiliary display and in the pages
// of a large uplink.
TEST_F(CommFormat, AWordLongerThanALineGoesOnOverTheNextLines) {
  std::string word;
  for (int letter = 0; letter < 10000; ++letter) word += static_cast<char>('A' + letter % 26);
  const auto record = [](const std::string& atis) { return "KAAA_ATIS" + std::string(35, ':') + atis + "\n"; };
  server.Serve({{"/short-status", "url0=" + server.url + "/short\n"},
                {"/short", record("RWY " + word.substr(0, 30))},
                {"/long-status", "url0=" + server.url + "/long\n"},
                {"/long", record("INFO B " + word + " END")}});
  const auto served = [&](const char* status) {
    // Empties the list of the previous answer, so that Arrives waits for this one.
    datalink.atis_uplinks.clear();
    network_settings.VatsimStatusUrl = server.url + status;
    comm.sides[Side::Capt].atis_airport = "KAAA";
    UplinkVatsimAtis(Side::Capt);
    return Arrives(datalink.atis_uplinks);
  };

  ASSERT_TRUE(served("/short-status"));
  EXPECT_EQ(datalink.atis_uplinks.back().text, "(VATSIM - KAAA_ATIS)\n\nRWY\nABCDEFGHIJKLMNOPQRSTU\nVWXYZABCD");
  EXPECT_TRUE(ShowsAll("du1", {"ABCDEFGHIJKLMNOPQRSTU", "VWXYZABCD"}));

  ASSERT_TRUE(served("/long-status"));
  EXPECT_EQ(datalink.atis_uplinks.front().text, "         LARGE UPLINK\n         SELECT COMM");
  // Joins the lines of all pages again, without the continuation marks. If a letter were lost or
  // doubled at a line or page break, the long word would not be found whole.
  std::string read;
  for (const DatalinkMessage& page : messages) {
    for (const std::string_view line : SplitLines(page.text)) {
      EXPECT_LE(line.size(), 40u + 3) << page.title << ": " << line;  // a page's last line ends with "..."
      read += ReplaceAll(std::string(line), "...", "");
    }
  }
  // No blank before the word: the one after "B" falls at the line break and is dropped there.
  EXPECT_THAT(read, testing::HasSubstr("INFO B" + word));
}

// A status file that names no client list falls back on the list kept from an earlier request; one that never
// arrives, a client list that is not on the web, one cut short and an error page give nothing, and leave the kept list
// as it was.
TEST_F(CommFormat, BadServersPostNothingButAStatusWithoutAListUsesTheKeptOne) {
  constexpr const char* kKeptList = "Veltrane/ZXK40/Data/vatsim-data.txt";
  PutFile(kKeptList, "KAAA_ATIS:OLD\r\n");
  // A record that could be read as it stands, but only 649 bytes of the 1240 that its header
  // promises. It must be refused for its length, not for its content.
  const std::string half_list = "KAAA_ATIS" + std::string(35, ':') + "HALF " + std::string(600, 'A');
  server.Serve({{"/endless", std::string(9000, 'x')},
                {"/garbage", "\xFF\x01url0\n"},
                {"/local", "url0=file://" + PathOf(kKeptList)},
                {"/cut", "url0=" + server.url + "/half-list"},
                {"/half-list", "HTTP/1.0 200 OK\r\nContent-Length: 1240\r\n\r\n" + half_list},
                {"/failing", "url0=" + server.url + "/error"},
                {"/error", "HTTP/1.0 500 Internal Server Error\r\n\r\noops!"}});
  const auto ask = [this](const char* path) {
    network_settings.VatsimStatusUrl = server.url + path;
    comm.sides[Side::Capt].atis_airport = "KAAA";
    UplinkVatsimAtis(Side::Capt);
  };
  // These post nothing, so a short wait of 30 rounds will do; nothing is served at "/silent".
  for (const char* path : {"/endless", "/local", "/silent"}) {
    ask(path);
    EXPECT_FALSE(Arrives(datalink.atis_uplinks, 30)) << path;
  }
  for (const char* path : {"/cut", "/failing"}) {  // whose answers do come, at once
    ask(path);
    // About a second, enough for an answer that does come to be taken up and, if it were wrongly
    // accepted, to show.
    EXPECT_FALSE(Arrives(datalink.atis_uplinks, 200)) << path;
  }
  // Compared as a whole: neither the half list nor the error page may have been written over it.
  EXPECT_EQ(FileText(kKeptList), "KAAA_ATIS:OLD\r\n");
  // This has to come last: it is the one request that fills the list, and the checks above need it
  // empty. Its "url0" has no "=" and so names no list.
  ask("/garbage");
  ASSERT_TRUE(Arrives(datalink.atis_uplinks));
  EXPECT_EQ(datalink.atis_uplinks.back().text, "(VATSIM - KAAA_ATIS)\n\nOLD");
  EXPECT_EQ(datalink.atis_uplinks.back().status, "RECEIVED");
}

}  // namespace
}  // namespace k40::deck
