#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "controls/state/radios.h"
#include "displays/drawn_picture.h"
#include "displays/nd/display.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/map/view.h"
#include "displays/nd/route/nearby_places.h"
#include "displays/nd/route/route_layers.h"
#include "displays/nd/route/turn_curves.h"
#include "displays/nd/vsd/terrain_state.h"
#include "displays/palette.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "navdata/alternates.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr DuWindow kHalf{DisplayUnit::CaptInboard, Half::Left};
constexpr DuWindow kFull{DisplayUnit::CaptInboard, Half::Full};

// On the equator a minute of either coordinate is a mile.
LatLon At(double north_nm, double east_nm = 0) { return {north_nm / 60, 10 + east_nm / 60}; }

RouteLeg Leg(const char* id, double north_nm, double east_nm = 0) {
  RouteLeg leg;
  leg.id = id;
  leg.pos = At(north_nm, east_nm);
  leg.alt = 5000;
  return leg;
}

// Northbound at At(0), on a 40 NM map of 7.5 units a mile.
void Fly(RouteLegs legs, int active_leg) {
  irs.left.aligned = true;
  efis[Side::Capt].rng_nm = 40;
  flight.plane_pos = At(0);
  route.active_route_legs = route.modified_route_legs = std::move(legs);
  route.fms_fpln_active = RouteState::Active;
  route.stpos = route.modified_stpos = active_leg;
  const RouteLeg& from = LegAt(route.active_route_legs, active_leg - 1);
  lnav.segment = route.modified_lnav_segment = {from.id, from.pos, ActiveLeg(active_leg).id, ActiveLeg(active_leg).pos};
}

std::optional<Pen> LineBetween(LatLon from, LatLon to) {
  const NdMapView view = NdMapViewOf(kHalf);
  const DrawnPicture picture([&](Canvas& canvas) { DrawNdRoute(canvas, view); });
  return picture.PenThrough({view.Place(from), view.Place(to)});
}

DrawnPicture Draw(void (*part)(Canvas&, DuWindow), DuWindow window = kHalf) {
  return DrawnPicture([&](Canvas& canvas) { part(canvas, window); });
}

TEST(NdMapView, EachFormatPutsAPointAheadAtItsOwnScale) {
  struct Case {
    DuWindow window;
    bool centred, vsd;
    Point expected;
  };
  Fly({Leg("A", -5), Leg("B", 10)}, 1);
  flight.true_track = 90;
  for (const Case& c : {Case{kHalf, false, false, {141, 281}}, Case{kHalf, true, false, {141, 168}},
                        Case{kHalf, false, true, {141, 190}}, Case{kHalf, true, true, {141, 135.5}},
                        Case{kFull, true, false, {282, 163}}, Case{kFull, true, true, {282, 113}}}) {
    efis[Side::Capt].nd_ctr_on = c.centred;
    nd_settings[Side::Capt].nd_vsd_on = c.vsd;
    const NdMapView view = NdMapViewOf(c.window);
    const Point at = view.layout.origin + view.Place(At(0, 10));
    EXPECT_NEAR(at.x, c.expected.x, 0.01);
    EXPECT_NEAR(at.y, c.expected.y, 0.01);
    EXPECT_NEAR(DistanceNm(view.projection.PositionAt(view.Place(At(7, -3))), At(7, -3)), 0, 0.001);
  }
}

// Maps round four centres at once, each placing a crowd of points near and far, and each centre then moved a little:
// every place is the great circle's own, however the maps took turns.
TEST(MapProjection, PlacesEachPointByTheGreatCircleWhateverWasPlacedBefore) {
  std::vector<LatLon> points;
  for (int i = 0; i < 6000; ++i) points.push_back({-60 + (i * 37 % 1200) * 0.1, -179 + (i * 53 % 3580) * 0.1});
  const LatLon centres[] = {{47.4, -122.3}, {47.4001, -122.3}, {-33.9, 151.2}, {0, 0}};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < Count(points); ++i) {
      const LatLon centre = centres[(i + round) % 4];
      const MapProjection map{{centre.lat + 0.0001 * (round == 2), centre.lon}, 35, 2.5};
      const DistanceCourse way = GreatCircleDistanceCourse(map.reference, points[i]);
      const Point expected =
          Point{std::sin(Radians(way.course - 35)), -std::cos(Radians(way.course - 35))} * (way.distance * 2.5);
      const Point at = map.Place(points[i]);
      ASSERT_NEAR(at.x, expected.x, 1e-6) << round << " " << i;
      ASSERT_NEAR(at.y, expected.y, 1e-6) << round << " " << i;
      ASSERT_EQ(map.DistanceTo(points[i]), DistanceNm(map.reference, points[i])) << round << " " << i;
    }
  }
}

// On a 40 NM map a point is drawn up to 70 NM away, and that far out it stays on the picture near the diagonals. Far
// north and beside the date line, points a tenth of a mile either side are drawn or left out by their distance alone.
TEST(NdDatabasePoints, AreDrawnByTheirDistanceAloneFarNorthAndAcrossTheDateLine) {
  Fly({Leg("A", -5), Leg("B", 10)}, 1);
  for (const LatLon centre : {LatLon{78, 179.95}, LatLon{-60, -179.99}, LatLon{0, 10}}) {
    flight.plane_pos = centre;
    const NdMapView view = NdMapViewOf(kHalf);
    for (const double course : {40, 45, 50, 130, 135, 140, 220, 225, 230, 310, 315, 320}) {
      alternates.alternate_list[1] = {"IN", PointFromCourseDistance(centre, course, 69.9)};
      alternates.alternate_list[2] = {"OUT", PointFromCourseDistance(centre, course, 70.1)};
      const DrawnPicture picture([&](Canvas& canvas) { DrawNdAlternates(canvas, view); });
      EXPECT_TRUE(picture.Has("IN")) << centre.lat << " " << course;
      EXPECT_FALSE(picture.Has("OUT")) << centre.lat << " " << course;
    }
  }
}

TEST(NdMapView, PlanCentreFallsBackToTheAircraftAndRangeIsNeverZero) {
  Fly({Leg("A", -5), Leg("B", 10), DiscontinuityLeg(), Leg("C", 30)}, 1);
  NdSettings& nd = nd_settings[Side::Capt];
  for (const auto& [leg, centre] : {std::pair{1, At(10)}, {0, At(0)}, {2, At(0)}, {17, At(0)}}) {
    nd.nd_plan_center_leg = leg;
    EXPECT_EQ(PlanCentre(Side::Capt), centre) << leg;
  }
  nd.nd_map_center = At(50);
  EXPECT_EQ(PlanCentre(Side::Capt), At(50));
  efis[Side::Capt].rng_nm = 0;
  EXPECT_EQ(NdMapViewOf(kHalf).projection.units_per_nm, 600);
}

TEST(NdPointers, TheNoseAndTheVorPointerStandOffTheTrackByTheDrift) {
  irs.left.aligned = true;
  nd_settings[Side::Capt].nd_vorl_on = true;
  VorStation& station = receivers.vor[Side::Left];
  station.signal = 1;
  // Crabbing ten degrees right of the track towards a station straight ahead on the track line.
  flight.plane_hdg = 100;
  flight.mag_track = 90;
  flight.drift_angle = 10;
  station.relative_bearing = -10;
  EXPECT_EQ(Draw(DrawNdMap).PenThrough({{141, 86}, {141, 56}}), Pen(Green(), 2));

  // Referred to true north, no drift, holding the selected heading: the heading pointer and the bug top the track line,
  // whatever the variation.
  heading_reference.hdg_ref_switch = false;
  flight.plane_hdg = flight.mag_track = host_ap.ap_heading_bug = 90;
  flight.plane_true_heading = flight.true_track = 105;
  flight.drift_angle = 0;
  const DrawnPicture picture = Draw(DrawNdMap);
  EXPECT_EQ(picture.PenThrough({{141, 55}, {145, 49}, {137, 49}}), Pen(White()));
  EXPECT_EQ(picture.PenThrough({{141, 56}, {151, 49}, {131, 49}}), Pen(Magenta()));
}

TEST(NdRoute, LinesTellTheRoutesStateAndLeaveGaps) {
  Fly({Leg("A", -5), Leg("B", 10), DiscontinuityLeg(), Leg("C", 20), Leg("D", 25), Leg("E", 30), Leg("F", 35)}, 1);
  route.active_route_legs[5].via = kViaMissedApproach;
  EXPECT_EQ(LineBetween(At(-5), At(10)), Pen(Magenta(), 2));
  EXPECT_FALSE(LineBetween(At(10), At(20)));
  EXPECT_FALSE(LineBetween(At(10), {}));
  EXPECT_EQ(LineBetween(At(25), At(30)), Pen(Cyan(), 2));
  EXPECT_FALSE(LineBetween(At(30), At(35)));
  EXPECT_EQ(Draw(DrawNdMap).Find("B").color, Magenta());

  route.fms_fpln_active = RouteState::Entered;
  EXPECT_EQ(LineBetween(At(-5), At(10)), Pen(Cyan(), 1, kDashed));
  EXPECT_EQ(Draw(DrawNdMap).Find("B").color, White());
}

TEST(NdRoute, AModificationEnRouteStartsAtTheActiveLeg) {
  Fly({Leg("A", -30), Leg("B", -20), Leg("C", -10), Leg("D", 10), Leg("E", 20)}, 3);
  route.fms_fpln_active = RouteState::Modified;
  route.modified_route_legs.pop_back();
  EXPECT_EQ(LineBetween(At(-10), At(10)), Pen(Cyan(), 1, kDashed));
  EXPECT_EQ(LineBetween(At(-10), At(-20)), Pen(Magenta(), 2));
  EXPECT_EQ(LineBetween(At(10), At(20)), Pen(Magenta(), 2));
}

// On a 40 NM map the route is worked out to 130 NM. A leg between two far points passes the aircraft straight, or
// 48 NM away between points 160 degrees apart; between points 100 degrees apart it passes 180 NM away and is left out.
TEST(NdRoute, ALongLegIsShownThoughBothEndsAreFarAway) {
  Fly({Leg("A", -600), Leg("B", -300), Leg("C", 300)}, 2);
  EXPECT_EQ(LineBetween(At(-300), At(300)), Pen(Magenta(), 2));

  const auto leg = [](const char* id, double course) {
    RouteLeg far = Leg(id, 0);
    far.pos = PointFromCourseDistance(At(0), course, 280);
    return far;
  };
  Fly({Leg("A", -600), leg("B", -80), leg("C", 80)}, 2);
  EXPECT_EQ(LineBetween(ActiveLeg(1).pos, ActiveLeg(2).pos), Pen(Magenta(), 2));
  Fly({Leg("A", -600), leg("B", -50), leg("C", 50)}, 2);
  EXPECT_EQ(LineBetween(ActiveLeg(1).pos, ActiveLeg(2).pos), std::nullopt);
}

TEST(NdRoute, TheActiveLegStartsAtTheEndOfTheTurnUnlessItIsADirectTo) {
  Fly({Leg("A", -10, -20), Leg("B", -10), Leg("C", 30)}, 2);
  lnav.segment.from_id = kViaDirect;
  Draw(DrawNdMap);
  EXPECT_EQ(lnav.segment.from, At(-10));

  lnav.segment.from_id = "B";
  Draw(DrawNdMap);
  EXPECT_TRUE(lnav.segment.from_moved);
  EXPECT_NEAR(DistanceNm(lnav.segment.from, At(-10 + TurnRadiusFromSpeedAltitude(180, 5000))), 0, 0.15);
}

TEST(NdRoute, EtasPassOverDiscontinuitiesAndCarry) {
  Fly({Leg("A", -5), Leg("B", 24.4), DiscontinuityLeg(), Leg("C", 49)}, 1);
  nd_settings[Side::Capt].nd_data_on = true;
  flight.ground_speed = 150;
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  EXPECT_TRUE(Draw(DrawNdMap).Has("2359Z"));
  EXPECT_TRUE(Draw(DrawNdMap).Has("0009Z"));
}

// A route of 80 legs a quarter of a mile apart crowds the map, which then draws a star only where it or its label
// comes within the clip: one 12 units left of the map, whose label runs onto it, and not one as far right of it.
TEST(NdRoute, ACrowdedMapDrawsTheStarsWhoseLabelsReachIt) {
  RouteLegs legs{Leg("A", -5)};
  for (int i = 0; i < 80; ++i) legs.push_back(Leg("W", 0.25 * i));
  for (int i = 0; i < 80; ++i) legs[i + 1].id = "W" + std::to_string(i);
  legs.insert(legs.begin() + 40, Leg("EDGE", 9.9, -20.5));
  legs.insert(legs.begin() + 42, Leg("AWAY", 10.1, 20.5));
  Fly(legs, 1);
  const DrawnPicture picture = Draw(DrawNdMap);
  EXPECT_TRUE(picture.Has("W50"));
  EXPECT_TRUE(picture.Has("EDGE"));
  EXPECT_FALSE(picture.Has("AWAY"));

  // An uncrowded map draws every star out to three times its range.
  Fly({Leg("A", -5), Leg("B", 5), Leg("AWAY", 10.1, 20.5), Leg("C", 15)}, 1);
  EXPECT_TRUE(Draw(DrawNdMap).Has("AWAY"));
}

// A crowded map places a route's waypoints from the first of each block of legs, and their turns by the north it
// finds there. Legs a tenth of a mile apart zigzag up to four miles across, as densely as the leg limit allows, near
// the aircraft and far from it, at the finest and the widest scales: wherever a waypoint is placed so, it lies within
// a hundredth of a unit of the map's own place, and a turn's point a mile north of it within a hundredth of where the
// turn's own great circles put it. Where that could not hold, as at 60 units a mile 2500 NM out, the map places the
// waypoints itself.
TEST(NdRoute, ACrowdedMapPlacesEachWaypointWithinAHundredthOfAUnit) {
  struct Case {
    double lat;
    double out_nm;  // from the middle of the route to the map's reference
    double up;
    double units_per_nm;
    bool all_nearby;
  };
  for (const Case& c : {Case{47.4, 0, 0, 7.5, true}, Case{47.4, 3, 200, 300, true}, Case{47.4, 60, 35, 60, true},
                        Case{47.4, 600, 90, 0.3, true}, Case{75, 20, 310, 30, true}, Case{-40, 250, 170, 7.5, true},
                        Case{47.4, 2500, 0, 60, false}}) {
    RouteLegs legs(200);
    for (int i = 0; i < Count(legs); ++i) {
      legs[i].id = "W" + std::to_string(i);
      legs[i].pos = {c.lat - i * 0.00182, 10 - (i * 37 % 100) * 0.0006 / std::cos(Radians(c.lat))};
    }
    const MapProjection map{PointFromCourseDistance(legs[100].pos, 250, c.out_nm), c.up, c.units_per_nm};
    NearbyPlaces nearby(map, legs);
    int placed = 0;
    for (int i = 0; i < Count(legs); ++i) {
      const std::optional<NearbyPlaces::Placed> near = nearby.Of(i);
      if (!near) continue;
      ++placed;
      const Point exact = map.Place(legs[i].pos);
      EXPECT_LT(std::hypot(near->at.x - exact.x, near->at.y - exact.y), 0.01) << c.lat << " " << c.out_nm << " " << i;
      EXPECT_NEAR(near->distance_nm, map.DistanceTo(legs[i].pos), 0.01 / c.units_per_nm);
      RouteCorner corner;
      corner.turn = TurnAt(legs[i].pos, legs[i].pos, legs[i].pos, 1);
      const Point north = CornerOnMap(map, corner, near->at, near->north.sin, near->north.cos).Place({0, 1});
      const Point own = CornerOnMap(map, corner, exact, map.Way(legs[i].pos)).Place({0, 1});
      EXPECT_LT(std::hypot(north.x - own.x, north.y - own.y), 0.01) << c.lat << " " << c.out_nm << " " << i;
    }
    EXPECT_EQ(placed == Count(legs), c.all_nearby) << c.lat << " " << c.out_nm << ": " << placed;
  }
}

TEST(NdRoute, AnyActiveLegIndexCanBeDrawn) {
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Menu;
  for (const int active : {0, 7, kNoLeg}) {
    Fly({DiscontinuityLeg(), Leg("B", 10), Leg("C", 20)}, active);
    EXPECT_EQ(Draw(DrawVsd).Has("C"), active == 0);
    EXPECT_EQ(Draw(DrawNdMap).Has("C"), active == 0);
  }
}

// Where a text stands on the map, at 0.6 em a character.
Rect BoxOf(const DrawnPicture::Label& label) {
  return {label.at.x, label.at.y, 0.6 * label.size * static_cast<double>(label.text.size()), label.size};
}

// Just left of the track, at the compass's arc, the top of climb's label would run into the rose's 36.
TEST(NdRoute, TheTopOfClimbsLabelKeepsOffTheNumbersOfTheRose) {
  Fly({Leg("A", -5), Leg("B", 10), Leg("C", 60)}, 1);
  perf.cruise_alt = 19000;
  route.bod_pos = 2;
  vnav.toc = false;
  predictions.toc_pos = At(37.5, -1);
  const DrawnPicture picture = Draw(DrawNdMap);
  const DrawnPicture::Label mark = picture.Find("T/C");
  const DrawnPicture::Label number = picture.Find("36");
  ASSERT_FALSE(mark.text.empty());
  ASSERT_FALSE(number.text.empty());
  const Rect a = BoxOf(mark);
  const Rect b = BoxOf(number);
  EXPECT_FALSE(a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom())
      << "T/C at " << a.x << ", " << a.y << "; 36 at " << b.x << ", " << b.y;
}

TEST(TurnCurves, StartWhereTheKindOfWaypointSaysAndKeepTheirDirection) {
  RouteTurn turn = TurnAt(At(-10), At(0), At(1, 100), 1);
  turn.angle = 90;
  const std::vector<LatLon> over = FlyOverArc(turn);
  EXPECT_EQ(over.size(), 11u);
  EXPECT_NEAR(DistanceNm(over.back(), At(1, 1)), 0, 0.001);

  turn.direction = Side::Left;  // the long way round
  const std::vector<LatLon> around = FlyOverArc(turn);
  EXPECT_GT(around.size(), 24u);
  for (std::size_t i = 1; i < around.size(); ++i) EXPECT_LT(DistanceNm(around[i - 1], around[i]), 0.18);

  const RouteTurn shallow = TurnAt(At(-10), At(0), PointFromCourseDistance(At(0), 40.5, 50), 2);
  EXPECT_NEAR(DistanceNm(FlyByArc(shallow).front(), At(-0.8)), 0, 0.001);
}

double DistanceToLines(Point point, const std::vector<Point>& lines) {
  double nearest = std::hypot(point.x - lines[0].x, point.y - lines[0].y);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Point way = lines[i] - lines[i - 1];
    const Point off = point - lines[i - 1];
    const double along = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(off.x - along * way.x, off.y - along * way.y));
  }
  return nearest;
}

// A crowded map draws an arc of a mile's radius in as few chords as stay within a twentieth of a unit of the points
// that the map itself places, from and to where it places the ends, or as one chord when the arc is no bigger than
// that; large on the map, the arc keeps its spline through every point.
TEST(TurnCurves, ACrowdedMapDrawsAnArcInChordsThatLookTheSame) {
  const std::shared_ptr<const RouteCorner> corner =
      ShapeCorner({At(-3), At(0), At(-2.5, 1), 1, true, false, std::nullopt});
  ASSERT_TRUE(corner->turn);
  const std::vector<LatLon>& arc = corner->arc;
  for (const double scale : {0.04, 0.5, 2.0, 5.0, 30.0}) {
    const MapProjection map{At(-10, 5), 20, scale};
    const DrawnPicture picture([&](Canvas& canvas) {
      CornerOnMap(map, *corner, map.Place(At(0)), map.Way(At(0))).DrawArc(canvas, {{Magenta(), 2}});
    });
    const std::vector<std::vector<Point>> strokes = picture.StrokesWith(Pen(Magenta(), 2));
    ASSERT_EQ(strokes.size(), 1u);
    const std::vector<Point>& drawn = strokes[0];
    for (const auto& [end, expected] : {std::pair{drawn.front(), arc.front()}, {drawn.back(), arc.back()}}) {
      EXPECT_NEAR(std::hypot(end.x - map.Place(expected).x, end.y - map.Place(expected).y), 0, 0.005) << scale;
    }
    if (scale == 30) {
      EXPECT_EQ(drawn.size(), 3 * (arc.size() - 1) + 1);
      continue;
    }
    EXPECT_EQ(drawn.size() == 2, scale < 0.05) << scale;
    EXPECT_LT(drawn.size(), arc.size()) << scale;
    for (const LatLon point : arc) EXPECT_LT(DistanceToLines(map.Place(point), drawn), 0.06) << scale;
    if (drawn.size() == 2) continue;
    // The first and last steps stay, so that the arc leaves and joins the legs along the same lines.
    for (const auto& [step, expected] : {std::pair{drawn[1], arc[1]}, {drawn[drawn.size() - 2], arc[arc.size() - 2]}}) {
      EXPECT_NEAR(std::hypot(step.x - map.Place(expected).x, step.y - map.Place(expected).y), 0, 0.005) << scale;
    }
  }
}

TEST(NdHolds, ATimedHoldTakesItsLengthFromTheHoldSpeed) {
  Fly({Leg("A", -5), Leg("B", 0), Leg("C", 20)}, 1);
  HoldRecord& hold = route.hold_list.emplace_back();
  hold.active_leg = 1;
  hold.leg_time = 1.5;
  hold.pattern[0].pos = At(0);
  holding.hold_speed = 240;
  const DrawnPicture picture([](Canvas& canvas) { DrawNdHoldingPatterns(canvas, NdMapViewOf(kHalf)); });
  EXPECT_EQ(hold.leg_dist, 6);
  EXPECT_EQ(picture.PenThrough({{0.57 * 67.5, 0.8 * 67.5}}), Pen(Magenta(), 2));
}

TEST(Vsd, ShowsScalesRestrictionsAndTerrainAlongTheRoute) {
  Fly({Leg("A", -5), Leg("B", 2.5), DiscontinuityLeg(), Leg("C", 7.5)}, 1);
  efis[Side::Capt].rng_nm = 10;
  host_ap.apalt = 5000;
  flight.plane_alt = 4000;
  RouteLeg& b = route.active_route_legs[1];
  RouteLeg& c = route.active_route_legs[3];
  b.restr_code = c.restr_code = Restriction::Altitude;
  b.restr_type = AltitudeRule::AtOrAbove;
  b.alt_restr = 11000;
  c.restr_type = AltitudeRule::Window;
  c.alt_restr = 0;
  c.alt_above = 9000;
  c.alt_below = 12000;
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Menu;
  vsd_route_terrain = {{At(-4), 9000, 1}, {At(1), 0, 1}, {At(5.02), 4000, 3}};

  const DrawnPicture picture = Draw(DrawVsd);
  EXPECT_EQ(picture.TextAt({0, 291}) + picture.TextAt({16, 294}), " 5000");
  EXPECT_EQ(picture.TextAt({162, 412}) + "," + picture.TextAt({266, 412}), "5,10");
  EXPECT_EQ(picture.Find("11000A").color, Magenta());
  EXPECT_NEAR(picture.Find("90A120B").at.x, 82 - 16 + 156 - 9, 0.01);
  // The peak behind the aircraft would be red.
  EXPECT_EQ(picture.FillThrough({{82 + 88, 400}}), Amber());
}

TEST(Vsd, KeepsItsAltitudeScaleInCruiseAtShortRange) {
  efis[Side::Capt].rng_nm = 2;
  flight.plane_alt = 35000;
  for (const char* text : {"34", "35", "2.5"}) EXPECT_TRUE(Draw(DrawVsd).Has(text)) << text;
}

TEST(NdDataBlocks, HeaderAndDeviation) {
  Fly({Leg("A", -5), Leg("B", 121)}, 1);
  flight.ground_speed = 480;
  flight.radio_altitude = flight.plane_alt = 10000;
  flight.wind_direction = 270;
  flight.wind_speed = 25;
  flight.mgvar = 10;
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  vnav.tod = true;
  vnav.dist_from_tod_to_bod = 50;
  vnav.desc_grad_alt = 11234.5;
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Menu;
  terrain_awareness.nd[Side::Capt] = {12650, 9450};

  const DrawnPicture picture = Draw(DrawNdDataBlocks);
  for (const char* text : {"0005.1", "    121.0", "260\xB0/ 25", "360"}) EXPECT_TRUE(picture.Has(text)) << text;
  EXPECT_EQ(picture.Find("126").color, (Color{241, 1, 1}));
  EXPECT_EQ(picture.Find("094").color, Green());
  EXPECT_EQ(Draw(DrawNdDataBlocks, kFull).TextAt({282 + 252, 356 - 67}), " 1230");
}

// Set to TRUE, the track and its label change in the same frame, before the flag that the other systems read follows.
TEST(NdDataBlocks, TheTrackAndItsReferenceChangeTogether) {
  irs.left.aligned = true;
  flight.mag_track = 90;
  flight.true_track = 105;
  EXPECT_TRUE(Draw(DrawNdDataBlocks).Has("MAG"));
  heading_reference.hdg_ref_switch = false;
  heading_reference.heading_ref_true = false;
  const DrawnPicture picture = Draw(DrawNdDataBlocks);
  EXPECT_TRUE(picture.Has("105"));
  EXPECT_TRUE(picture.Has("TRU"));
  EXPECT_FALSE(picture.Has("MAG"));
}

// At the gate the map tells how far the first waypoint is, as the PFD's map and the CDU do; only its time waits for
// the aircraft to be under way.
TEST(NdDataBlocks, StandingStillTheDistanceStaysAndOnlyTheTimeIsDashed) {
  Fly({Leg("A", -5), Leg("B", 3.6)}, 1);
  flight.ground_speed = 0;
  for (const DuWindow window : {kHalf, kFull}) {
    const DrawnPicture picture = Draw(DrawNdDataBlocks, window);
    EXPECT_TRUE(picture.Has("      3.6") && picture.Has("------"));
    EXPECT_FALSE(picture.Has("----"));
  }
}

}  // namespace
}  // namespace k40::deck
