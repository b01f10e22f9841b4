/*
 * Sends clicks and remote input straight to their handlers and checks the state that they change.
 * A click is resolved by the display unit, by the content code that the unit shows and by the half
 * it falls in, which together tell whose CDU or map it works. No frames run between a click and
 * its checks, so key codes and requests are still there to be seen, and tests clear them where
 * they click again.
 */
#include <gtest/gtest.h>

#include <climits>

#include "cdu/state.h"
#include "common/flight_data.h"
#include "controls/actions/external_input.h"
#include "controls/state/sounds.h"
#include "displays/drawn_picture.h"
#include "displays/nd/state.h"
#include "displays/units/clicks/dispatch.h"
#include "displays/units/state.h"
#include "efb/state.h"
#include "fixture/flight_deck.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using enum DisplayUnit;
class Clicks : public FlightDeck {
  void SetUp() override { Start(); }
};

using Kind = CduEventData::Kind;
using Target = CduEventData::Target;

constexpr DuContentCode kNdCdu = 42;
constexpr DuContentCode kCduNd = 8;

NdSettings& capt_nd = nd_settings[Side::Capt];
NdSettings& fo_nd = nd_settings[Side::Fo];

// The clicks arrive in the order given, and later ones may depend on the menu or mode that earlier
// ones left.
void ClickAll(DisplayUnit unit, std::initializer_list<DuPoint> points) {
  for (const DuPoint point : points) OnDisplayClick(point, unit);
}

// On the lower unit the half decides whose CDU is worked, on an outboard unit the pilot who sits
// there. The first two cases mark the keys' left edge: x = 10 is L1, x = 9 is nothing. The click
// sounds even where it reaches no key.
TEST_F(Clicks, ReachTheCduThatTheHalfShows) {
  const struct {
    DisplayUnit unit;
    DuContentCode code;
    DuPoint click;
    CduKeyCode capt;
    CduKeyCode fo;
  } cases[] = {
      {Lower, 3, {10, 42}, CduKeyCode::L1, CduKeyCode::None},
      {Lower, 3, {9, 42}, CduKeyCode::None, CduKeyCode::None},
      {Lower, 3, {558, 200}, CduKeyCode::None, CduKeyCode::R6},
      {CaptOutboard, 80, {293, 70}, CduKeyCode::L2, CduKeyCode::None},
      {FoOutboard, 89, {145, 98}, CduKeyCode::None, CduKeyCode::R3},
      {CaptInboard, 6, {293, 70}, CduKeyCode::None, CduKeyCode::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << ": " << c.click.x << ',' << c.click.y);
    cdus.left.lsk = cdus.right.lsk = CduKeyCode::None;
    sounds.click_sound_request = ClickCode::None;
    display_units.Content(c.unit) = c.code;
    OnDisplayClick(c.click, c.unit);
    EXPECT_EQ(cdus.left.lsk, c.capt);
    EXPECT_EQ(cdus.right.lsk, c.fo);
    EXPECT_EQ(sounds.click_sound_request, ClickCode::CursorClick);
  }
}

// No content is set here: the test counts on Start leaving the captain's CDU in the lower unit's
// left half.
TEST_F(Clicks, OnACduDropOnlyItsOwnKeyboardFocus) {
  cdus.left.focus_key = cdus.right.focus_key = CduKeyCode::L4;
  OnDisplayClick({10, 42}, Lower);
  EXPECT_EQ(cdus.left.focus_key, CduKeyCode::None);
  EXPECT_EQ(cdus.right.focus_key, CduKeyCode::L4);
}

TEST_F(Clicks, WorkTheNdOverlayMenu) {
  display_units.du_lower_mode = kNdCdu;
  OnDisplayClick({240, 63}, Lower);
  EXPECT_FALSE(IsOn(capt_nd.nd_wxr_on)) << "the menu is closed";

  capt_nd.nd_tfc_on = NdLayer::Glareshield;
  // The first click opens the menu. Weather and terrain exclude each other, so the click on
  // terrain takes weather off again. Traffic, already on from the glareshield, is switched off by
  // its click and does not pass to the menu.
  ClickAll(Lower, {{250, 10}, {240, 63}, {240, 79}, {240, 100}, {240, 120}});
  EXPECT_EQ(capt_nd.nd_wxr_on, NdLayer::Off);
  EXPECT_EQ(capt_nd.nd_terr_on, NdLayer::Menu);
  EXPECT_EQ(capt_nd.nd_tfc_on, NdLayer::Off);
  const DrawnPicture picture(Lower);
  EXPECT_EQ(picture.FillThrough({{226, 75}, {232, 81}}), (Color{0, 250, 0}));
  EXPECT_EQ(picture.FillThrough({{226, 59}, {232, 65}}), (Color{82, 82, 82}));
  EXPECT_TRUE(picture.PenThrough({{220, 120}, {229, 115}})) << "APT is ticked";
  EXPECT_FALSE(picture.PenThrough({{220, 138}, {229, 133}})) << "WPT is not";

  // In PLAN the line at 70 is WPT, which stood at 133 to 138 in the menu before.
  ClickAll(Lower, {{150, 10}, {240, 70}, {240, 175}});
  EXPECT_TRUE(capt_nd.nd_wpt_on) << "the PLAN menu has its own lines";
  EXPECT_FALSE(capt_nd.nd_pos_on);
  EXPECT_FALSE(capt_nd.nd_menu);
}

TEST_F(Clicks, OnTheFullSizeNdHaveTheirOwnZones) {
  flight.plane_pos = {47, -122};
  // Going to PLAN starts over from the aircraft: the leg goes from 4 to 0 and the centre to the
  // plane's position.
  fo_nd.nd_plan_center_leg = 4;
  ClickAll(FoInboard, {{530, 10}, {510, 40}, {200, 10}});
  EXPECT_TRUE(fo_nd.nd_vsd_on);
  EXPECT_EQ(fo_nd.nd_mode, NdMode::Plan);
  EXPECT_EQ(fo_nd.nd_plan_center_leg, 0);
  EXPECT_EQ(fo_nd.nd_map_center, (LatLon{47, -122}));
  EXPECT_EQ(DrawnPicture(FoInboard).TextAt({516, 44}), "APT");

  OnDisplayClick({350, 10}, FoInboard);
  EXPECT_EQ(fo_nd.nd_mode, NdMode::Map);
  EXPECT_EQ(capt_nd.nd_map_center, LatLon{});
}

TEST_F(Clicks, CentreTheMap) {
  constexpr DuPoint kDest{370, 400};
  constexpr DuPoint kCtrOn{480, 400};
  display_units.du_lower_mode = kCduNd;
  fo_nd.nd_picked_pos = {10, 20};
  ClickAll(Lower, {kDest, kCtrOn});
  EXPECT_EQ(fo_nd.nd_map_center, LatLon{}) << "no route, and nothing in the scratchpad";

  // Degrees and minutes: N10 00.0 and E020 00.0 give {10, 20}. An entry that is taken empties the
  // scratchpad and the picked place; one that is not found stays for the pilot to correct.
  cdus.right.scratchpad = "N1000.0E02000.0";
  OnDisplayClick(kCtrOn, Lower);
  EXPECT_EQ(fo_nd.nd_map_center, (LatLon{10, 20}));
  EXPECT_EQ(fo_nd.nd_picked_pos, LatLon{});
  EXPECT_EQ(cdus.right.scratchpad, "");

  cdus.right.scratchpad = "QQQQQ";
  OnDisplayClick(kCtrOn, Lower);
  EXPECT_EQ(cdus.right.scratchpad, "QQQQQ");
  cdus.right.scratchpad = "KSEA";
  OnDisplayClick(kCtrOn, Lower);
  EXPECT_NEAR(fo_nd.nd_map_center.lat, 47.45, 0.05);

  route.active_route_legs.resize(3);
  // The destination is the last of the three legs, index 2, and not the leg at stpos.
  route.active_route_legs[2].pos = {45, -120};
  route.stpos = 1;
  OnDisplayClick(kDest, Lower);
  EXPECT_EQ(fo_nd.nd_map_center, (LatLon{45, -120}));
}

TEST_F(Clicks, OnTheMapServeAnArmedRequestInsteadOfTheKeys) {
  display_units.du_lower_mode = kNdCdu;
  // The second click falls where the menu's key was in the overlay test, but the request armed by
  // the first takes it, and the menu stays closed.
  ClickAll(Lower, {{140, 400}, {250, 10}});
  EXPECT_TRUE(capt_nd.nd_cursor_center_request);
  EXPECT_FALSE(capt_nd.nd_cursor_on);
  EXPECT_FALSE(capt_nd.nd_menu);

  fo_nd.nd_centering_mode = true;
  display_units.du_capt_inb_mode = kCduNd;
  // Neither the captain's inboard unit nor a point as low as 385 serves the first officer's
  // request. A click on the lower unit's left half does, although the captain's map is shown
  // there.
  OnDisplayClick({400, 200}, CaptInboard);
  OnDisplayClick({100, 385}, Lower);
  EXPECT_FALSE(fo_nd.nd_pick_request);
  OnDisplayClick({100, 200}, Lower);
  EXPECT_TRUE(fo_nd.nd_pick_request) << "the lower unit serves both pilots";
}

class RemoteInput : public FlightDeck {
  void SetUp() override { Start(); }
};

TEST_F(RemoteInput, TypesIntoTheChosenCdu) {
  // The last four codes, among them the extremes of int, belong to no key and must leave the text
  // as it was.
  for (const int code : {20, 45, 7, 15, 16, 17, 19, 46, 48, 21, 49, 0, 53, INT_MIN, INT_MAX}) {
    ProcessExternalInput({Target::FoCdu, Kind::Key, code});
  }
  EXPECT_EQ(cdus.right.scratchpad, "AZ19.0 /");
  EXPECT_EQ(cdus.left.scratchpad, "");
}

TEST_F(RemoteInput, ClicksTheLowerUnit) {
  remote_viewers.cdu_remote_refresh = false;
  // A touch with x = 0 is dropped and does not ask for a refresh.
  ProcessExternalInput({Target::FoCdu, Kind::Touch, 0, 0, 100});
  EXPECT_FALSE(remote_viewers.cdu_remote_refresh);

  // The touch works whatever the lower unit shows at that point, here the captain's CDU, though it
  // came from the first officer's. It leaves the cursor where it was; the captain's touch below
  // moves it.
  ProcessExternalInput({Target::FoCdu, Kind::Touch, 0, 150, 100});
  EXPECT_EQ(cdus.left.lsk, CduKeyCode::R3);
  EXPECT_EQ(display_units.l_rel, DuPoint{});
  EXPECT_TRUE(remote_viewers.cdu_remote_refresh);

  ProcessExternalInput({Target::CaptCdu, Kind::Touch, 0, 150, 100});
  EXPECT_EQ(display_units.l_rel, (DuPoint{150, 100}));
}

TEST_F(RemoteInput, WorksTheCaptainsFlightBag) {
  const auto press = [](int code) { ProcessExternalInput({Target::CaptEfb, Kind::Key, code}); };
  remote_viewers.efb_remote_refresh = false;
  ProcessExternalInput({Target::CaptEfb, Kind::Ignored, 0, 10, 10});
  EXPECT_FALSE(remote_viewers.efb_remote_refresh);

  // Away from the chart list the key turns no page, yet the remote picture is still refreshed.
  press(55);
  EXPECT_FALSE(efb.efb_pgup_pressed);
  EXPECT_TRUE(remote_viewers.efb_remote_refresh);
  efb.efb_page = EfbPage::ChartList;
  // Near enough to the top that one step must stop at 1.0.
  efb.efb_brightness = 0.95;
  for (const int code : {55, 60, 77, 59}) press(code);
  EXPECT_TRUE(efb.efb_pgup_pressed);
  EXPECT_EQ(efb.efb_brightness, 1.0);
  EXPECT_EQ(efb.unit.left.key, EfbKey::R8);
  EXPECT_FALSE(efb.unit.left.power);
}

}  // namespace
}  // namespace k40::deck
