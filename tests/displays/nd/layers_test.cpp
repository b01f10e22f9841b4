#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "cdu/state.h"
#include "common/config.h"
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "controls/state/radios.h"
#include "displays/drawn_picture.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/map/view.h"
#include "displays/nd/radar/grid.h"
#include "displays/nd/radar/shaping.h"
#include "displays/nd/radar/weather_radar.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/vsd/terrain_state.h"
#include "displays/palette.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "fmc/state.h"
#include "navdata/nearest.h"
#include "platform/radar_source.h"

namespace k40::deck {
namespace {

constexpr LatLon kOverTheSea{46, -126};
constexpr Point kAircraft{141, 356};  // in the left half of the captain's inboard unit

class NdLayers : public FlightDeck {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(Shows("du2", "PLAN"));
  }

  void SelectRange(int knob) {
    while (efis[Side::Capt].rng_knob != knob) {  // it turns a detent at a time
      Set("ZX_MCP_L_RANGE_Knob", knob);
      Frames(2);
    }
    Wait(2);
  }

  void PlaceAhead(const std::string& patch, double distance_nm, double radius_nm) {
    Set("sim." + patch + "_latitude", Get("sim.latitude") + distance_nm / 60);
    Set("sim." + patch + "_longitude", Get("sim.longitude"));
    Set("sim." + patch + "_radius", radius_nm);
  }

  bool Paints(Color color, Rect area) {
    const sim::Image picture = pilot().Picture("du2");
    for (int y = 2 * area.y; y < 2 * area.Bottom(); ++y) {
      for (int x = 2 * area.x; x < 2 * area.Right(); ++x) {
        if (picture.PixelAt(x, y) == color) return true;
      }
    }
    return false;
  }

  // In the descent, on the path segment, with the captain's ND in this format.
  void ShowThePathScale(bool full, bool centred, bool vsd) {
    nd = {.nd_mode = NdMode::Map, .nd_vsd_on = vsd};
    efis[Side::Capt].nd_ctr_on = centred;
    display_units.du_capt_inb_mode = full ? kFullNdContent : *ContentOfLayout({DuFormat::Nd, DuFormat::Eicas});
    vnav.tod = true;
    vnav.dist_from_tod_to_bod = 100;
    vnav.dist_from_bod = 50;
  }

  NdSettings& nd = nd_settings[Side::Capt];
};

TEST_F(NdLayers, APickedPointGoesToTheScratchpadAndBecomesTheCentre) {
  PutInFlight({47, -122 - 18.1 / 60}, 10000, 180, 250);
  Wait(1);
  Click("du2", 160, 10);
  Click("du2", 260, 405);
  EXPECT_TRUE(Shows("du2", "CANCEL"));
  Click("du2", 141, 93);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "N4705.0W12218.1");
  EXPECT_FALSE(Shows("du2", "CANCEL"));
  Click("du2", 200, 405);
  EXPECT_NEAR(nd.nd_map_center.lat, 47 + 5.0 / 60, 1e-6);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "");

  // One unit to the side of a long way up is a small angle, but not none.
  Click("du2", 140, 405);
  Click("du2", 142, 93);
  EXPECT_NEAR((nd.nd_map_center.lon + 122 + 18.1 / 60) * 60, 0.0613, 0.001);
}

TEST_F(NdLayers, AStationIsPickedByItsNameOnlyWhileItIsShown) {
  nd = {.nd_mode = NdMode::Plan, .nd_sta_on = true, .nd_map_center = {47.44, -122.31}, .nd_centering_mode = true};
  Click("du2", 141, 213);
  EXPECT_EQ(std::exchange(cdus[Side::Capt].scratchpad, ""), "SEA");
  nd.nd_sta_on = false;
  nd.nd_centering_mode = true;
  Click("du2", 141, 213);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "N4726.4W12218.6");
}

TEST_F(NdLayers, TerrainIsColouredByHeightAndItsExtremesAreShown) {
  K40_NEEDS_PIXELS();
  PutInFlight(kOverTheSea, 10000, 0, 150);
  PlaceAhead("hill", 7, 1);
  Set("sim.hill_elevation", 12650);
  nd.nd_terr_on = NdLayer::Menu;
  Wait(7);
  EXPECT_TRUE(ShowsAll("du2", {"TERR", "126"}));
  EXPECT_TRUE(Paints({241, 1, 1}, Rect::Around(kAircraft - Point{12, 210}, 5)));
  EXPECT_FALSE(Paints({241, 1, 1}, Rect::Around(kAircraft - Point{45, 210}, 5)));
  EXPECT_EQ(vsd_track_terrain.size(), 101U);

  Set("sim.altitude", 13200);
  Wait(1);
  EXPECT_TRUE(Paints({0, 255, 0}, Rect::Around(kAircraft - Point{12, 210}, 5)));
}

// At 10,000 ft the highest ground, 12,650 ft, is well above and reads red; the lowest, 9450 ft, lies more than 500 ft
// below and reads green. Ground more than 1000 ft below is left out by a terrain floor of that depth.
TEST_F(NdLayers, BothMapsOnOneRangeShowTheSameTerrainTogether) {
  PutInFlight(kOverTheSea, 10000, 0, 150);
  PlaceAhead("hill", 7, 1);
  Set("sim.hill_elevation", 12650);
  for (const Side side : kSides) nd_settings[side].nd_terr_on = NdLayer::Menu;
  ASSERT_EQ(efis[Side::Capt].rng_nm, efis[Side::Fo].rng_nm);
  const TerrainGrid& capt = nd_terrain_points[Side::Capt];
  const TerrainGrid& fo = nd_terrain_points[Side::Fo];
  ASSERT_TRUE(WaitUntil([&] { return !capt.points.empty() || !fo.points.empty(); }, 7));
  ASSERT_EQ(capt.points.size(), static_cast<std::size_t>(TerrainGrid::kSampleCount));
  ASSERT_EQ(fo.points.size(), capt.points.size());
  EXPECT_EQ(std::pair(fo.origin, fo.course), std::pair(capt.origin, capt.course));
  for (std::size_t index = 0; index < capt.points.size(); ++index) {
    ASSERT_EQ(fo.points[index].pos, capt.points[index].pos) << index;
    ASSERT_EQ(fo.points[index].terralt, capt.points[index].terralt) << index;
  }
  Wait(1);
  EXPECT_TRUE(ShowsAll("du2", {"TERR", "126"}));
  EXPECT_TRUE(ShowsAll("du3", {"TERR", "126"}));
}

TEST_F(NdLayers, TheHighestAndLowestTerrainDrawnAreShownInTheirColours) {
  config.TerrainFloor = 1000;
  PutInFlight(kOverTheSea, 10000, 0, 150);
  PlaceAhead("hill", 7, 1);
  Set("sim.hill_elevation", 12650);
  nd.nd_terr_on = NdLayer::Menu;
  Wait(7);
  TerrainGrid& grid = nd_terrain_points[Side::Capt];
  ASSERT_FALSE(grid.points.empty());
  grid.points[0].terralt = 9450;
  grid.points[2].terralt = 8000;
  const auto labels = [] { return DrawnPicture(DisplayUnit::CaptInboard); };
  labels();  // the extremes of this pass are shown by the next
  const DrawnPicture picture = labels();
  EXPECT_EQ(picture.Find("126").color, (Color{241, 1, 1}));
  EXPECT_EQ(picture.Find("094").color, (Color{0, 250, 0}));
  EXPECT_EQ(terrain_awareness.nd[Side::Capt].terr_min_ft, 9450);
}

// Map scale at 10 NM: 30 units a mile.
TEST_F(NdLayers, TheGreenArcLiesWhereTheDescentReachesTheSelectedAltitude) {
  K40_NEEDS_PIXELS();
  SelectRange(4);
  PutInFlight(kOverTheSea, 12000, 0, 300);
  Set("sim.ground_speed", 300);
  Set("sim.mcp_altitude", 10000);
  Set("sim.vertical_speed", -2000);
  Wait(1);
  // A minute to go at 5 NM a minute: 150 units ahead.
  EXPECT_TRUE(Paints(nominal::kGreen, Rect::Around(kAircraft - Point{0, 150}, 1)));
  EXPECT_FALSE(Paints(nominal::kGreen, Rect::Around(kAircraft - Point{0, 125}, 5)));

  Set("sim.vertical_speed", -150);  // hardly descending
  Wait(1);
  EXPECT_FALSE(Paints(nominal::kGreen, Rect::Around(kAircraft - Point{0, 150}, 5)));
}

TEST_F(NdLayers, TheTrendVectorCurvesIntoTheTurnForThirtySecondsAtShortRange) {
  K40_NEEDS_PIXELS();
  SelectRange(4);
  PutInFlight(kOverTheSea, 10000, 0, 250);
  Set("sim.ground_speed", 250);
  Set("sim.bank", -25);  // to the left
  Wait(1);
  // The turn's radius is 11,938 ft, 117 units across, and 30 s of it turn the track by 60 degrees: half-way along,
  // the arc lies 7.8 units left and 29.3 ahead. The arc from 33 s on is for ranges of 20 NM and more.
  const auto whitish = [this](Point at) {
    const sim::Image picture = pilot().Picture("du2");
    for (int y = 2 * int(at.y) - 3; y <= 2 * int(at.y) + 3; ++y) {
      for (int x = 2 * int(at.x) - 3; x <= 2 * int(at.x) + 3; ++x) {
        const Color color = picture.PixelAt(x, y);
        if (std::min({color.r, color.g, color.b}) > 150) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(whitish(kAircraft + Point{-7.8, -29.3}));
  EXPECT_FALSE(whitish(kAircraft + Point{7.8, -29.3}));
  EXPECT_FALSE(whitish(kAircraft + Point{-43.4, -56.5}));
}

// 250 kt at 25 degrees of bank turn 2.025 degrees a second on a circle of 11,938 ft, 39 units across at 10 a mile.
TEST(NdTrendVector, ArcsStartAndSweepInWholeDegreesAsTheTurnGoes) {
  const struct {
    double bank;
    double centre_x;
    std::vector<std::pair<double, double>> arcs;  // degrees clockwise from three o'clock, where each starts and ends
  } cases[] = {
      {25, -19.5, {{0, -60}, {-66, -120}, {-127, -181}}},
      {-25, 19.5, {{180, 240}, {246.84, 300.84}, {307.6, 361.6}}},
  };
  for (const auto& [bank, centre_x, arcs] : cases) {
    flight.ground_speed = 250;
    flight.plane_bank = bank;
    NdMapView view;
    view.range_nm = 40;
    view.projection.units_per_nm = 10;
    const DrawnPicture picture([&view](Canvas& canvas) { DrawNdTrendVector(canvas, view); });
    const auto strokes = picture.StrokesWith(nominal::kWhite);
    ASSERT_EQ(strokes.size(), arcs.size()) << bank;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      const auto angle = [centre_x](Point at) { return std::atan2(at.y, at.x - centre_x) * 180 / std::numbers::pi; };
      const auto near = [](double seen, double wanted) { return std::abs(std::remainder(seen - wanted, 360)) < 0.05; };
      EXPECT_TRUE(near(angle(strokes[i].front()), arcs[i].first))
          << bank << " arc " << i << " starts at " << angle(strokes[i].front());
      EXPECT_TRUE(near(angle(strokes[i].back()), arcs[i].second))
          << bank << " arc " << i << " ends at " << angle(strokes[i].back());
    }
  }
}

// Without the VSD the labels of the path scale do not stand in one column: some sit a unit further out.
TEST_F(NdLayers, ThePathScaleLabelsStandWhereEachFormatPutsThem) {
  const struct {
    bool full, centred, vsd;
    double lefts[4];  // of "RNP", "400", "ANP" and "75", from that of "RNP"
  } cases[] = {
      {false, false, false, {0, -1, -1, -1}}, {false, false, true, {0, 0, 0, 0}}, {false, true, true, {0, 0, 0, 0}},
      {true, false, false, {0, 0, 1, 1}},     {true, false, true, {0, 0, 0, 0}},
  };
  constexpr double kTops[] = {0, 10, 25, 35};
  Cdu("RTE KSEA 1L KPDX 1R DEP_ARR 1L 1L 1R RTE 6R EXEC");
  for (const auto& [full, centred, vsd, lefts] : cases) {
    ShowThePathScale(full, centred, vsd);
    const DrawnPicture picture(DisplayUnit::CaptInboard);
    const Point rnp = picture.Find("400").at - Point{lefts[1], kTops[1]};  // "RNP" is also the bottom block's
    int i = 0;
    for (const char* label : {"RNP", "400", "ANP", "75"}) {
      EXPECT_EQ(picture.TextAt(rnp + Point{lefts[i], kTops[i]}), label) << full << centred << vsd << " " << label;
      ++i;
    }
  }
}

// The labels stand inside the bracket: left of the scale line by at least its width, as the path diamond keeps on
// the other side, and between its ticks. A label is as wide as its characters' advances and as tall as its em.
TEST_F(NdLayers, ThePathScaleLabelsKeepClearOfTheScaleLines) {
  constexpr double kHalfPen = 1;
  constexpr double kClearance = 2;
  Cdu("RTE KSEA 1L KPDX 1R DEP_ARR 1L 1L 1R RTE 6R EXEC");
  for (const bool full : {false, true}) {
    for (const bool centred : {false, true}) {
      for (const bool vsd : {false, true}) {
        ShowThePathScale(full, centred, vsd);
        const std::string format = std::string(full ? "full" : "half") + (centred ? " CTR" : "") + (vsd ? " VSD" : "");
        const DrawnPicture picture(DisplayUnit::CaptInboard);
        const auto strokes = picture.StrokesWith(Pen{White(), 2});
        const auto line = std::ranges::find_if(strokes, [](const std::vector<Point>& stroke) {
          return stroke.size() == 2 && stroke[0].x == stroke[1].x && std::abs(stroke[1].y - stroke[0].y) == 62;
        });
        ASSERT_NE(line, strokes.end()) << format;
        const double line_x = (*line)[0].x;
        const double centre = ((*line)[0].y + (*line)[1].y) / 2;
        int found = 0;
        for (const DrawnPicture::Label& label : picture.Labels()) {
          const bool beside = label.at.x > line_x - 30 && label.at.x < line_x && std::abs(label.at.y - centre) < 30;
          if (!beside || label.color != Green()) continue;
          ++found;
          const double right = label.at.x + 0.6 * label.size * double(label.text.size());
          EXPECT_LE(right, line_x - kHalfPen - kClearance) << format << ": " << label.text;
          const double top = label.at.y - centre;
          const double bottom = top + label.size;
          const bool between_ticks =
              (top > -30 + kHalfPen && bottom < -kHalfPen) || (top > kHalfPen && bottom < 30 - kHalfPen);
          EXPECT_TRUE(between_ticks) << format << ": " << label.text << " from " << top << " to " << bottom;
        }
        EXPECT_EQ(found, 4) << format;
      }
    }
  }
}

// Battle Ground's VOR, 116.60, lies 20 NM ahead: at 40 NM a mile is 7.5 units, so it is drawn 150 units ahead, with a
// green line to it and the radial that the aircraft is on, 180 degrees true.
TEST_F(NdLayers, TheTunedVorIsJoinedToTheAircraftAndNamesItsRadial) {
  K40_NEEDS_PIXELS();
  constexpr LatLon kBattleGround{45.74781, -122.59153};
  SelectRange(6);
  PutInFlight({kBattleGround.lat - 20.0 / 60, kBattleGround.lon}, 10000, 0, 250);
  Cdu("NAV_RAD 116.6 1L");
  nd.nd_pos_on = true;
  // The nearest stations are looked for again at most every 30 s; Battle Ground is the third nearest.
  ASSERT_TRUE(WaitUntil([] { return nearest.nearest_vor_table[1].ident == "PDX"; }, 40));
  Wait(1);
  const std::optional<sim::DrawnText> name = FindText("du2", "BTG");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->color, nominal::kGreen);
  EXPECT_NEAR(name->at.x, kAircraft.x + 9, 0.5);
  EXPECT_NEAR(name->at.y, kAircraft.y - 150 - 2, 0.5);
  // The station measures the radial against its own variation, which may differ from the aircraft's by a degree.
  const double variation = std::remainder(Get("sim.true_heading") - Get("sim.heading"), 360);
  const std::optional<sim::DrawnText> radial = FindText("du2", "R-");
  ASSERT_TRUE(radial);
  EXPECT_NEAR(std::stoi(radial->text.substr(2)), 180 - variation, 1.5) << radial->text;
  EXPECT_EQ(radial->color, nominal::kGreen);
  EXPECT_TRUE(Paints(nominal::kGreen, Rect::Around(kAircraft - Point{0, 75}, 1)));

  nd.nd_pos_on = false;
  Wait(1);
  EXPECT_FALSE(Shows("du2", "R-"));
}

// A FIX page entry of Battle Ground, 20 NM ahead, with 10 NM on its 180 radial.
TEST_F(NdLayers, AFixIsDrawnWithItsDistanceCircleAndRadial) {
  SelectRange(6);
  PutInFlight({45.74781 - 20.0 / 60, -122.59153}, 10000, 0, 250);
  Cdu("FIX BTG 1L 180/10 2L");
  Wait(1);
  const std::optional<sim::DrawnText> distance = FindText("du2", "10.0");
  ASSERT_TRUE(distance);
  EXPECT_EQ(distance->color, nominal::kGreen);
  // Written just below the circle's nearer edge, 150 - 75 units ahead.
  EXPECT_NEAR(distance->at.y, kAircraft.y - 75 + 1, 0.5);
  EXPECT_EQ(ColorOf("du2", "180"), nominal::kGreen);

  Cdu("DEL 1L");
  Wait(1);
  EXPECT_FALSE(Shows("du2", "10.0"));
}

TEST_F(NdLayers, HigherGroundAheadAlertsInLevelFlightAtAnyTimeUnderFortySeconds) {
  PutInFlight(kOverTheSea, 5000, 0, 300);
  Set("sim.ground_speed", 360);
  Set("sim.hill_elevation", 6000);
  const std::pair<double, const char*> cases[] = {
      {3.25, "EGPWS Terrain, Terrain.wav"}, {2, "EGPWS Terrain.wav"}, {5, ""}};
  for (const auto& [distance_nm, call] : cases) {
    Set("sim.hill_radius", 0);
    Wait(8);
    Forget();
    PlaceAhead("hill", distance_nm + 0.9, 1);
    Wait(2);
    EXPECT_EQ(bool(Shows("du1", "PULL UP")), *call != 0) << distance_nm;
    EXPECT_EQ(bool(Shows("du2", "TERRAIN")), *call != 0) << distance_nm;
    EXPECT_TRUE(*call == 0 || Heard(call)) << call;
  }
}

TEST_F(NdLayers, TheRunwayAheadIsNoConflictThoughALowerAirportIsNearer) {
  PutInFlight({47.56, -122.3075}, 2300, 180, 150);
  Wait(4);
  ASSERT_EQ(nearest.nearest_airport_table[1].ident, "KBFI");
  PutInFlight({47.495, -122.3075}, 1000, 180, 150);  // over Seattle's final, abeam the field in the valley
  Set("sim.vertical_speed", -900);
  Wait(8);
  EXPECT_FALSE(Shows("du1", "PULL UP"));
}

TEST_F(NdLayers, TrafficLiesAtTheMapsScaleAlsoWhenCentred) {
  PutInFlight(kOverTheSea, 10000, 0, 250);
  nd.nd_tfc_on = NdLayer::Menu;
  Run("set ZX_AFT_Transponder_Knob 4\nset sim.traffic1_altitude 11250\nset sim.traffic1_distance 10");
  SelectRange(6);  // 40 NM
  EXPECT_NEAR(FindText("du2", "+12").value().at.y, kAircraft.y - 75 - 12, 0.1);
  efis[Side::Capt].nd_ctr_on = true;
  EXPECT_NEAR(DrawnPicture(DisplayUnit::CaptInboard).Find("+12").at.y, 213 - 45 - 12, 0.1);
  Set("ZX_AFT_Transponder_Knob", 2);
  Wait(1);
  EXPECT_FALSE(Shows("du2", "+12"));
}

TEST_F(NdLayers, TheRadarSweepsFromTheLeftAndColoursByIntensity) {
  K40_NEEDS_PIXELS();
  PutInFlight(kOverTheSea, 10000, 0, 250);
  SelectRange(6);
  PlaceAhead("storm", 20, 60);  // its core is at full strength
  Set("sim.storm_intensity", 116.5);
  nd.nd_wxr_on = NdLayer::Menu;
  const Rect left = Rect::Around(kAircraft - Point{25, 130}, 3);
  const Rect right = Rect::Around(kAircraft + Point{25, -130}, 3);
  ASSERT_TRUE(WaitUntil([] { return weather_radar.wxr_sweep_angle > 88; }, 10));
  EXPECT_TRUE(Paints({35, 162, 0}, left));
  EXPECT_FALSE(Paints({35, 162, 0}, right));

  const std::pair<double, Color> levels[] = {{144.5, {187, 191, 18}}, {212.5, {183, 23, 26}}, {88.5, {0, 0, 0}}};
  for (const auto& [raw, color] : levels) {
    Set("sim.storm_intensity", raw);
    Wait(17);
    EXPECT_TRUE(Paints(color, right)) << raw;
  }
}

// Hands over one picture that the test has laid out, as a host's radar would.
class PreparedRadar final : public RadarSource {
 public:
  PreparedRadar(int n, std::vector<std::uint8_t> raw) : n_(n), raw_(std::move(raw)) {}
  void Request(int, int, float, Delivery deliver) override { deliver(n_, raw_); }

 private:
  int n_;
  std::vector<std::uint8_t> raw_;
};

class RadarFeed : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    radar_controls = {};
  }

  // Each cell with rain, by its place in the stored grid.
  std::vector<std::pair<int, Rain>> Deliver(int n, const std::vector<std::uint8_t>& raw) {
    PreparedRadar radar(n, raw);
    RadarSource* const own = std::exchange(simulator().services.weather_radar, &radar);
    RegisterRadarFeed(0, 0);
    simulator().services.weather_radar = own;
    std::vector<std::pair<int, Rain>> shown;
    for (int index = 0; index < weather_radar.radar_cell_count; ++index) {
      const RadarCell cell = radar_delivery.Cell(index);
      if (cell.level != Rain::None) shown.emplace_back(index, cell.level);
      EXPECT_EQ(cell.level != Rain::None, cell.shape >= 1 && cell.shape <= 5) << index;
    }
    return shown;
  }
};

TEST_F(RadarFeed, TheNearestRowsMiddleIsKeptAndEachEchoGraded) {
  // 700 rows of 1400, of which the nearest 640 rows of the middle 1280 are kept.
  constexpr int kRows = 700;
  constexpr int kDropped = kRows - kMostRadarRows;  // columns on either side
  constexpr int kWidth = 2 * kMostRadarRows;
  std::vector<std::uint8_t> raw(2 * kRows * kRows);
  const auto put = [&](int row, int column, std::uint8_t value) { raw[row * 2 * kRows + column] = value; };
  put(0, kDropped - 1, 255);                            // left of the middle
  put(0, kDropped, 212);                                // the first kept cell
  put(1, kDropped + 13, 150);                           // after a clear stretch
  put(2, kDropped + 8, 4);                              // an echo too weak to show
  put(3, kDropped + kWidth - 2, 116);                   // near the row's end
  put(kMostRadarRows - 1, kDropped + kWidth - 1, 255);  // the last kept cell
  put(kMostRadarRows, kDropped, 255);                   // a row too far
  const std::vector<std::pair<int, Rain>> expected = {{0, Rain::Heavy},
                                                      {kWidth + 13, Rain::Moderate},
                                                      {3 * kWidth + kWidth - 2, Rain::Light},
                                                      {kMostRadarRows * kWidth - 1, Rain::Heavy}};
  EXPECT_EQ(Deliver(kRows, raw), expected);
  EXPECT_EQ(weather_radar.radar_cell_count, kMostRadarRows * kWidth);

  // A small picture is kept whole, the odd cells at each row's end too; a new one leaves nothing of the last.
  std::vector<std::uint8_t> small(2 * 5 * 5);
  small[9] = 255;
  small[2 * 10 + 8] = 150;
  small[4 * 10 + 3] = 120;
  EXPECT_EQ(Deliver(5, small),
            (std::vector<std::pair<int, Rain>>{{9, Rain::Heavy}, {28, Rain::Moderate}, {43, Rain::Light}}));
  EXPECT_EQ(radar_delivery.width, 10);
}

TEST_F(RadarFeed, EachLayerShowsThePictureThatItWasGivenWhateverCameAfter) {
  // A new picture arrives before any display has drawn the last one, then a sweep ends and the next begins.
  const auto picture = [](int row, int column) {
    std::vector<std::uint8_t> raw(2 * 5 * 5);
    raw[row * 10 + column] = 255;
    return raw;
  };
  Deliver(5, picture(0, 3));
  IndexWeatherRadarGrid();
  Deliver(5, picture(1, 5));
  CopyRadarLayer2ToLayer1();
  IndexWeatherRadarGrid();
  SettleRadarLayers();
  // Grid rows and columns count from 1.
  EXPECT_EQ(wxr_layer1_grid.LevelAt(1, 4), Rain::Heavy);
  EXPECT_EQ(wxr_layer1_grid.LevelAt(2, 6), Rain::None);
  EXPECT_EQ(wxr_layer2_grid.LevelAt(1, 4), Rain::None);
  EXPECT_EQ(wxr_layer2_grid.LevelAt(2, 6), Rain::Heavy);
}

TEST(RadarGrid, TheColumnsWithRainAreFoundFromEitherEndOfTheRow) {
  // Cells apart by less and more than a stride of the search, a cell with an outline, and a narrowed window.
  const struct {
    std::vector<std::pair<int, RadarCell>> cells;
    int first, end;
    RadarColumns expected;
  } cases[] = {
      {{}, 1, 640, {}},
      {{{7, {Rain::Light}}}, 1, 640, {7, 8}},
      {{{3, {Rain::Heavy}}, {4, {Rain::Light}}}, 1, 640, {3, 5}},
      {{{2, {Rain::Light, 8}}, {600, {Rain::Turbulent}}}, 1, 640, {2, 601}},
      {{{20, {Rain::Light}}, {90, {Rain::Light}}, {200, {Rain::Light}}}, 30, 150, {90, 91}},
      {{{20, {Rain::Light}}}, 21, 640, {}},
  };
  for (const auto& [cells, first, end, expected] : cases) {
    std::vector<RadarCode> row(RadarGrid::kColumns);
    for (const auto& [column, cell] : cells) row[column] = CodeOf(cell.level, cell.shape);
    const RadarColumns found = ColumnsWithRain(row, first, end);
    EXPECT_EQ(std::pair(found.first, found.end), std::pair(expected.first, expected.end));
  }
}

TEST(RadarShaping, EdgesAreRoundedAndBordersGraded) {
  using enum Rain;
  const struct {
    Rain around;
    RadarCell before;
    RadarCell after;
  } cases[] = {
      {None, {Light}, {Light, 8}},        {Light, {Light, 3}, {Light, 0}}, {None, {Moderate, 4}, {Light, 0}},
      {Light, {Moderate}, {Moderate, 1}}, {Moderate, {Heavy}, {Heavy, 1}}, {Light, {Heavy}, {Moderate, 14, Light}},
      {Light, {None}, {Light, 6}},
  };
  RadarGrid& grid = wxr_layer2_grid;
  for (const auto& [around, before, after] : cases) {
    for (const auto& [row, column] : std::initializer_list<std::pair<int, int>>{{5, 4}, {5, 6}, {4, 5}, {6, 5}})
      grid.Put(row, column, {around});
    grid.Put(5, 5, before);
    (before.level == None ? FillRadarGap : ShapeRadarCell)(grid, 5, 5);
    const RadarCell cell = grid.At(5, 5);
    EXPECT_EQ(std::tie(cell.level, cell.shape, cell.underlay), std::tie(after.level, after.shape, after.underlay));
  }
}

TEST_F(NdLayers, TheTrackStaysReadableWhereACentredRouteRunsBehindIt) {
  K40_NEEDS_PIXELS();
  Cdu("RTE KSEA 1L KPDX 1R DEP_ARR 1L 1L 1R RTE 6R EXEC");
  efis[Side::Capt].nd_ctr_on = nd.nd_vsd_on = true;
  Frames(2);
  const Color route = Magenta();
  EXPECT_TRUE(Paints(route, {136, 25, 10, 20})) << "the route runs on above the track";
  EXPECT_FALSE(Paints(route, {127, 48, 28, 14}));
}

TEST_F(NdLayers, TheAirportMapShowsRunwaysAndBlinksTheOneNamedInAScratchpad) {
  K40_NEEDS_PIXELS();
  Cdu("RTE KSEA 1L KPDX 1R DEP_ARR 1L 1L 1R RTE 6R EXEC");
  SelectRange(2);
  EXPECT_TRUE(ShowsAll("du2", {"16L", "34R"}));
  const Rect ahead{130, 200, 22, 150};
  EXPECT_FALSE(Paints({201, 1, 1}, ahead));
  Cdu("R.16L", Side::Fo);
  EXPECT_TRUE(WaitUntil([&] { return Paints({201, 1, 1}, ahead); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return !Paints({201, 1, 1}, ahead); }, 1));
}

}  // namespace
}  // namespace k40::deck
