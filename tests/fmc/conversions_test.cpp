/*
 * Checks heading and map geometry, the text forms of positions, dates and frequencies, and
 * automatic VOR tuning against fixed expected values. The geometry and text functions mostly take
 * plain arguments and are judged by what they return. The date and tuning functions take none, so
 * their tests first write the shared clock, station table and receiver state.
 */
#include "common/conversions.h"

#include <gtest/gtest.h>

#include "cdu/navigation_state.h"
#include "common/flight_data.h"
#include "fmc/headings.h"
#include "fmc/radio_tuning.h"
#include "navdata/nearest.h"

namespace k40::deck {
namespace {

// A half turn goes by the sign of to - from: 90 - 270 is negative and gives Left, 270 - 90 gives
// Right. The 0.3 degrees from 359.9 to 0.2 count as angle 0, on the Right like no turn at all.
TEST(Headings, TurnTheShorterWay) {
  const struct {
    double from, to;
    Side side;
    double angle;
  } cases[] = {{350, 10, Side::Right, 20}, {10, 350, Side::Left, 20},   {90, 90, Side::Right, 0},
               {270, 90, Side::Left, 180}, {90, 270, Side::Right, 180}, {359.9, 0.2, Side::Right, 0}};
  for (const auto& [from, to, side, angle] : cases) {
    const HeadingChange turn = TurnDirectionAndAngle(from, to);
    EXPECT_EQ(turn.side, side) << from << " to " << to;
    EXPECT_EQ(turn.angle, angle) << from << " to " << to;
  }
}

TEST(Headings, MapPointsLieClockwiseFromTheReferenceHeading) {
  // Bearing 20 is 30 degrees clockwise of heading 350, so x gains 100 sin 30 = 50 and y, which
  // grows downwards, loses 100 cos 30 = 86.6025.
  const Point point = OffsetPointByBearing({10, 20}, 100, 20, 350);
  EXPECT_NEAR(point.x, 60, 1e-9);
  EXPECT_NEAR(point.y, 20 - 86.6025, 1e-4);
}

TEST(Conversions, Positions) {
  const auto both = [](const LatLonText& text) { return text.lat + " " + text.lon; };
  // Seconds are cut, not rounded: 0.3758 degrees is 22.548 minutes, and 0.548 minutes is 32.88
  // seconds, shown as 32.
  EXPECT_EQ(both(FormatLatLonDms({47.3758, -122.25})), "N47:22:32 W122:15:00");
  EXPECT_EQ(both(FormatLatLonDms({-0.5, 8.5})), "S00:30:00 E08:30:00");
  EXPECT_EQ(both(FormatLatLonDmTenths({47.3758, -47.99})), "N47:22:50 W47:59:40");
  // 0.9995 degrees is 59.97 minutes, which rounds to 60.0 and must carry into the degrees.
  EXPECT_EQ(both(FormatLatLonDmTenths({47.9995, 0})), "N48:00:00 W00:00:00");
}

TEST(Conversions, DatesFollowTheRealCalendar) {
  // Day 60 tells leap years apart: 31 + 29 makes it 29FEB, 31 + 28 leaves it 1MAR. Day 0 still
  // reads as 1JAN.
  const struct {
    int year, day;
    const char* date;
  } cases[] = {{2023, 0, "1JAN"},   {2023, 31, "31JAN"}, {2023, 32, "1FEB"}, {2023, 60, "1MAR"},
               {2024, 60, "29FEB"}, {2028, 60, "29FEB"}, {2100, 60, "1MAR"}, {2023, 366, "31DEC"}};
  for (const auto& [year, day, expected] : cases) {
    sim_clock.zulu_year = year;
    sim_clock.zulu_day = day;
    const DateText date = FormatSimDate();
    EXPECT_EQ(std::to_string(date.day_of_month) + date.month, expected) << year;
  }
}

TEST(Conversions, Frequencies) {
  // Results are whole hundredths, however many decimals are typed; blank, negative or wordy text
  // gives 0.
  const std::pair<const char*, int> cases[] = {{"116.80", 11680}, {"112.5", 11250}, {"113", 11300}, {"109.300", 10930},
                                               {"", 0},           {"   ", 0},       {"-12.30", 0},  {"NONE", 0}};
  for (const auto& [text, frequency] : cases) EXPECT_EQ(FrequencyFromText(text), frequency) << text;
}

TEST(VorAutoTuning, LeavesManualReceiversAndIgnoresStationsWithoutAFrequency) {
  nearest.nearest_vor_table[1].freq = "116.80";
  nearest.autotune_vor1_slot = 1;
  nearest.autotune_vor2_slot = 2;
  vor_tuning[Side::Right].freq = 11300;
  AutoTuneVorFrequencies();
  EXPECT_EQ(vor_tuning[Side::Left].freq, 11680);
  EXPECT_EQ(vor_tuning[Side::Right].freq, 11300);

  // The right receiver's slot now names a station that has a frequency, so only the manual mode
  // can keep 11300.
  nearest.autotune_vor2_slot = 1;
  vor_tuning[Side::Right].tune_mode = VorTuneMode::Manual;
  AutoTuneVorFrequencies();
  EXPECT_EQ(vor_tuning[Side::Right].freq, 11300);
}

}  // namespace
}  // namespace k40::deck
