/*
 * Works the three tuning panels by clicking their keypads and checks their screens, the events
 * sent to the radios, published variables and the file of stored frequencies. The fixture turns a
 * string of words into clicks, so a test reads as a sequence of keys. Screens need time to come
 * up, so most tests go through PowerUp first. A memory file has to be in place before that,
 * because it is read at start-up. Page, entry and messages belong to one screen, while radios,
 * calls and stored frequencies are shared.
 */
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "fbw/tuning/state.h"
#include "fixture/flight_deck.h"
#include "panels/tcp/fields.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One frequency to a line, in the form Freq1=121.500, with slots counted from 1.
constexpr const char* kFile = "Veltrane/ZXK40/TCP/zxk40_tcp.cfg";
constexpr const char* kFirst = "TCP_Screen_1";
constexpr const char* kSecond = "TCP_Screen_2";
constexpr const char* kThird = "TCP_Screen_3";

class TuningPanel : public FlightDeck {
 protected:
  void PowerUp() {
    Start();
    AwaitScreens();
  }
  void AwaitScreens() {
    // The third screen's transponder page is the sign that the screens are up. A failed ASSERT
    // here leaves only this helper, so the test itself goes on.
    ASSERT_TRUE(WaitUntil([&] { return bool(Shows(kThird, "XPDR CODE")); }, 30));
  }

  // Clicks the named keys, and types any other word.
  void Press(std::string_view words, const char* keypad = "TCP") {
    static const std::map<std::string_view, Point> kKeys = {
        {"VHF", {70, 30}},   {"HF", {130, 30}},    {"SAT", {200, 30}},  {"CAB", {260, 30}},   {"GPWS", {330, 30}},
        {"WXR", {390, 30}},  {"XPDR", {450, 30}},  {"NAV", {480, 440}}, {"MENU", {480, 490}}, {"OFF", {455, 565}},
        {"XFR", {265, 445}}, {"NEXT", {335, 560}}, {"UP", {410, 450}},  {"DOWN", {410, 490}}, {"CLR", {180, 580}},
        {"L1", {30, 165}},   {"L2", {30, 220}},    {"L3", {30, 280}},   {"L4", {30, 338}},    {"R1", {505, 165}},
        {"R2", {505, 220}},  {"R3", {505, 280}},   {"R4", {505, 338}}};
    // A word found in the table is a single click. Anything else is typed character by character,
    // so 121.5 becomes five clicks.
    for (const std::string_view word : SplitWords(words)) {
      if (kKeys.contains(word)) {
        Click(keypad, kKeys.at(word).x, kKeys.at(word).y);
        continue;
      }
      for (const char typed : word) {
        // The keypad has three columns, and the place in the string gives column and row: 8 is at
        // place 7, so column 1 and row 2, or x 125 and y 530. Characters outside the string have
        // no key and must not be passed.
        const int place = static_cast<int>(std::string_view("123456789.0").find(typed));
        Click(keypad, 70 + 55 * (place % 3), 430 + 50 * (place / 3));
      }
    }
  }
};

TEST_F(TuningPanel, AFrequencyIsTunedStoredAndFoundAfterARestart) {
  PowerUp();
  Press("1215");
  // The point is put in after the third digit, though it was not typed.
  EXPECT_EQ(FindText(kFirst, "121.5").value().text, "121.5");
  Press("R1");
  EXPECT_TRUE(Shows(kFirst, "     121.500"));
  // The transfer makes 121.500 the active frequency first, so that L4 has it to store.
  Press("XFR L4");
  EXPECT_EQ(FindText(kFirst, "121.500").value().text, "121.500");
  EXPECT_EQ(ColorOf(kFirst, "STORE ACTIVE"), kTcpGreen);
  EXPECT_EQ(FileText(kFile), "Freq1=121.500\n");
  // The green is only a brief acknowledgement and has gone back to white by now.
  Wait(1.2);
  EXPECT_EQ(ColorOf(kFirst, "STORE ACTIVE"), kTcpWhite);
  // After the restart the frequency can only come from the file.
  Restart();
  AwaitScreens();
  Press("NEXT");
  EXPECT_TRUE(ShowsAll(kFirst, {"2/2", "121.500", "-------"}));
}

TEST_F(TuningPanel, LoadedFrequenciesAreMatchedAndSteppedThrough) {
  // Line ends, letter case, spaces and trailing letters are tolerated in the first two lines. The
  // commented line, slot 9 and the line without a value are skipped, which leaves two frequencies.
  PutFile(kFile, "Freq1=121.500\r\nfreq2 = 118.275xyz\n;Freq3=130\nFreq9=131\nFreq4\n");
  PowerUp();
  Press("118275 R1");
  EXPECT_TRUE(Shows(kFirst, "STBY-2/2"));
  // Stepping stops at both ends instead of wrapping: from 2/2 DOWN sends nothing, UP sends 121.50,
  // the second UP nothing and DOWN 118.27. The first event in the list is from R1.
  Press("DOWN UP UP DOWN");
  EXPECT_THAT(Sent(KeyEvent::PutVhfStandby1), ElementsAre(0x11827, 0x12150, 0x11827));
}

// A file edited by hand may skip slots or hold what is no VHF frequency; stepping must still reach every stored one.
TEST_F(TuningPanel, LoadedFrequenciesOutsideTheBandAndGapsAreClosedUp) {
  // Only 121.500 and 122.800 remain. 108.000 and 137 lie just outside the accepted band, and slot
  // 4 is absent, so 122.800 moves up from slot 5 to place 2.
  PutFile(kFile, "Freq1=121.500\nFreq2=1e12\nFreq3=-118\nFreq5=122.800\nFreq6=108.000\nFreq7=137\n");
  PowerUp();
  Press("122800 R1");
  EXPECT_TRUE(Shows(kFirst, "STBY-2/2"));
  Press("DOWN UP UP");
  EXPECT_THAT(Sent(KeyEvent::PutVhfStandby1), ElementsAre(0x12280, 0x12150));
}

TEST_F(TuningPanel, TheStoredListKeepsNoGaps) {
  PutFile(kFile, "Freq1=121.500\nFreq2=122.800\n");
  PowerUp();
  // Two frequencies are stored, so slot 4 would leave slot 3 empty and is refused.
  Press("VHF 119 L4");
  EXPECT_TRUE(Shows(kFirst, "INVALID ENTRY"));
  // The first CLR removes only the message and keeps the 119, which L2 then inserts before
  // 122.800. With the entry now empty, the second CLR arms a deletion.
  Press("CLR L2 CLR");
  EXPECT_TRUE(Shows(kFirst, "CLEAR"));
  // The deletion takes 121.500 out, and the two behind it move up.
  Press("L1");
  EXPECT_EQ(FileText(kFile), "Freq1=119.000\nFreq2=122.800\n");
}

// A memory file that cannot be written keeps the change in the memory, and the screen whose key made it says so until
// its CLR; the next save once the file can be written keeps the file's form.
TEST_F(TuningPanel, AFrequencyThatTheFileRefusesIsKeptAndTold) {
  // A directory that is not empty takes the file's place, so the file can be neither written nor
  // put in its stead.
  std::filesystem::create_directories(PathOf(kFile) + "/in the way");
  PowerUp();
  Press("VHF 121.5 L1");
  EXPECT_TRUE(ShowsAll(kFirst, {"MEMORY NOT A FILE", "121.500"}));
  EXPECT_FALSE(Shows(kSecond, "MEMORY"));
  // This CLR only takes the message away. Were it to arm a deletion as well, the next line key
  // would delete a frequency.
  Press("CLR");
  EXPECT_FALSE(Shows(kFirst, "MEMORY"));
  EXPECT_FALSE(Shows(kFirst, "CLEAR"));

  std::filesystem::remove_all(PathOf(kFile));
  // The new frequency goes in front, and the one kept only in memory is written along with it.
  Press("118.1 L1");
  EXPECT_FALSE(Shows(kFirst, "MEMORY"));
  EXPECT_EQ(FileText(kFile), "Freq1=118.100\nFreq2=121.500\n");
}

TEST_F(TuningPanel, EntriesAreCheckedBeforeTheyReachARadio) {
  struct Case {
    const char* keys;
    KeyEvent event;
    std::vector<int> sent;  // none: it is refused
  };
  // Frequencies and codes go out with one decimal digit in each four bits, so 136.95 is 0x13695,
  // and short entries are filled with zeros, 118 becoming 0x11800. A navigation radio refuses 118,
  // and a transponder code takes exactly four digits from 0 to 7, which rules out 7800, 12345 and
  // an empty entry.
  const Case cases[] = {
      {"VHF 13695 L1", KeyEvent::PutVhfStandby1, {0x13695}},
      {"VHF 136951 L1", KeyEvent::PutVhfStandby1, {}},
      {"VHF 118 R3", KeyEvent::PutVhfStandby2, {0x11800}},
      {"NAV NAV R1 1103 L1", KeyEvent::TuneNav2, {0x11030}},
      {"NAV NAV 118 L1", KeyEvent::TuneNav1, {}},
      {"NAV NEXT 360 L2", KeyEvent::PutCourse2, {360}},
      {"NAV NEXT 3605 L2", KeyEvent::PutCourse1, {}},
      {"XPDR 7700 L1", KeyEvent::PutSquawk, {0x7700}},
      {"XPDR 7800 L1", KeyEvent::PutSquawk, {}},
      {"XPDR 12345 L1", KeyEvent::PutSquawk, {}},
      {"XPDR L1", KeyEvent::PutSquawk, {}},
  };
  PowerUp();
  for (const Case& entry : cases) {
    // Assigning the whole state resets every other field to its default, so no entry or message
    // from the case before can affect this one. Forget does the same for the recorded events.
    tcp_screens[0] = {.tcp_page = TcpPage::Menu};
    Forget();
    Press(entry.keys);
    EXPECT_EQ(Sent(entry.event), entry.sent) << entry.keys;
    // The message must appear exactly when nothing was sent.
    EXPECT_EQ(bool(Shows(kFirst, "INVALID ENTRY")), entry.sent.empty()) << entry.keys;
  }
}

TEST_F(TuningPanel, EachKeypadHasItsOwnPageAndMessagesButCallsAreShared) {
  PowerUp();
  Press("VHF L2 XFR", "tcp3");
  EXPECT_TRUE(Shows(kThird, "FUNCTION INACTIVE"));
  EXPECT_FALSE(Shows(kFirst, "FUNCTION INACTIVE"));
  EXPECT_THAT(Sent(KeyEvent::SwapVhf1), IsEmpty());
  // The panel that makes the call offers to end it, while the other two show that it is in
  // progress.
  Press("L2", "tcp2");
  EXPECT_TRUE(Shows(kFirst, "PA CALL"));
  EXPECT_TRUE(Shows(kThird, "PA CALL"));
  EXPECT_TRUE(Shows(kSecond, "END CALL"));
  Press("L4", "tcp2");
  EXPECT_FALSE(Shows(kFirst, "PA CALL"));
}

TEST_F(TuningPanel, RadarAndGroundProximitySettingsArePublished) {
  PowerUp();
  Press("GPWS R1");
  EXPECT_EQ(ColorOf(kFirst, "  OVRD      "), kTcpGreen);
  EXPECT_EQ(Get("ZX_tcp1_FLAP_OVRD"), 1);
  Press("MENU R2 L1 L1 L1 L1 L4 R4 L4 R3", "tcp3");
  // The escape \xB0 is the degree sign in a single-byte character set.
  EXPECT_TRUE(ShowsAll(kThird, {"FO GAIN", "+3", "-0.25\xB0", "MAP", "wx+t"}));
  EXPECT_EQ(Get("zx_wxr_capt_gain"), 3);
  EXPECT_EQ(Get("zx_wxr_capt_tilt"), -0.25);
  EXPECT_EQ(Get("zx_wxr_capt_man"), 1);
  EXPECT_EQ(Get("zx_wxr_capt_mode"), 2);
}

TEST_F(TuningPanel, TheSecondSatelliteCallIsMadeBesideItsPromptAndRunsItsCourse) {
  PowerUp();
  Press("SAT L3");
  EXPECT_TRUE(ShowsAll(kFirst, {"PREEMPT", "END CALL"}));
  // The waits add up: the call is dialing after 5 s, ringing after 15, failed after 55 and ready
  // again after 62.
  for (const auto& [seconds, status] : {std::pair{5, "DIALING"}, {10, "RINGING"}, {40, "CALL FAIL"}, {7, "READY"}}) {
    Wait(seconds);
    EXPECT_TRUE(Shows(kFirst, std::string("SAT-2:") + status));
  }
}

TEST_F(TuningPanel, ThePositionCrossesTheEquatorAndCarriesItsMinutes) {
  PowerUp();
  Press("NAV");
  // The longitude is 0.006 minutes short of 123 degrees. Rounded to tenths that is 60.0 minutes,
  // which must carry into the degrees and not be shown as W122 and 60.0.
  PutInFlight({0, -122.9999}, 5000, 90, 250);
  Wait(1.1);
  // The text is split after each degree sign because a hex escape takes in all hex digits that
  // follow, and the zero would become part of it.
  EXPECT_TRUE(Shows(kFirst,
                    "N00\xB0"
                    "0.0 W123\xB0"
                    "0.0"));
}

// Opened again after a while away, the page shows where the aircraft is now, and the track that the wind makes of the
// heading.
TEST_F(TuningPanel, AltnNavOpensOnThePresentPositionAndTheGroundTrack) {
  PowerUp();
  Press("NAV");
  Wait(1.1);
  Press("MENU");
  PutInFlight({47, -122.5}, 5000, 180, 250);
  Set("sim.wind_direction", 270);
  Set("sim.wind_speed", 60);
  Set("sim.frozen", 0);
  const auto text = [](double degrees, char positive, char negative) {
    // Rounding to tenths of a minute comes before the split into degrees and minutes, so a carry
    // works by itself: 122.9999 gives 73800 tenths, or 123 degrees and 0.0.
    const int tenths = static_cast<int>(std::lround(std::abs(degrees) * 600));
    return Format("%c%02d\xB0%1.1f", degrees < 0 ? negative : positive, tenths / 600, tenths % 600 / 10.0);
  };
  const auto here = [&] { return text(Get("sim.latitude"), 'N', 'S') + " " + text(Get("sim.longitude"), 'E', 'W'); };
  for (const double away : {10.0, 10.2, 10.4, 10.6, 10.8}) {  // at any moment of the second
    Wait(away);
    // The page takes the position as it opens, and the key's frames carry the aircraft on a few hundredths of a mile.
    const std::string as_pressed = here();
    Press("NAV");
    EXPECT_TRUE(Shows(kFirst, as_pressed) || Shows(kFirst, here())) << away;
    Press("MENU");
  }
  Press("NAV");
  const double track = Get("sim.track") + Get("sim.variation");
  // The wind from the west pushes the southbound aircraft some 13 degrees to the east. Without
  // that drift, a page showing the heading would pass as well.
  ASSERT_GT(std::abs(track - Get("sim.true_heading")), 5) << "the wind should set the track off the heading";
  const auto shown = FindText(kFirst, "\xB0t ");
  ASSERT_TRUE(shown);
  EXPECT_NEAR(std::stoi(shown->text.substr(0, 3)), track, 1) << shown->text;
}

// Radios tuned from elsewhere change what the screens show, though nothing of the panels has changed.
TEST_F(TuningPanel, TheScreensFollowTheRadiosTunedElsewhere) {
  PowerUp();
  Event(KeyEvent::PutSquawk, 0x4321);
  Wait(0.2);
  EXPECT_TRUE(Shows(kThird, "4321"));
  // The five leading spaces pick out the standby field, since the active frequency is drawn
  // without them.
  EXPECT_EQ(FindText(kFirst, "     1").value().text, "     121.900");
  Event(KeyEvent::SwapVhf1);
  Wait(0.2);
  EXPECT_EQ(FindText(kFirst, "     1").value().text, "     118.300");
  EXPECT_EQ(FindText(kFirst, "121.900").value().text, "121.900");
}

// A word that no radio can be set to leaves the readout on the last setting; the stand-in's transponder takes none.
TEST_F(TuningPanel, ARadioWordThatMeansNothingKeepsTheLastSetting) {
  PowerUp();
  Event(KeyEvent::PutSquawk, 0x4321);
  Wait(0.2);
  // In turn: negative, a digit above 7, one digit too many, and a digit that is not decimal.
  for (const int squawk : {-8613, 0x7800, 0x17777, 0x4A21}) {
    Event(KeyEvent::PutSquawk, squawk);
    Wait(0.2);
    EXPECT_TRUE(Shows(kThird, "4321")) << squawk;
  }

  // This writes into the simulated radios directly, past the event that refuses such words, so the
  // screens themselves have to cope with them.
  const auto host_reports = [&](int squawk, int vhf) {
    simulator().aircraft.With([&](sim::AircraftState& aircraft) {
      aircraft.radios.squawk_bcd = squawk;
      aircraft.radios.vhf.left.standby_bcd = vhf;
    });
    Wait(0.2);
  };
  // 0x10000 would be 100.00 MHz, below the band, and 0x2A70 contains a digit that is not decimal.
  for (const auto& [squawk, vhf] : {std::pair{-8613, -8613}, {0x7800, 0x10000}, {0x4A21, 0x2A70}, {-1, -1}}) {
    host_reports(squawk, vhf);
    EXPECT_TRUE(Shows(kThird, "4321")) << squawk;
    EXPECT_EQ(FindText(kFirst, "     1").value().text, "     121.900") << vhf;
  }
  // Good values are taken up again at once. The leading 1 of a frequency may be left out, so
  // 0x2270 is 122.70.
  host_reports(0x1200, 0x2270);
  EXPECT_TRUE(Shows(kThird, "1200"));
  EXPECT_EQ(FindText(kFirst, "     1").value().text, "     122.700");
}

// A flight deck that starts powered has its screens up with its displays, not a power-up later.
TEST_F(TuningPanel, APoweredStartHasTheScreensUpAtOnce) {
  // There is no waiting for the screens here, unlike in PowerUp, because their immediate presence
  // is what is tested.
  Start();
  EXPECT_TRUE(Shows(kFirst, "DATA"));
  EXPECT_TRUE(Shows(kThird, "XPDR CODE"));
}

TEST_F(TuningPanel, TheBatteryWakesOnlyTheFirstScreenWhichCanBeSwitchedOff) {
  StartCold();
  EXPECT_FALSE(Shows(kFirst, "VHF"));
  Set("ZX_OH_ELE_BAT_Button", 1);
  ASSERT_TRUE(WaitUntil([&] { return bool(Shows(kFirst, "VHF")); }, 120));
  // The first screen comes up in stages, with VHF before DATA. The second stays dark on battery
  // power even after the first is complete.
  EXPECT_FALSE(Shows(kFirst, "DATA"));
  Wait(10);
  EXPECT_TRUE(Shows(kFirst, "DATA"));
  EXPECT_FALSE(Shows(kSecond, "CABIN"));
  Press("OFF");
  Wait(2);
  EXPECT_FALSE(Shows(kFirst, "VHF"));
}

}  // namespace
}  // namespace k40::fbw
