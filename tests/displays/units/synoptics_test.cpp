/*
 * Sets the state of aircraft systems directly, draws a synoptic page and reads the pens, fills and
 * texts found at fixed points. The page functions draw into a recorded picture without going
 * through a display unit, so a change of state shows in the next picture with no frame in between.
 * The tests that read the unit itself click or run frames first. Many cases sit on both sides of a
 * limit, such as 4999 and 5000, to pin down where a symbol changes.
 */
#include "common/flight_data.h"
#include "controls/state/cabin.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/hydraulics.h"
#include "displays/drawn_picture.h"
#include "displays/palette.h"
#include "displays/units/state.h"
#include "displays/units/synoptics/pages.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using nominal::kAmber, nominal::kGreen, nominal::kWhite;

// Pens compare by colour and width. Green at width 4 is a line with flow, green at width 2 an
// outline or line that is merely active.
const Pen kFlow{kGreen, 4};
const Pen kActive{kGreen, 2};
const Pen kIdle{kWhite, 2};
const Pen kFault{kAmber, 2};

class Synoptics : public FlightDeck {
 protected:
  void SetUp() override { Start(); }

  // Draws the page afresh on each call, so it sees the state as it is at that moment. The result
  // is empty when no pen fits the points.
  static std::optional<Pen> PenOn(void (*page)(Canvas&), Points points) {
    return DrawnPicture(page).PenThrough(points);
  }
  static std::optional<Color> FillOn(void (*page)(Canvas&), Points points) {
    return DrawnPicture(page).FillThrough(points);
  }

  // Sets the forward and aft pumps of one side together, so that neither can supply the side while
  // a test takes it to be without pressure.
  static void SetMainPumpPressure(Side side, int press) {
    fuel_system.fwd_pump[side].press = fuel_system.aft_pump[side].press = press;
  }
};

TEST_F(Synoptics, FuelShowsQuantitiesInTheConfiguredUnit) {
  config.WeightUnit = "KGS";
  display_units.du_lower_mode = *ContentOfLayout({DuFormat::Sys, DuFormat::Cdu});
  // 22046.2 lb is 10.0 tonnes and the right tank holds half of that, which gives the total of 15.0
  // looked for below.
  Set("sim.fuel_left", 22046.2);
  Set("sim.fuel_right", 11023.1);
  Set("sim.temperature", 20);
  Click("du5", 160, 10);
  EXPECT_TRUE(ShowsAll("du5", {"10.0", "15.0", "KGS X 1000"}));
  EXPECT_EQ(FillOn(DrawFuelSynoptic, {{213, 179}, {206, 174}}), kAmber) << "the arrow is in the lighter tank";
  EXPECT_FALSE(FillOn(DrawFuelSynoptic, {{68, 179}, {75, 174}}));
  EXPECT_TRUE(Shows("du5", "+12 c"));
  Set("sim.temperature", -50);
  // This reading comes from the unit and not from a page function, so frames have to run before
  // the new temperature shows.
  Frames(2);
  EXPECT_TRUE(Shows("du5", " -33 c"));
}

TEST_F(Synoptics, AFuelPumpTurnsGreenBeforeItsOutlet) {
  // Pressure decides, not the button: 9 with the button on is a fault, 10 turns the box green, and
  // 20 with the button off still flows. At 10 the outlet has no flow yet.
  const struct {
    bool button;
    int press;
    Pen box;
    bool flows;
  } cases[] = {
      {false, 0, kIdle, false}, {true, 9, kFault, false}, {true, 10, kActive, false}, {false, 20, kActive, true}};
  for (const auto& c : cases) {
    fuel_system.fwd_pump.right = {c.button, c.press};
    const DrawnPicture picture(DrawFuelSynoptic);
    EXPECT_EQ(picture.PenThrough({{247, 150}, {271, 150}}), c.box) << c.press;
    // Compares inside the expectation because a pen of another kind may pass through the point
    // when nothing flows.
    EXPECT_EQ(picture.PenThrough({{271, 160}}) == kFlow, c.flows) << c.press;
  }
}

TEST_F(Synoptics, CrossfeedFlowsOnlyTowardASideWithoutPressure) {
  // Starts from a cleared system, so the left side has no pressure and the crossfeed valve is
  // closed.
  fuel_system = {};
  SetMainPumpPressure(Side::Right, 20);
  EXPECT_EQ(PenOn(DrawFuelSynoptic, {{79, 71}, {79, 124}}), kIdle);
  fuel_system.fuelpump_crosfeed_button = true;
  EXPECT_EQ(PenOn(DrawFuelSynoptic, {{79, 71}, {79, 124}}), kFlow);
  EXPECT_EQ(PenOn(DrawFuelSynoptic, {{79, 170}, {201, 170}}), kFlow);
  // The valve stays open here; pressure on both sides alone stops the flow.
  SetMainPumpPressure(Side::Left, 20);
  EXPECT_EQ(PenOn(DrawFuelSynoptic, {{79, 170}, {201, 170}}), kIdle);
}

TEST_F(Synoptics, JettisonFlowsOnlyInTheAir) {
  EXPECT_FALSE(DrawnPicture(DrawFuelSynoptic).Has("JET TIME"));
  SetMainPumpPressure(Side::Left, 20);
  fuel_system.fuel_arm_button = fuel_system.nzl_button = true;
  // The limit lies between 25 and 26: with the system armed and the nozzle on, 25 still leaves the
  // nozzle white.
  flight.radio_altitude = 25;
  EXPECT_EQ(FillOn(DrawFuelSynoptic, {{22, 352}, {24, 358}}), kWhite);
  flight.radio_altitude = 26;
  EXPECT_EQ(FillOn(DrawFuelSynoptic, {{22, 352}, {24, 358}}), kGreen);
}

TEST_F(Synoptics, AHydraulicPumpOverheatsOnLowFuelUntilItHasPressure) {
  // Only the left tank is made low. The right pump has the same pressure of 4999 but must show no
  // overheat.
  Set("sim.fuel_left", 4700);
  hydraulics = {};
  hydraulics.edp.left.on = hydraulics.edp.right.on = true;
  hydraulics.edp.left.press = hydraulics.edp.right.press = 4999;
  // The system pressures straddle their own limit: 2999 is drawn amber and 3000 white.
  hydraulics.sys_press = {2999, 3000};
  const DrawnPicture building(DrawHydSynoptic);
  EXPECT_EQ(building.TextAt({32, 180}), "OVHT");
  EXPECT_EQ(building.TextAt({231, 180}), "");
  EXPECT_EQ(building.Find("2999").color, kAmber);
  EXPECT_EQ(building.Find("3000").color, kWhite);

  hydraulics.edp.left.press = 5000;
  EXPECT_FALSE(DrawnPicture(DrawHydSynoptic).Has("OVHT"));
  EXPECT_EQ(PenOn(DrawHydSynoptic, {{21, 143}, {21, 336}}), kFlow);
}

TEST_F(Synoptics, TheRamAirTurbineFeedsOnlyTheFlightControls) {
  hydraulics.hyd_rat_button = true;
  hydraulics.hydr_c_sys_press = 3000;
  flight.indicated_airspeed = 80;
  EXPECT_EQ(FillOn(DrawHydSynoptic, {{199, 114}}), kWhite);
  // At 80 the turbine gives nothing and at 81 it does. The second symbol at the same height stays
  // white even then, since the turbine doesn't feed it.
  flight.indicated_airspeed = 81;
  EXPECT_EQ(FillOn(DrawHydSynoptic, {{199, 114}}), kGreen);
  EXPECT_EQ(FillOn(DrawHydSynoptic, {{161, 114}}), kWhite);
}

TEST_F(Synoptics, AirShowsWhatSuppliesTheDuct) {
  air = {};
  // With both packs off, the lower recirculation fans are what keeps the distribution green;
  // switching them off below turns it white.
  air.pack_button = {false, false};
  const DrawnPicture fans_only(DrawAirSynoptic);
  EXPECT_EQ(fans_only.Find("AIR DISTRIBUTION").color, kGreen);
  EXPECT_EQ(fans_only.PenThrough({{238, 171}, {238, 253}}), kFlow);
  EXPECT_EQ(fans_only.PenThrough({{238, 338}, {238, 320}}), kIdle);

  air.recirc_fans_lower_button = false;
  EXPECT_EQ(DrawnPicture(DrawAirSynoptic).Find("AIR DISTRIBUTION").color, kWhite);

  air.pack_button.left = true;
  // Trim air is off while its pack runs, so the pack's line must flow and the trim line beside it
  // stay idle.
  air.trim_air_button.left = false;
  EXPECT_EQ(PenOn(DrawAirSynoptic, {{110, 319}, {110, 328}}), kFlow);
  EXPECT_EQ(PenOn(DrawAirSynoptic, {{110, 294}, {110, 305}}), kIdle);
}

TEST_F(Synoptics, AirTemperaturesAreTruncatedToCelsius) {
  config.CabinAirTempUnit = "C";
  air = {};
  // 31 °F is about -0.56 °C. Truncation toward zero gives 0, where rounding would give -1.
  air.fwdcargo_temp = 31;
  air.fwdcargo_ac_button = 0;
  const DrawnPicture picture(DrawAirSynoptic);
  EXPECT_EQ(picture.TextAt({130, 76}), "23");
  EXPECT_EQ(picture.TextAt({90, 119}), "0");
  EXPECT_EQ(picture.TextAt({77, 120}), "");
}

TEST_F(Synoptics, ControlSurfacesMoveTheirPointers) {
  flight_controls.aileron = {300, 500};
  flight_controls.flaperon = {500, kNoSurfacePosition};
  flight_controls.elevator = {400, 200};
  flight_controls.spoiler = {150, -5000};
  const DrawnPicture picture(DrawFctlSynoptic);
  // Five tips for six surfaces, as the right flaperon has no position and gets an amber stroke
  // instead. Aileron tips go down the page as the value grows, from y 158 at 300 to 202 at 500;
  // elevator tips go up, from 338 at 200 to 298 at 400.
  for (const Point tip : {Point{21, 158}, {261, 202}, {80, 195}, {91, 298}, {190, 338}}) {
    EXPECT_EQ(picture.FillThrough({tip}), kWhite) << tip.x;
  }
  EXPECT_EQ(picture.PenThrough({{192, 203}, {208, 155}}), kFault);
  EXPECT_EQ(picture.FillThrough({{36, 132}, {45, 145}}), kWhite);
  EXPECT_EQ(picture.FillThrough({{47, 120}, {56, 145}}), kWhite) << "beyond its travel a spoiler just fills its box";
}

TEST_F(Synoptics, StabiliserTrimShowsInQuarters) {
  // The text goes in steps of 0.25: 4.6 is 18.4 quarters and shows as 4.50. The pointer takes the
  // text's colour, and 2.8 and 3 share a height but differ in colour, so 3 is already inside the
  // green range.
  const struct {
    double units;
    const char* text;
    Color text_color;
    int y;
    Color pointer;
  } cases[] = {
      {4.6, "4.50", kGreen, 241, kGreen}, {4.25, "4.25", kGreen, 241, kGreen},
      {2.8, "2.75", kWhite, 237, kWhite}, {3, "3.00", kGreen, 237, kGreen},  // green as the takeoff warning goes
      {9.1, "9.00", kWhite, 253, kWhite}, {16.75, "16.75", kWhite, 274, kWhite}};
  for (const auto& c : cases) {
    flight_controls.elev_trim_ind = c.units;
    const DrawnPicture picture(DrawFctlSynoptic);
    EXPECT_EQ(picture.Find(c.text).color, c.text_color) << c.text;
    EXPECT_EQ(picture.FillThrough({{54, c.y}}), c.pointer) << c.text;
  }
}

TEST_F(Synoptics, FlightControlStatusShowsOnlyWhatIsWrong) {
  // Gives the systems time to settle, so that the first picture shows a fully working aircraft.
  Wait(10);
  const DrawnPicture normal(DrawFctlSynoptic);
  EXPECT_TRUE(normal.Has("NORMAL"));
  EXPECT_FALSE(normal.Has("HYDRAULICS") || normal.Has("ELECTRICAL"));

  // No frame runs between these lines and the drawing, so the simulation can't overwrite the
  // values. 1999 turns the centre system amber.
  hydraulics.hydr_c_sys_press = 1999;
  electrical.gen.left[1].pwr = irs.left.aligned = irs.right.aligned = false;
  const DrawnPicture degraded(DrawFctlSynoptic);
  EXPECT_EQ(degraded.Find("C").color, kAmber);
  EXPECT_EQ(degraded.Find("L2").color, kAmber);
  EXPECT_EQ(degraded.Find("R2").color, kGreen);
  EXPECT_TRUE(degraded.Has("SECONDARY"));
  // The earlier faults remain set, so the disconnect switch must bring DIRECT on top of a state
  // that already gave SECONDARY.
  flight_controls.pfc_switch = PfcSwitch::Disconnected;
  EXPECT_TRUE(DrawnPicture(DrawFctlSynoptic).Has("DIRECT"));
}

TEST(GearPage, MarksTheHottestBrakeOfEachTruck) {
  // A marker needs one wheel hotter than its neighbour. 4 and 4 draw none on the left truck, while
  // 3 against 0.1 draws a white one on the right.
  landing_gear.brake_temps = {4, 4, 3, 0.1, 0.1, 0.1, 0.1, 0.1};
  landing_gear.gear_door_c = 1;
  const DrawnPicture warm(DrawGearSynoptic);
  EXPECT_FALSE(warm.FillThrough({{34, 244}})) << "wheels 1 and 2 are level";
  EXPECT_EQ(warm.FillThrough({{193, 244}}), kWhite);
  EXPECT_EQ(warm.TextAt({124, 166}), "");
  EXPECT_EQ(warm.TextAt({45, 340}), "CLOSED");

  // The wheels not listed become 0. At 5 and 6 the left truck has a hottest wheel again, and the
  // marker is amber.
  landing_gear.brake_temps = {5, 6};
  EXPECT_EQ(DrawnPicture(DrawGearSynoptic).FillThrough({{34, 244}}), kAmber);
}

TEST(DoorPage, AnOpenEntryDoorPutsTheOthersInManual) {
  doors.fwd_cargo_door_open = true;
  const DrawnPicture loading(DrawDoorSynoptic);
  EXPECT_EQ(loading.PenThrough({{143, 161}, {163, 175}}), Pen(kAmber));
  // An open cargo door leaves the eight entry doors in automatic.
  EXPECT_EQ(std::ranges::count(loading.Labels(), "A", &DrawnPicture::Label::text), 8);

  doors.door_3r_open = true;
  const DrawnPicture boarding(DrawDoorSynoptic);
  // Opening one entry door turns the other seven to manual, and the open door itself loses its
  // letter.
  EXPECT_EQ(std::ranges::count(boarding.Labels(), "M", &DrawnPicture::Label::text), 7);
  EXPECT_EQ(boarding.TextAt({148, 304}), "");
}

}  // namespace
}  // namespace k40::deck
