/*
 * Checks the primary flight display, the head-up display and the standby display by drawing them
 * into recorded pictures and looking up texts, pens and fills by position. Tests on the settled
 * fixture write the shared flight, autopilot and speed variables directly and draw at once, so
 * that the simulation does not overwrite them in between. Tests that need the whole chain start
 * the flight deck themselves, act through keys, simulator variables and CDU entries, wait, and
 * read what the running gauges drew. Positions are given as offsets from each display's centre,
 * with y growing downward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "controls/state/autoflight.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "controls/state/flight_phase.h"
#include "core/state.h"
#include "displays/drawn_picture.h"
#include "displays/instruments/flight/attitude.h"
#include "displays/instruments/hud.h"
#include "displays/instruments/hud/elements.h"
#include "displays/instruments/pfd.h"
#include "displays/instruments/standby.h"
#include "displays/palette.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// Offsets given to OnPfd count from here, on the canvas that holds both halves of the display
// unit; Pfd draws the right half.
constexpr Point kPfdCentre{373, 128};
constexpr Point kBoresight{240, 150};
constexpr Color kPfdMagenta{201, 8, 233};

DrawnPicture Pfd(DisplayUnit unit = DisplayUnit::CaptOutboard) {
  return DrawnPicture([unit](Canvas& canvas) { DrawPfd(canvas, {unit, Half::Right}, false); });
}
DrawnPicture Hud() { return DrawnPicture(DrawHud); }
Point OnPfd(double x, double y) { return kPfdCentre + Point{x, y}; }

// The figures that stand level in a readout's window, from left to right.
std::string Reading(const DrawnPicture& picture, Rect middle_row) {
  std::string reading;
  for (const DrawnPicture::Label& label : picture.Labels()) {
    // Takes only labels whose anchor lies in a thin strip, so figures of a rolling drum that stand
    // above or below the window's middle are skipped. The reading comes out in the right order
    // only if the figures are drawn from left to right.
    if (middle_row.Contains(label.at)) reading += label.text;
  }
  return reading;
}

// Started in level flight and then left standing, so that what a test sets stays as it is.
class FlightDisplays : public FlightDeck {
  void SetUp() override {
    Start();
    PutInFlight({47.6, -122.3}, 3000, 180, 200);
    Wait(3);
    // Zeroed after the last wait, because the running simulation would otherwise write its own
    // values over them. A test that waits again has to set what it relies on afterwards.
    flight.plane_pitch = flight.plane_bank = flight.vert_spd = flight.drift_angle = 0;
    // The flight director needs the host's state and the captain's switch to agree.
    host_ap.flight_director_on = autoflight.fd_switch[Side::Capt] = true;
  }
};

TEST_F(FlightDeck, PfdShowsFlagsUntilItHasStarted) {
  StartCold();
  Set("ZX_OH_ELE_BAT_Button", 1);
  Wait(2);
  Set("ext_power_avail", 1);
  Wait(1);
  // External power is made available before its button is pressed, and the battery comes on before
  // both.
  Set("ZX_OH_FWDEXTPWR_RIGHT_Button", 1);
  Wait(4);
  EXPECT_TRUE(ShowsAll("du1", {"ATT", "F/D", "RA"}));
  EXPECT_FALSE(Pfd().Has("80"));
  // The flags are checked about four seconds after power is connected and must have given way to
  // the tapes ten seconds later.
  Wait(10);
  EXPECT_FALSE(Pfd().Has("ATT"));
  EXPECT_TRUE(Pfd().Has("80"));
}

TEST_F(FlightDeck, AnUnknownAircraftHasOnlyTheStandbyDisplay) {
  // The configuration must be in place before Start, so that the flight deck finds this aircraft
  // when it comes up.
  PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg", "[fltsim.0]\ntitle=Other\nsim=zxk40-8\nmodel=ge\npanel=\n");
  Start();
  Wait(2);
  for (const char* gauge : {"du1", "du2", "du3", "du4", "du5", "hud"}) EXPECT_FALSE(Shows(gauge, "")) << gauge;
  EXPECT_TRUE(Shows("standby", "STD"));
}

TEST_F(FlightDeck, StandbyBaroFollowsItsUnitKey) {
  Start();
  // 1020 hPa divided by 33.864 is 30.12 inches. At the standard 1013.25 below, the display writes
  // STD in place of a figure.
  Set("sim.baro", 1020);
  Wait(1);
  EXPECT_TRUE(ShowsAll("standby", {"30.12", "IN"}));
  Set("ZX_MAIN_SPFD_HPIN_Button", 1);
  Wait(2);
  EXPECT_TRUE(ShowsAll("standby", {"1020", "HPA"}));
  Set("sim.baro", 1013.25);
  Wait(1);
  EXPECT_TRUE(Shows("standby", "STD"));
}

TEST_F(FlightDisplays, ModesAndStatusAreAnnunciated) {
  autoflight.ap_engaged = autoflight.at_armed = {true, true};
  autoflight.at_mode = AtMode::Mach;
  autoflight.ap_lat_mode = LatMode::Lnav;
  autoflight.ap_vert_mode = VertMode::VnavPth;
  for (const char* text : {"SPD", "LNAV", "VNAV PTH", "A/P"}) EXPECT_TRUE(Pfd().Has(text) && Hud().Has(text)) << text;
  autoflight.at_mode_armed = AtMode::Mach;  // shown as SPD too, but the armed one stands where MACH would
  std::vector<double> spd_x;
  for (const DrawnPicture::Label& label : Pfd().Labels()) {
    if (label.text == "SPD") spd_x.push_back(label.at.x - kPfdCentre.x);
  }
  // The engaged mode stands 65 units left of the centre, the armed one 68. The comparison also
  // fixes their number and the order in which they are drawn.
  EXPECT_EQ(spd_x, (std::vector<double>{-65, -68}));
  autoflight.at_mode_armed = AtMode::Off;

  // With the left autothrottle alone still armed, the Mach mode is written with its side as L-MACH
  // and no longer as SPD.
  autoflight.at_armed.right = false;
  autoflight.ap_lat_mode = LatMode::Loc;
  autoflight.ap_vert_mode = VertMode::GlideSlope;
  autoflight.ap_vert_mode_armed = VertMode::VnavSpd;
  autoflight.ap_lat_mode_armed = static_cast<LatMode>(14);
  EXPECT_TRUE(Pfd().Has("L-MACH"));
  EXPECT_EQ(Pfd().Find("VNAV").color, White());
  EXPECT_FALSE(Pfd().Has("LAND 3"));
  // The autopilot modes stay the same; it is the lower radio altitude that brings LAND 3 up.
  Set("sim.radio_altitude", 1400);
  EXPECT_TRUE(Pfd().Has("LAND 3"));
}

TEST_F(FlightDisplays, HeightsAndRatesAreShownInSteps) {
  // The PFD lowers 1234 to a step of 20, which gives 1220, while the HUD shows the exact figure.
  // In the same way a descent of 1250 reads 1200 on the PFD and -1250VS on the HUD.
  flight.radio_altitude = 1234;
  flight.vert_spd = -1250;
  host_ap.apalt = 5000;
  const DrawnPicture pfd = Pfd();
  for (const char* text : {"1220", " 5", "000"}) EXPECT_TRUE(pfd.Has(text)) << text;
  // A descent puts its figure below the scale, hence the greater y.
  EXPECT_GT(pfd.Find("1200").at.y, kPfdCentre.y + 70);
  EXPECT_TRUE(pfd.PenThrough({OnPfd(160, 0), OnPfd(145, 33)}));
  EXPECT_TRUE(Hud().Has("1234") && Hud().Has("-1250VS"));
}

TEST_F(FlightDisplays, DrumsCarryOnlyDuringTheLastStep) {
  // At 99 the tens must still read 9, and at 99.95 the last drum has all but turned, so the
  // figures before it carry and the window reads 100. Below the scale's start the reading stays at
  // 30, as for 12 knots.
  const std::pair<double, const char*> speeds[] = {{12, "30"}, {99, "99"}, {99.95, "100"}, {249.95, "250"}};
  for (const auto& [knots, reading] : speeds) {
    speed_cues.smoothed_airspeed = knots;
    EXPECT_EQ(Reading(Pfd(), Rect{-128, -1.5, 26, 3}.Moved(kPfdCentre)), reading);
  }
  // The last drum moves in steps of 20 feet: 9980 has not carried yet, while 9999.5 reads 10000.
  // Below zero the window holds the plain figures, and the minus sign is a label of its own
  // outside the strip.
  const std::pair<double, const char*> altitudes[] = {{0, "000"},        {540, "0540"},    {9980, "9980"},
                                                      {9999.5, "10000"}, {35020, "35020"}, {-1260, "1260"}};
  for (const auto& [feet, reading] : altitudes) {
    flight.plane_alt = feet;
    EXPECT_EQ(Reading(Pfd(), Rect{102, -1, 35, 2}.Moved(kPfdCentre)), reading);
    for (const DrawnPicture& picture : {Pfd(), Hud(), DrawnPicture(DrawStandbyDisplay)}) {
      EXPECT_EQ(picture.Has("-"), feet < 0) << feet;
    }
  }
}

// The standby's leading figures carry with its last drum, so that it reads what the PFD reads.
TEST_F(FlightDisplays, StandbyReadsAsThePfdDoes) {
  constexpr double kTapeNumberSize = 6;
  const auto standby_reading = [](Rect middle_row) {
    std::string reading;
    for (const DrawnPicture::Label& label : DrawnPicture(DrawStandbyDisplay).Labels()) {
      // The tape's own numbers can stand in the same strip; the readout's figures are larger, so
      // the size tells them apart.
      if (middle_row.Contains(label.at) && label.size > kTapeNumberSize) reading += label.text;
    }
    return reading;
  };
  const std::pair<double, const char*> speeds[] = {{99.95, "100"}, {249.95, "250"}, {180, "180"}};
  for (const auto& [knots, reading] : speeds) {
    speed_cues.smoothed_airspeed = knots;
    EXPECT_EQ(standby_reading({-13, 44, 32, 4}), reading) << knots;
    EXPECT_EQ(Reading(Pfd(), Rect{-128, -1.5, 26, 3}.Moved(kPfdCentre)), reading) << knots;
  }
  // 12499.3 must carry into the hundreds and 9999.4 through all the leading figures, while 12440
  // lies on a step and carries nothing.
  const std::pair<double, const char*> altitudes[] = {{12499.3, "12500"}, {9999.4, "10000"}, {12440, "12440"}};
  for (const auto& [feet, reading] : altitudes) {
    flight.plane_alt = feet;
    EXPECT_EQ(standby_reading({75, 44, 27, 4}), reading) << feet;
    EXPECT_EQ(Reading(Pfd(), Rect{102, -1, 35, 2}.Moved(kPfdCentre)), reading) << feet;
  }
}

TEST_F(FlightDisplays, FlapMarksFollowTheNearestDetent) {
  const auto extend_flaps = [this](int detents) {
    // One lever step for each detent; the wait then gives the flaps time to travel and the
    // displays time to follow.
    for (int i = 0; i < detents; ++i) Run("event FLAPS_INCR");
    Wait(2);
  };
  Set("sim.airspeed", 150);
  extend_flaps(2);
  phase_flags.climb_descent_state = ClimbDescent::Climbing;
  EXPECT_TRUE(Pfd().Has("5") && Pfd().Has("UP"));
  EXPECT_FALSE(Pfd().Has("15"));
  airframe.aircraft_model = "K40-9";  // for which that is no exact detent, and nearest to flaps 10
  EXPECT_EQ(Pfd().Find("5").color, Green());

  airframe.aircraft_model = "K40-8";
  // Three steps on top of the two above reach the fifth detent, 25.
  extend_flaps(3);
  phase_flags.climb_descent_state = ClimbDescent::Descending;
  EXPECT_TRUE(Pfd().Has("UP") && Pfd().Has("25") && Hud().Has("25"));
  EXPECT_FALSE(Hud().Has("UP") || Pfd().Has("15"));
}

TEST_F(FlightDisplays, TakeoffSpeedsAreMarkedOnTheRunway) {
  flight.radio_altitude = 0;
  // A rotation speed of zero counts as not entered and brings up the flag that begins with NO.
  perf.vr = 0;
  EXPECT_TRUE(Pfd().Has("NO"));
  perf.v1 = 0;
  perf.vr = 150;
  perf.v2 = 160;
  EXPECT_TRUE(Pfd().Has("R"));
  // Drawing the PFD writes to the performance data here: a missing V1 is filled in with VR. Both
  // marks then fall on 150 and merge into R, until V1 is set to 145 and they part.
  EXPECT_EQ(perf.v1, 150);
  perf.v1 = 145;
  EXPECT_TRUE(Pfd().Has("V1") && Pfd().Has("VR"));
  flight.radio_altitude = 30;
  EXPECT_FALSE(Pfd().Has("V1"));
}

TEST_F(FlightDisplays, BaroTurnsAmberOnTheWrongSideOfTheTransition) {
  glareshield.baro_std_on = true;
  // On standard pressure the selected altitude decides: 15000 feet gives amber and 20000 green.
  // Off standard it is the aircraft's own altitude, 25000 feet, that turns the setting amber.
  host_ap.apalt = 15000;
  EXPECT_EQ(Pfd().Find("STD").color, Amber());
  host_ap.apalt = 20000;
  EXPECT_EQ(Pfd().Find("STD").color, Green());

  glareshield.baro_std_on = false;
  flight.plane_alt = 25000;
  efis[Side::Capt].baroset_units = BaroUnits::Hectopascals;
  EXPECT_EQ(Pfd().Find("HPA").color, Amber());
  // The captain's choice of hectopascals shows on the outboard unit, while the inboard one still
  // reads inches.
  EXPECT_TRUE(Pfd(DisplayUnit::CaptInboard).Has("IN"));
}

TEST_F(FlightDisplays, FlightDirectorRisesToANoseUpCommandOnOutboardUnitsOnly) {
  autoflight.fd_pitch = -5;
  autoflight.fd_bank = -40;
  // The bars move a little with each drawing, so it takes many drawings for them to settle on the
  // command.
  for (int drawing = 0; drawing < 200; ++drawing) Pfd();
  // Negative pitch is nose up. Five degrees at 3 units a degree put the bar 15 units above the
  // centre.
  EXPECT_TRUE(Pfd().PenThrough({OnPfd(-45, -15), OnPfd(45, -15)}));
  EXPECT_TRUE(Pfd().PenThrough({OnPfd(60, -45), OnPfd(60, 45)}));
  EXPECT_FALSE(Pfd(DisplayUnit::CaptInboard).PenThrough({OnPfd(60, -45), OnPfd(60, 45)}));
}

TEST_F(FlightDisplays, TcasCuesLieAboveTheAircraftForAClimb) {
  tcas_advisory.tcas_advisory_level = 2;
  // Looks for the box's upper edge, 14 units above its middle; y is the middle's offset from the
  // boresight.
  const auto target_box_at = [](double y) { return Hud().PenThrough({kBoresight + Point{72, y - 14}}).has_value(); };
  // Without an advisory's target the variable holds a marker value, and no box may be drawn where
  // that value would put it at 22.5 units a degree.
  EXPECT_FALSE(target_box_at(-kNoTcasLimit * 22.5));

  flight.plane_pitch = -2;
  tcas_advisory.tcas_ra_pitch_min = 6;
  tcas_advisory.tcas_ra_fpa_tgt = 4;
  // The nose is 2 degrees up and the advisory asks for at least 6, so the red cue's edge lies (6 -
  // 2) * 3 = 12 units above the centre. On the HUD the target path of 4 degrees lies (4 - 2) *
  // 22.5 = 45 units up.
  EXPECT_EQ(Pfd().PenThrough({OnPfd(15, -12), OnPfd(30, 48)}), Pen(Red(), 2));
  EXPECT_TRUE(target_box_at(-45));
}

TEST_F(FlightDisplays, IlsShowsItsStationAndNeedles) {
  nav_signals = {.nav1_loc_deviation = 127, .nav1_gs_deviation = -127, .nav1_loc_flag = true, .nav1_gs_flag = true};
  nav_signals.nav1_signal = 1;
  ils_tuning.ilsfreq = 11030;
  EXPECT_TRUE(Pfd().Has("ILS") && Pfd().Has("DME ---"));
  // A deviation of 127 moves the localizer needle 34 units to the right, and -127 moves the glide
  // slope needle 34 units up. Both points must lie in the same fill, which pins the needle's
  // extent as well as its place.
  EXPECT_EQ(Pfd().FillThrough({OnPfd(34, 113), OnPfd(34, 121)}), kPfdMagenta);
  EXPECT_EQ(Pfd().FillThrough({OnPfd(71, -34), OnPfd(79, -34)}), kPfdMagenta);
}

// Wherever the flight path symbol goes, the radio altitude stands clear of it and of the speed-error tape under its
// left wing, and on the glass: between the tapes and above the compass.
TEST_F(FlightDisplays, RadioAltitudeStandsClearOfTheSymbolItsTapeAndTheCompass) {
  constexpr Rect kGlass{60, 45, 370, 260};  // from the speed tape to the altitude tape, the A/P status to the compass
  flight.radio_altitude = 1905;
  host_ap.ap_spdbug = speed_cues.smoothed_airspeed + 50;  // the speed-error tape at its longest
  const struct {
    double pitch;  // nose down positive: the symbol lies as far below the nose as the nose is above the path
    double drift;
  } cases[] = {{0, 0}, {-16, 0}, {12, 0}, {0, -28}, {-6, 28}};
  for (const auto& [pitch, drift] : cases) {
    flight.plane_pitch = pitch;
    flight.drift_angle = drift;
    // Places the symbol from the same drift, descent and scale functions the display code offers,
    // so the test follows a change of scale without new numbers.
    const Point symbol = kBoresight + Point{FlightPathDrift(), FlightPathDescent() - pitch} * HudPitchScale();
    const DrawnPicture::Label figure = Hud().Find("1905");
    // Find gives a label with an empty text when nothing matches; without this check the figure's
    // default position would be judged.
    ASSERT_FALSE(figure.text.empty());
    const Rect box{figure.at.x, figure.at.y, 36, 15};
    const Rect symbol_and_tape = Rect::Between(symbol + Point{-26, -2}, symbol + Point{24, 65});
    // Two boxes are apart if one ends before the other begins on either axis; boxes that just
    // touch count as apart.
    const bool apart = box.Right() <= symbol_and_tape.x || symbol_and_tape.Right() <= box.x ||
                       box.Bottom() <= symbol_and_tape.y || symbol_and_tape.Bottom() <= box.y;
    EXPECT_TRUE(apart) << pitch << " " << drift;
    EXPECT_TRUE(kGlass.Contains(box.Corner()) && kGlass.Contains(box.Corner() + Point{box.width, box.height}))
        << pitch << " " << drift;
  }
}

TEST_F(FlightDisplays, TheGlideLineIsLabelledClearOfItsEnds) {
  Cdu("RTE KSEA 1L KPDX 1R DEP_ARR 2R 1R RTE 6R EXEC");  // ILS 28L
  PutInFlight({45.5367, -122.4554}, 1930, 296, 150);     // 6 NM out on its final
  Wait(1);
  // Levelled after the wait, so that the simulation does not put its own pitch back before the
  // drawing.
  flight.plane_pitch = 0;
  const DrawnPicture hud = Hud();
  // The glide line is recognised by its pen alone: color, width 2 and the dash pattern of 4 and 5.
  // Its ends are then taken by smallest and largest x, whichever way it was drawn.
  const std::vector<std::vector<Point>> lines = hud.StrokesWith({Color{29, 252, 125}, 2, {4, 5}});
  ASSERT_EQ(lines.size(), 1u);
  const auto [left_end, right_end] = std::ranges::minmax(lines[0], {}, &Point::x);
  std::vector<DrawnPicture::Label> labels;
  std::ranges::copy_if(hud.Labels(), std::back_inserter(labels),
                       [](const auto& label) { return label.text == "-3.00"; });
  ASSERT_EQ(labels.size(), 2u);
  // Five figures of 9 units, stretched as the HUD stretches its texts, are 33 units long.
  EXPECT_LE(labels[0].at.x + 36, left_end.x);
  EXPECT_GE(labels[1].at.x, right_end.x + 2);
}

TEST_F(FlightDeck, AnIntegratedApproachNamesItsFixAndNarrowsItsCourseScaleByThePositionError) {
  K40_NEEDS_PIXELS();
  options.at = "KPDX/28L";
  Start();
  Cdu("RTE KPDX 1L KSEA 1R 28L 2L DEP_ARR 2R NEXT 2R RTE 6R EXEC");  // GPS 16L
  PutInFlight({47.6488, -122.3061}, 3400, 181, 170);                 // over GREEN, 11.1 NM before the runway
  vnav.tod = true;
  Run("event ApOnKey\nevent ApproachKey");
  Wait(2);
  // The approach mode and its lateral mode, engaged or armed, are preconditions: without them the
  // texts and bars below would prove nothing.
  ASSERT_EQ(Get("zx_fmc_ian_appr"), 1);
  ASSERT_TRUE(autoflight.ap_lat_mode == LatMode::Fac || autoflight.ap_lat_mode_armed == LatMode::Fac);
  EXPECT_TRUE(ShowsAll("du1", {"GPS16L/16", "RW16L 11.1", "FMC"}));

  // With a required performance of 2 NM and a position error of 0.05 NM, the bars stand from 33 units out to the ends.
  const sim::Image picture = pilot().Picture("du1");
  // Converts display units to pixels, as the picture may be rendered larger or smaller than the
  // canvas.
  const double scale = picture.PixelSize().width / double{kDuWidth};
  const auto white_at = [&](double x, double y) {
    const Point at = OnPfd(x, y);
    // The color must match exactly, so the probes keep off the bar's blended edge: 36 lies well
    // inside it and 31.5 just before its start at 33.
    return picture.PixelAt(Round(scale * at.x), Round(scale * at.y)) == nominal::kWhite;
  };
  for (const double side : {-1, 1}) {
    EXPECT_TRUE(white_at(side * 36, 116)) << side;
    EXPECT_FALSE(white_at(side * 31.5, 116)) << side;
  }
}

TEST_F(FlightDisplays, StaleSelectionsAndZeroSpeedsDrawNothingWild) {
  route.fms_fpln_active = RouteState::Active;
  // Set by hand with no route entered, so nothing stands behind position 40. The zero speeds try
  // the places where something is divided by speed.
  route.stpos = selection.fms_dest_rwy_pos = selection.fms_appr_row = 40;
  airports.fmc_departure_airport.icao = "KSEA";
  autoflight.ap_lat_mode = LatMode::Fac;
  nav_signals.nav1_signal = flight.ground_speed = 0;
  const Canvas canvas = [] {
    Canvas drawn;
    drawn.Begin({kHudWidth, kHudHeight});
    DrawHud(drawn);
    DrawPfd(drawn, {DisplayUnit::CaptOutboard, Half::Left}, true);
    return drawn;
  }();
  // An infinite or undefined coordinate makes the sum so too, so one test covers both axes.
  for (const Vertex& vertex : canvas.recording().vertices) ASSERT_TRUE(std::isfinite(vertex.at.x + vertex.at.y));
  EXPECT_TRUE(Pfd().Has("FMC"));
}

TEST_F(FlightDisplays, BrightnessStopsAtFull) {
  config.DisplayUnitBrightness = 0.5;
  EXPECT_EQ(Pfd().Find("FMC").color, (Color{111, 115, 116}));
  // Anything above 1 counts as 1, so 3 gives the nominal white and not an overflowing color.
  config.DisplayUnitBrightness = 3;
  EXPECT_EQ(Pfd().Find("FMC").color, nominal::kWhite);
}

// Where a text stands on its canvas, at 0.6 em a character.
Rect BoxOf(const sim::DrawnText& text) {
  // The text's position serves as the box's upper left corner: three characters of size 10 cover
  // 18 by 10 units.
  return {text.at.x, text.at.y, 0.6 * text.size * static_cast<double>(text.text.size()), text.size};
}
// The comparisons are strict, so boxes that share only an edge do not overlap.
bool Overlap(Rect a, Rect b) { return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom(); }

// Climbing steeply, the horizon and its heading marks pass behind the vertical speed's readout, and leave it whole.
TEST_F(FlightDeck, TheHudsLadderNeverOverprintsTheVerticalSpeed) {
  Start();
  PutInFlight({47.6, -122.3}, 6000, 180, 160);
  Wait(2);
  Set("sim.heading", 163);  // the mark of 170 stands under the readout
  Set("sim.vertical_speed", 3100);
  int seen = 0;
  for (int pitch = 4; pitch <= 24; ++pitch) {
    Set("sim.pitch", pitch);
    Wait(0.5);
    const std::vector<sim::DrawnText> texts = pilot().Texts("hud");
    const auto readout = std::ranges::find_if(texts, [](const auto& text) { return text.text.ends_with("VS"); });
    ASSERT_NE(readout, texts.end()) << pitch;
    for (const sim::DrawnText& text : texts) {
      // Compares addresses, not contents, so only the readout itself is skipped and a second copy
      // of the same text would still be judged.
      if (&text == &*readout) continue;
      // Counts sightings of the mark for 170, which keeps the test from passing merely because
      // that mark was never drawn.
      seen += text.text == "17";
      EXPECT_FALSE(Overlap(BoxOf(text), BoxOf(*readout))) << "\"" << text.text << "\" at a pitch of " << pitch;
    }
  }
  EXPECT_GT(seen, 0) << "the heading mark was never drawn";
}

// On the approach, while the flaps stand short of the landing setting, the marks of the last settings lie close to
// VREF: their lines stay, but the REF label and the landing figures stay whole and alone.
TEST_F(FlightDeck, TheRefLabelStandsClearOfTheFlapMarksBesideIt) {
  options.at = "KPDX/28L";
  Start();
  Run("set sim.altitude 1800\nset sim.airspeed 150\nset sim.gear 1\nset sim.parking_brake 0\nset sim.vertical_speed "
      "-700\n"
      "wait 2\ncdu capt INIT_REF 6L 5L 3R 4R");
  // Sent after the approach reference is entered, and followed by a wait in which the flaps travel
  // and the marks settle.
  for (int step = 0; step < 4; ++step) Event("FLAPS_INCR");
  Wait(3);
  const std::vector<sim::DrawnText> texts = pilot().Texts("du1");
  const auto ref = std::ranges::find(texts, "REF", &sim::DrawnText::text);
  ASSERT_NE(ref, texts.end());
  EXPECT_TRUE(Shows("du1", "30/143"));
  int flap_marks = 0;
  for (const sim::DrawnText& text : texts) {
    // Keeps only labels in REF's color and within its narrow column, from 5 units left to 10 right
    // of it, which leaves the flap marks and drops the tape's other figures.
    if (text.color != ref->color || &text == &*ref || text.at.x < ref->at.x - 5 || text.at.x > ref->at.x + 10) continue;
    flap_marks += text.text == "20";
    EXPECT_FALSE(Overlap(BoxOf(text), BoxOf(*ref))) << "\"" << text.text << "\" runs into REF";
  }
  EXPECT_EQ(flap_marks, 1) << "the mark of flaps 20, far enough above VREF, keeps its label";
}

TEST_F(FlightDisplays, DeclutteredHudHasNumbersForTapes) {
  speed_cues.smoothed_airspeed = 203;
  flight.plane_alt = 3010;
  EXPECT_TRUE(Hud().Has("220"));
  glareshield.capt_hud_on = true;
  // 220 is a number on the speed tape, so its absence shows that the tape is gone; the exact speed
  // and altitude then appear as figures.
  EXPECT_FALSE(Hud().Has("220"));
  EXPECT_TRUE(Hud().Has("203") && Hud().Has("3010B") && Hud().Has("SEL"));
}

}  // namespace
}  // namespace k40::deck
