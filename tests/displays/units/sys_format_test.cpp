/*
 * Clicks the tabs of the SYS format and draws its status and electrical pages. The selected page
 * is kept per half in the shared display state, so the tests write it, click and read it back. The
 * plain tests call the click and drawing functions directly; those on the flight deck start it
 * first, with engines running or cold, because the electrical page depends on more than the values
 * they set.
 */
#include <gtest/gtest.h>

#include "controls/state/annunciators.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/hydraulics.h"
#include "displays/drawn_picture.h"
#include "displays/palette.h"
#include "displays/units/clicks/dispatch.h"
#include "displays/units/state.h"
#include "displays/units/synoptics/pages.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using enum SynopticPage;

// SYS in both halves, so that a click in one half can be checked against the same format in the
// other.
constexpr DuContentCode kSysSys = 65;
const Pen kFlow{nominal::kGreen, 4};
const Pen kActive{nominal::kGreen, 2};
const Pen kIdle{nominal::kWhite, 2};

TEST(SysTabs, AClickSelectsThePageOfItsOwnHalf) {
  // The way back to Stat depends on the page: (45, 20) does nothing on Fuel but returns from
  // Maint. On Cb, x 50 returns and x 60 does not.
  const struct {
    SynopticPage before;
    DuPoint click;
    SynopticPage after;
  } cases[] = {
      {Stat, {60, 10}, Elec},   {Stat, {100, 22}, Hyd},  {Stat, {160, 10}, Fuel}, {Stat, {200, 0}, Air},
      {Stat, {277, 10}, Door},  {Stat, {2, 30}, Gear},   {Stat, {60, 48}, Fctl},  {Stat, {120, 40}, EfisDsp},
      {Stat, {200, 40}, Maint}, {Stat, {250, 40}, Cb},   {Fuel, {41, 24}, Stat},  {Fuel, {45, 20}, Fuel},
      {Fuel, {60, 23}, Fuel},   {Maint, {45, 20}, Stat}, {Cb, {50, 10}, Stat},    {Cb, {60, 10}, Cb},
  };
  display_units.du_lower_mode = kSysSys;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.click.x << ',' << c.click.y);
    display_units.du_lower_l_sys_page = display_units.du_lower_r_sys_page = c.before;
    OnDisplayClick(c.click, DisplayUnit::Lower);
    EXPECT_EQ(display_units.du_lower_l_sys_page, c.after);
    // Both halves started on the same page, so a click that reached the wrong half, or both, would
    // show here.
    EXPECT_EQ(display_units.du_lower_r_sys_page, c.before);
    // The same spot in the right half lies 283 further on: (60, 10) becomes (343, 10).
    OnDisplayClick({c.click.x + 283, c.click.y}, DisplayUnit::Lower);
    EXPECT_EQ(display_units.du_lower_r_sys_page, c.after);
  }
}

TEST(SysTabs, ShowAnAbnormalSystemAndTheCursor) {
  display_units.du_fo_inb_mode = kSysSys;
  synoptic_status.hyd_tab_colour = SynopticStatus::Abnormal;
  config.DisplayUnitBrightness = 0.5;
  // The false makes this a move without a press. The point lies in the second row's tab that
  // starts at (58, 28), which gets the cursor box but must not be selected.
  OnDisplayUnitMouse({60, 30}, DisplayUnit::FoInboard, false);

  const DrawnPicture picture(DisplayUnit::FoInboard);
  EXPECT_EQ(picture.Find("HYD").color, (Color{116, 91, 31}));
  EXPECT_EQ(picture.Find("FUEL").color, (Color{111, 115, 116}));
  // The box keeps its full colour at half brightness, while the tab texts above are dimmed.
  EXPECT_EQ(picture.PenThrough({{58, 28}, {111, 50}}), Pen(Color{255, 19, 213}, 2));
  EXPECT_FALSE(picture.PenThrough({{340, 28}}));
  EXPECT_EQ(display_units.du_fo_inb_l_sys_page, Stat) << "a move is no click";
}

TEST(StatPage, ShowsHydraulicsAndTheApuOnlyWhileItTurns) {
  hydraulics.sys_press.left = 3000;
  hydraulics.hydr_c_sys_press = 0;
  // 9.4 is just too slow for the APU block to appear; 9.5, set below, shows it.
  apu.apu_rpm = 9.4;
  const DrawnPicture cold(DrawStatPage);
  EXPECT_EQ(cold.TextAt({88, 105}), "0.99");
  EXPECT_EQ(cold.TextAt({88, 117}), "3000");
  EXPECT_EQ(cold.TextAt({156, 105}), "1.01");
  // Pressures are padded to four places, so 0 comes with three spaces before it.
  EXPECT_EQ(cold.TextAt({156, 117}), "   0");
  EXPECT_EQ(cold.TextAt({77, 204}), "1950");
  EXPECT_EQ(cold.TextAt({217, 204}), "1.00");
  EXPECT_EQ(cold.TextAt({104, 152}), "");

  apu.apu_rpm = 9.5;
  const DrawnPicture turning(DrawStatPage);
  EXPECT_EQ(turning.TextAt({104, 152}), "9.5");
  EXPECT_EQ(turning.TextAt({184, 152}), "  50 C");
}

using SysFormat = FlightDeck;

TEST_F(SysFormat, WorksOnTheFirstOfficersOutboardUnit) {
  Start();
  // Code 95 is SYS on the left and PFD on the right.
  display_units.du_fo_outb_mode = 95;
  EXPECT_TRUE(DrawnPicture(DisplayUnit::FoOutboard).Has("HYDRAULIC"));
  Click("du4", 250, 40);
  // The outboard unit has no page of its own here: a click on it changes the page of the first
  // officer's inboard unit.
  EXPECT_EQ(display_units.du_fo_inb_l_sys_page, Cb);
  const DrawnPicture picture(DisplayUnit::FoOutboard);
  EXPECT_TRUE(picture.Has("NO CIRCUIT PROTECTION DEVICE FOUND"));
  EXPECT_TRUE(picture.Has("SYS MENU"));
  // The circuit breaker page has a single SYS MENU key in place of the tabs, so their names are
  // gone.
  EXPECT_FALSE(picture.Has("ELEC"));
}

TEST_F(SysFormat, ElecShowsWhichSourceFeedsTheBuses) {
  Start();
  // Removes the sources that Start brought up, leaving ground power as the only one.
  electrical = {};
  electrical.fwd_ext_pwr_avail = electrical.ext_ac_pwr = true;
  // 180 is the lowest level tested at which the main bus is green; 179 further down turns it
  // amber.
  electrical.power_level = 180;
  const DrawnPicture on_ground_power(DrawElecSynoptic);
  EXPECT_EQ(on_ground_power.PenThrough({{50, 117}, {50, 191}}), kFlow);
  EXPECT_EQ(on_ground_power.Find("L1 MAIN").color, nominal::kGreen);

  electrical.gen.right[1].pwr = electrical.apu_gen_pwr = true;
  // One engine generator and the APU now feed the buses. Ground power stays available, so its box
  // remains green while its line goes idle.
  electrical.eng_gens = 1;
  const DrawnPicture one_generator(DrawElecSynoptic);
  EXPECT_EQ(one_generator.PenThrough({{40, 117}, {60, 139}}), kActive);
  EXPECT_EQ(one_generator.PenThrough({{50, 140}, {50, 193}}), kIdle);
  EXPECT_EQ(one_generator.PenThrough({{130, 93}, {131, 191}}), kFlow);
  EXPECT_EQ(one_generator.PenThrough({{242, 239}, {242, 284}}), kFlow);
  EXPECT_EQ(one_generator.PenThrough({{210, 237}, {210, 262}}), kIdle);

  // A second engine generator relieves the APU, whose line must then go idle although apu_gen_pwr
  // is still set.
  electrical.eng_gens = 2;
  electrical.power_level = 179;
  electrical.gen.left[1].drvdisc_button = true;
  const DrawnPicture relieved(DrawElecSynoptic);
  EXPECT_EQ(relieved.PenThrough({{130, 115}, {131, 193}}), kIdle);
  EXPECT_EQ(relieved.Find("L1 MAIN").color, nominal::kAmber);
  // Only the drive whose disconnect was pressed turns amber; its neighbour on the same side stays
  // green.
  EXPECT_EQ(relieved.PenThrough({{62, 314}, {88, 288}}), Pen(nominal::kAmber, 2));
  EXPECT_EQ(relieved.PenThrough({{30, 288}, {56, 314}}), kActive);
}

TEST_F(SysFormat, ElecShedsNoLoadWithBothEnginesRunning) {
  Start();
  // A selector at Start sheds nothing by itself while both engines are running.
  engine_controls.left.start_selector = StartSelector::Start;
  EXPECT_FALSE(DrawnPicture(DrawElecSynoptic).Has("AIR"));
}

TEST_F(SysFormat, ElecListsTheLoadsShedForTheFirstEngineStart) {
  StartCold();
  // Being cold isn't enough either: the list appears only once the selector and the start sequence
  // below say that a start is under way.
  EXPECT_FALSE(DrawnPicture(DrawElecSynoptic).Has("AIR"));
  engine_controls.right.start_selector = StartSelector::Start;
  engine_controls.right.start_seq = StartSequence::StarterEngaged;
  const DrawnPicture picture(DrawElecSynoptic);
  EXPECT_EQ(picture.TextAt({110, 341}), "WINDOW HEAT");
  EXPECT_EQ(picture.TextAt({110, 381}), "MISC HEATERS");
  EXPECT_EQ(picture.PenThrough({{198, 288}, {224, 314}}), kIdle);
}

}  // namespace
}  // namespace k40::deck
