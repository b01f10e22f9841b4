/*
 * Stores points with awkward texts in a PointList and checks that each reads back unchanged
 * through its reference and that lookups by ident find the right ones.
 */
#include "navdata/point_list.h"

#include "navdata_test.h"

namespace k40::deck {
namespace {

// The fields that a list keeps, as one text.
std::string Fields(const NavFix& point) {
  return point.ident + "|" + point.name + "|" + std::to_string(point.pos.lat) + "," + std::to_string(point.pos.lon) +
         "|" + point.kind + "|" + point.freq + "|" + std::to_string(point.longest_runway_ft) + "|" +
         point.elevation_text;
}

TEST(PointList, GivesBackEveryPointAsItWasGiven) {
  const std::string long_name(255, 'N');  // the shortest that does not fit a length of one byte
  // The idents fall on both sides of eight characters, with names equal to them or not. The
  // explicit length carries one name past its NUL, where a plain literal would end.
  std::vector<NavFix> points = {
      {.ident = "SEVENCH", .name = "SEVENCH", .pos = {1.25, -2.5}, .kind = "I"},
      {.ident = "EIGHTCHR", .name = "EIGHTCHR", .kind = "I"},
      {.ident = "SEA", .name = "SEATTLE", .pos = {47.43536, -122.30961}, .kind = "V", .freq = "116.80"},
      {.ident = "", .name = long_name, .kind = ""},
      {.ident = "A LONG IDENTIFIER", .name = std::string("NUL\0AND\xC3\xA9", 8), .freq = "---"},
      {.ident = "KSEA", .name = "SEATTLE", .kind = "APT", .longest_runway_ft = 11901.5, .elevation_text = "433"},
      {.ident = "LAST", .name = std::string(70000, 'M'), .pos = {-90, 180}},
  };
  for (int kind = 0; kind < 20; ++kind) points.push_back({.ident = "K", .kind = "KIND" + std::to_string(kind)});

  const PointList list(points);
  ASSERT_EQ(list.size(), points.size());
  for (size_t index = 0; index < points.size(); ++index) {
    EXPECT_EQ(Fields(*list[index]), Fields(points[index])) << index;
    // Fields prints positions with six decimals, so only this comparison would notice a smaller
    // loss of precision.
    EXPECT_EQ((*list[index]).pos, points[index].pos);
  }
  EXPECT_EQ(list.Find("A LONG IDENTIFIER"), list[4]);
  EXPECT_EQ(list.Find("EIGHTCHR"), list[1]);
  EXPECT_EQ(list.WithIdent("K").size(), 20u);
  // A lookup needs the whole ident: this one is EIGHTCHR without its last letter.
  EXPECT_FALSE(list.Find("EIGHTCH"));
}

}  // namespace
}  // namespace k40::deck
