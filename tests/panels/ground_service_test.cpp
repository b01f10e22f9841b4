/*
 * Clicks the ground service panel as a pilot would and checks the outcome in published variables,
 * events sent to the host, pixels of the panel and the door synoptic. Doors, power, chocks and
 * cabin lighting are covered, along with the effect of aircraft movement on them. Tests that read
 * pixels first require a build or run that has them.
 */
#include "displays/drawn_picture.h"
#include "displays/palette.h"
#include "displays/units/synoptics/pages.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"

namespace k40 {
namespace {

using testing::ElementsAre;

class GroundService : public FlightDeck {
 protected:
  void SetUp() override { Start(); }
  void Press(double x, double y) { Click("ZX_CONTROLPANEL", x, y); }

  bool IsRed(int x, int y) {
    const sim::Image picture = pilot().Picture("ZX_CONTROLPANEL");
    // Coordinates are in a panel 300 units wide and are scaled to the size the picture was really
    // drawn at.
    const int scale = picture.PixelSize().width / 300;
    const Color color = picture.PixelAt(x * scale, y * scale);
    return color.r > 2 * color.b;
  }
};

TEST_F(GroundService, ATimedDoorBlinksOpenAndIsLockedAtSpeed) {
  K40_NEEDS_PIXELS();
  EXPECT_FALSE(IsRed(49, 289));
  Press(80, 289);
  EXPECT_EQ(Get("DoorL3"), 1);
  for (const int frames : {40, 18}) {
    Frames(frames);
    EXPECT_TRUE(IsRed(49, 289));
  }
  Set("sim.ground_speed", 19.5);  // 10 m/s
  Press(80, 289);
  EXPECT_EQ(Get("DoorL3"), 1);
}

TEST_F(GroundService, AnExitIsMovedByTheHostAndFollowedWhenOthersMoveIt) {
  K40_NEEDS_PIXELS();
  Press(80, 90);
  EXPECT_THAT(Sent(KeyEvent::DoorPrefix), ElementsAre(0));
  EXPECT_THAT(Sent(KeyEvent::PickDoor0), ElementsAre(0));
  Wait(5);
  EXPECT_TRUE(IsRed(49, 90));

  // These events come from outside the panel, which must follow them without a click of its own.
  Event(KeyEvent::DoorPrefix);
  Event(KeyEvent::PickDoor0);
  for (const int seconds : {5, 1}) {
    Wait(seconds);
    EXPECT_FALSE(IsRed(49, 90));
  }
}

TEST_F(GroundService, PowerAndChocksGoWhenTheAircraftMoves) {
  Press(80, 60);
  Press(230, 60);
  Wait(2);
  // Both flags are 1 when set, so a sum of 2 needs both and a sum of 0 neither.
  EXPECT_EQ(Get("EXT_POWER_AVAIL") + Get("ZX_WheelChocks"), 2);
  Set("sim.ground_speed", 3);
  Wait(2);
  // Asking for power again while moving must have no effect.
  Press(80, 60);
  EXPECT_EQ(Get("EXT_POWER_AVAIL") + Get("ZX_WheelChocks"), 0);
}

TEST_F(GroundService, TheCabinSceneKeepsItsColourThroughABrightnessChange) {
  const struct {
    Point click;
    double scene;
  } steps[] = {{{20, 425}, 30}, {{275, 420}, 33}, {{140, 430}, 13}, {{160, 430}, 23}, {{258, 440}, 25}};
  // The steps build on each other, so their order matters: from 33 a colour click changes only the
  // tens, to 13 and 23, and the last click only the units, to 25.
  for (const auto& [click, scene] : steps) {
    Press(click.x, click.y);
    EXPECT_EQ(Get("ZX_Cabin_Light"), scene);
  }
}

TEST_F(GroundService, ADoorOpenedOnThePanelShowsOpenOnTheDoorSynoptic) {
  Press(80, 289);
  Wait(3);
  const deck::DrawnPicture page(deck::DrawDoorSynoptic);
  // Entry 3L lies 19 units left of the nose and 230 behind it; open, it is an amber outline whose top edge runs
  // straight between its rounded corners.
  EXPECT_EQ(page.TextAt({123, 304}), "");
  EXPECT_EQ(page.PenThrough({{122, 304}, {135, 304}}), Pen(deck::nominal::kAmber));
  EXPECT_EQ(std::ranges::count(page.Labels(), "M", &deck::DrawnPicture::Label::text), 7);
}

}  // namespace
}  // namespace k40
