/*
 * Places named gauges by pixel on one common stage, a table for each tab but the first, and joins
 * them in Views() with a name, a panel window and a hint. The bar and the window's keys use an
 * entry's index as its view number, so the order of the entries decides each tab's label and digit
 * key, and which tab Esc returns to.
 */
#include "host/window/views.h"

#include "host/gauges/panel.h"

namespace k40::sim {
namespace {

using enum Mount;

// Slots are x, y, width and height in these pixels, and must end within them: the captain's LEVERS
// end at 1524 + 388 = 1912.
constexpr Size kStage{1920, 1044};

// The du slots are close to 4:3 in every table, such as 730 by 549 here, so scale both sides
// together.
constexpr Slot kCaptain[] = {
    {"CAPT_CANC_RECALL_BUTTON", {20, 50, 190, 158}},
    {"DSP_CAPT", {226, 8, 500, 251}},
    {"MCP", {736, 8, 1166, 251}},
    {"du1", {18, 298, 730, 549}, Bezel},
    {"du2", {774, 298, 730, 549}, Bezel},
    {"LEVERS", {1524, 286, 388, 508}},
    {"OUTSIDE", {18, 876, 280, 157}, Bezel},
    {"standby", {330, 868, 172, 170}},
    {"CAPT_DU_MODE", {520, 868, 102, 170}},
    {"CAPT_CLOCK_BUTTON", {650, 920, 64, 64}},
    {"WINTOG", {774, 868, 730, 170}},
    {"GEAR_AUTOBRAKE", {1524, 806, 388, 234}},
};

// Also the tab to fly by on a laptop's screen: from the route's entry to the landing, with the flight display and
// the CDU's lines both large, and the EICAS memos and the barometer's STD as large as the flight deck shows them on
// a full HD screen.
constexpr Slot kFlightManagement[] = {
    {"MFK_CAPT", {8, 8, 164, 589}},           {"du5", {180, 8, 786, 589}, Bezel}, {"MCP", {8, 606, 890, 211}},
    {"GEAR_AUTOBRAKE", {908, 606, 188, 430}}, {"DSP_CAPT", {8, 826, 430, 216}},   {"du1", {1106, 8, 700, 525}, Bezel},
    {"du2", {1106, 543, 660, 495}, Bezel},
};

constexpr Slot kOverhead[] = {
    {"OVERHEAD", {30, 6, 988, 1032}},      {"du2", {1050, 20, 652, 490}, Bezel},
    {"du3", {1050, 536, 652, 490}, Bezel}, {"CAPT_CANC_RECALL_BUTTON", {1724, 10, 188, 156}},
    {"ENG_START", {1724, 176, 188, 563}},
};

constexpr Slot kPedestal[] = {
    {"TCP", {8, 8, 490, 560}},
    {"tcp3", {504, 8, 490, 560}},
    {"tcp2", {1000, 8, 490, 560}},
    {"LEVERS", {1498, 8, 416, 560}},
    {"du2", {20, 590, 584, 439}, Bezel},
    {"du5", {630, 590, 584, 439}, Bezel},
    {"ENG_START", {1240, 578, 156, 460}},
    {"GEAR_AUTOBRAKE", {1410, 578, 274, 460}},
};

constexpr Slot kFlightBags[] = {
    {"CAPT_EFB_PW", {100, 10, 800, 1024}},
    {"efb_fo", {1020, 10, 800, 1024}},
};

constexpr Slot kHeadUp[] = {
    {"OUTSIDE", {18, 18, 1420, 798}, Bezel},   {"MCP", {290, 834, 880, 206}},
    {"du1", {1466, 18, 438, 329}, Bezel},      {"LEVERS", {1456, 366, 458, 600}},
    {"GEAR_AUTOBRAKE", {1190, 834, 124, 206}}, {"CAPT_CANC_RECALL_BUTTON", {100, 866, 170, 141}},
};

constexpr Slot kGroundServices[] = {
    {kGroundServicePanel, {200, 12, 680, 1020}},
    {"du2", {1000, 20, 652, 490}, Bezel},
    {"du3", {1000, 536, 652, 490}, Bezel},
};

constexpr Slot kSwitches[] = {{"SWITCHES", {12, 12, 1896, 1020}}};

}  // namespace

constexpr const char* kEicasHint = "Small on this screen: Space over the EICAS enlarges it";

std::span<const View> Views() {
  // Built on the first call and kept until the program ends, so the span stays good between
  // frames. Key 3 gives index 2, the CDU, which the first hint calls tab 3: moving that row means
  // rewording the hint. A tenth entry would get a button but no digit key. Rows that leave out the
  // last fields keep kInCockpit and no hint.
  static const View kViews[] = {
      {"Flight deck", DeckLayout(), kInCockpit,
       "Small on this screen: tab 3 has the flight displays, the CDU and the MCP large"},
      {"Captain", {kStage, kCaptain, 272}, kInCockpit, kEicasHint},
      {"CDU", {kStage, kFlightManagement}, 4102},
      {"Overhead",
       {kStage, kOverhead},
       5015,
       "Small on this screen: Space over the overhead enlarges it, and the wheel scrolls it"},
      {"Pedestal", {kStage, kPedestal}, 5014, kEicasHint},
      {"Flight bags", {kStage, kFlightBags}, 4103},
      {"Head-up", {kStage, kHeadUp}},
      {"Ground", {kStage, kGroundServices}, 5013},
      {"Switches", {kStage, kSwitches}},
  };
  return kViews;
}

}  // namespace k40::sim
