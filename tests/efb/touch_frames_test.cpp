/*
 * Checks where the magenta touch frame is drawn, where the takeoff figures stand, and which
 * touches take effect. The fixture places the pointer, draws a page or popup into a recorded
 * picture and looks for the frame's pen along the expected box. Frame and touch have separate
 * areas, so the last test sends clicks to the handler at points where the two disagree.
 */
#include "displays/drawn_picture.h"
#include "efb/frame.h"
#include "efb/pages.h"
#include "efb/performance/letter_pad.h"
#include "efb/performance/option_popups.h"
#include "fixture/flight_deck.h"
#include "navdata/airports.h"

namespace k40::deck {
namespace {

// Where the magenta frame stands with the pointer at a given point. The frame follows the pointer over a key's face,
// which is not always the band that presses the key.
class EfbTouchFrames : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    // The runway popup needs two entries for the cases that point at its first and second row.
    airports.perf_landing_runways.assign(2, {});
    airports.perf_landing_runways[0].designator = "16L";
    airports.perf_landing_runways[1].designator = "34R";
  }

  static bool IsFramed(void (*draw)(const EfbFrame&), Point pointer, Rect box) {
    // The pointer has to be set before drawing, because the frame is decided while the page is
    // drawn.
    efb.unit[Side::Capt].touch_x = Truncate(pointer.x);
    efb.unit[Side::Capt].touch_y = Truncate(pointer.y);
    const DrawnPicture picture([draw](Canvas& canvas) { draw(EfbFrame{canvas, Side::Capt}); });
    const std::optional<Pen> pen = picture.PenThrough({box.Corner(), {box.Right(), box.Bottom()}});
    // With no pen along the box the result is empty, which counts as not framed; another colour or
    // width does too.
    return pen && *pen == Pen{{255, 19, 213}, 2};
  }

  // The popup function also needs a page, so these wrappers give it the plain signature that a
  // Case can hold.
  static void DrawLandingPopup(const EfbFrame& frame) { DrawEfbOptionPopup(frame, EfbPage::Landing); }
  static void DrawTakeoffPopup(const EfbFrame& frame) { DrawEfbOptionPopup(frame, EfbPage::Takeoff); }
};

TEST_F(EfbTouchFrames, FollowTheFaceOfWhatIsUnderThePointer) {
  struct Case {
    const char* what;
    EfbPopup popup;
    void (*draw)(const EfbFrame&);
    Point pointer;
    Rect box;
    bool is_framed;
  };
  // A box is x, y, width and height. AI OFF begins at y 86, so a pointer at 81 is outside and one
  // at 90 inside. The edges differ by element: COMPLETE ends at x 140 but is framed at 141, while
  // CG ends at 263 and is not framed at 266. The pointer at (320, 316) frames E, whose face ends
  // at 312, and J, which begins at 314, so two keys can be framed together.
  const Case kCases[] = {
      {"AI OFF, chosen above its face", EfbPopup::AntiIce, DrawLandingPopup, {260, 81}, {243, 86, 75, 25}, false},
      {"AI OFF", EfbPopup::AntiIce, DrawLandingPopup, {260, 90}, {243, 86, 75, 25}, true},
      {"TO, left of where it is chosen", EfbPopup::ThrustRating, DrawTakeoffPopup, {248, 60}, {243, 51, 75, 25}, true},
      {"TO, below its face", EfbPopup::ThrustRating, DrawTakeoffPopup, {260, 75}, {243, 51, 75, 25}, false},
      {"second runway, left of its band", EfbPopup::Runway, DrawLandingPopup, {172, 90}, {168, 82, 75, 25}, true},
      {"first runway, at its foot", EfbPopup::Runway, DrawLandingPopup, {200, 79}, {168, 55, 75, 25}, true},
      {"A", EfbPopup::None, DrawEfbLetterPad, {150, 300}, {133, 287, 39, 25}, true},
      {"between 1 and 2", EfbPopup::None, DrawEfbLetterPad, {45, 350}, {48, 341, 40, 25}, false},
      {"E, low in its band", EfbPopup::None, DrawEfbLetterPad, {320, 316}, {300, 287, 36, 25}, true},
      {"J in the same place", EfbPopup::None, DrawEfbLetterPad, {320, 316}, {300, 314, 36, 25}, true},
      {"Q", EfbPopup::None, DrawEfbLetterPad, {190, 380}, {176, 368, 40, 25}, true},
      {"8, low in its band", EfbPopup::None, DrawEfbLetterPad, {60, 425}, {48, 395, 40, 26}, true},
      {"H", EfbPopup::None, DrawEfbLetterPad, {230, 320}, {217, 314, 39, 25}, true},
      {"3, high in its band", EfbPopup::None, DrawEfbLetterPad, {100, 342}, {89, 341, 40, 25}, true},
      {"COMPLETE, right of its band", EfbPopup::None, DrawEfbOutputPopup, {141, 160}, {85, 148, 55, 25}, true},
      {"ARPT on TAKEOFF, at its left edge", EfbPopup::None, DrawEfbTakeoffPage, {101, 30}, {100, 25, 65, 25}, false},
      {"ARPT on LANDING, at its left edge", EfbPopup::None, DrawEfbLandingPage, {100, 30}, {100, 25, 65, 25}, true},
      {"SHOW LANDING, at its top", EfbPopup::None, DrawEfbTakeoffPage, {30, 304}, {5, 303, 60, 30}, true},
      {"SHOW TAKEOFF, at its foot", EfbPopup::None, DrawEfbLandingPage, {30, 334}, {5, 303, 60, 30}, false},
      {"WIND on LANDING, at its left edge", EfbPopup::None, DrawEfbLandingPage, {100, 150}, {100, 145, 65, 15}, true},
      {"CG, right of its box", EfbPopup::None, DrawEfbTakeoffPage, {266, 250}, {238, 245, 25, 15}, false},
  };
  efb.efb_send_to_fmc_checked = true;
  for (const Case& c : kCases) {
    // Set for each case, since the popup functions draw whichever popup is open.
    efb.efb_open_popup = c.popup;
    EXPECT_EQ(IsFramed(c.draw, c.pointer, c.box), c.is_framed) << c.what;
  }
}

TEST_F(EfbTouchFrames, TakeoffFiguresStandInTheirPlaces) {
  efb_takeoff.efb_to_wind_dir = 270;
  efb_takeoff.efb_to_wind_speed = 15;
  efb_takeoff.efb_to_qnh = 1013;
  // Marks the results as ready without running a calculation, so the rating set below is what gets
  // drawn.
  efb_takeoff.efb_to_calculated = true;
  efb_takeoff.efb_to_result_thrust = "TO1";
  const DrawnPicture page([](Canvas& canvas) { DrawEfbTakeoffPage(EfbFrame{canvas, Side::Capt}); });
  EXPECT_EQ(page.TextAt({105, 149}), "270/15 KT");
  EXPECT_EQ(page.TextAt({105, 209}), "1013");
  EXPECT_EQ(page.TextAt({68, 386}), "MTOGW");
  EXPECT_EQ(page.TextAt({168, 396}), "TO1");
}

// The frame alone moves: choosing is left to the bands.
TEST_F(EfbTouchFrames, AnAntiIceTouchAboveTheFaceChoosesAndACompleteTouchBesideItDoesNot) {
  efb.efb_page = EfbPage::Landing;
  efb.efb_open_popup = EfbPopup::AntiIce;
  // Five units above the face at y 86, where no frame is drawn, the touch still chooses and closes
  // the popup.
  OnEfbClick(260, 81, Side::Capt, EfbTouch::Press);
  EXPECT_EQ(efb_landing.efb_ldg_anti_ice, "AI OFF");
  EXPECT_EQ(efb.efb_open_popup, EfbPopup::None);

  efb.efb_return_page = EfbPage::Landing;
  efb.efb_page = EfbPage::OutputPopup;
  // With the box ticked, a touch that does nothing must have missed by its position. It lies one
  // unit right of the face, where the frame is still drawn.
  efb.efb_send_to_fmc_checked = true;
  OnEfbClick(141, 160, Side::Capt, EfbTouch::Press);
  EXPECT_EQ(efb.efb_page, EfbPage::OutputPopup);
}

}  // namespace
}  // namespace k40::deck
