/*
 * Puts edits to a route through EXEC and checks what reaches the active route, the performance
 * data and the vertical guidance. The tests share global state: route edits go into the modified
 * legs and typed entries wait beside them until Execute carries both over or
 * EraseRouteModification drops them. The last two tests delete altitude constraints, one through a
 * modification and one at once in the active route.
 */
#include "cdu/performance_state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/procedures/fmc_airports.h"
#include "route_fixture.h"

namespace k40::deck {
namespace {

class RouteExecution : public RouteTest {
 protected:
  // Writes straight into the modified legs, so the restriction counts from the next Execute. The
  // returned reference lets a test adjust further fields of the same leg. Insert legs before
  // calling this, since an insertion moves later legs to higher indexes.
  static RouteLeg& Restrict(int index, double altitude, AltitudeRule rule = AltitudeRule::At) {
    RouteLeg& leg = route.modified_route_legs[index];
    leg.restr_code = Restriction::Altitude;
    leg.restr_type = rule;
    leg.alt_restr = altitude;
    return leg;
  }

  // The last leg's index equals ModifiedLegCount(), because the count leaves out leg 0. A failed
  // ASSERT leaves just this helper, and the calling test goes on.
  static void ChangeDestination() {
    ASSERT_TRUE(LoadArrivalAirportFmc("ZZCC"));
    ReplaceLeg(ModifiedLegCount(), AirportLeg(airports.fmc_arrival_airport));
    route.modified_destination = "ZZCC";
    FinishRouteEdit();
  }
};

TEST_F(RouteExecution, AirportLegsLieAtTheChosenRunwaysOfTheirOwnAirports) {
  EnterRoute();
  selection.pending_dep_rwy = "34R";
  selection.fms_arr_rwy = "28L";
  loaded_plan.plan_loaded = true;
  Execute();
  EXPECT_EQ(ActiveLeg(0).pos, (LatLon{46.99, -122}));
  EXPECT_EQ(ActiveLeg(5).pos, (LatLon{45, -121.98}));

  // Erasing has to bring back the chosen runway together with the old destination.
  ChangeDestination();
  EraseRouteModification();
  ASSERT_TRUE(DestinationRunway());
  EXPECT_EQ(DestinationRunway()->designator, "28L");

  ChangeDestination();
  Execute();
  EXPECT_EQ(route.route_destination, "ZZCC");
  // No runway is chosen at the new destination, so its leg lies at the airport's own position.
  EXPECT_EQ(ActiveLeg(5).pos, (LatLon{44, -122}));
  EXPECT_FALSE(DestinationRunway());

  ActivateRoute();
  EXPECT_EQ(ActiveLeg(0).pos, (LatLon{47, -122})) << "the last flight's runway is forgotten";
}

TEST_F(RouteExecution, PendingEntriesTakeEffectOnExecAndNotAfterErase) {
  ActivateRoute();
  perf.cost_index = 50;
  perf.cruise_alt = 20000;
  pending_entries.modified_cost_index = 80;
  pending_entries.plan_cruise_alt = 24000;
  mod_speeds.descent_ias = 255;
  // This edit gives the erase a modification to drop. The Execute after it shows that the entries
  // are gone and not merely postponed.
  FinishRouteEdit();
  EraseRouteModification();
  Execute();
  EXPECT_EQ(perf.cost_index, 50);
  EXPECT_EQ(perf.cruise_alt, 20000);
  EXPECT_FALSE(vnav_entries.descent_ias_entered);

  pending_entries.plan_cruise_alt = 24000;
  mod_speeds.descent_ias = 255;
  mod_speeds.cruise_ias = 290;
  // Entering a cruise IAS replaces the entered Mach, so EXEC has to clear this flag.
  vnav_entries.cruise_mach_entered = true;
  Execute();
  EXPECT_EQ(perf.cruise_alt, 24000);
  EXPECT_EQ(speeds.descent_ias, 255) << "the cost index leaves an entered speed alone";
  EXPECT_FALSE(vnav_entries.cruise_mach_entered);
}

TEST_F(RouteExecution, TheStepToAltitudeFollowsTheStepSize) {
  ActivateRoute();
  // The two named sizes give 4000 and 2000 ft above 25000, and 3000 is added as it stands. A size
  // of 0 means no step, and 47000 gives 0 instead of 49000.
  const struct {
    double size;
    int cruise;
    int step_to;
  } cases[] = {{kStepSizeIcao, 25000, 29000},
               {kStepSizeRvsm, 25000, 27000},
               {3000, 25000, 28000},
               {0, 25000, 0},
               {kStepSizeRvsm, 47000, 0}};
  for (const auto& c : cases) {
    perf.fms_step_size = c.size;
    perf.cruise_alt = c.cruise;
    Execute();
    EXPECT_EQ(perf.fms_step_to_alt, c.step_to) << c.size << " at " << c.cruise;
  }
}

TEST_F(RouteExecution, ADirectToThatNeedsATurnStartsAhead) {
  ActivateRoute();
  flight.plane_hdg = 90;
  flight.mgvar = 0;
  flight.ground_speed = 200;
  InsertDirectTo(1, 2, Side::Capt);
  route.dir_intercept = true;
  Execute();
  const DistanceCourse lead = GreatCircleDistanceCourse(flight.plane_pos, lnav.segment.from);
  // Turning from heading 90 to a southbound track of 180 is a quarter turn, whose chord points to
  // 135. A chord of 1.39 NM means a turn radius of about 0.98 NM.
  EXPECT_NEAR(lead.distance, 1.39, 0.01);
  EXPECT_NEAR(lead.course, 135, 0.6);
}

TEST_F(RouteExecution, TheCrossingPointIsTheNextRestrictionThatEndsThePhase) {
  EnterRoute();
  perf.cruise_alt = 20000;
  // An at-or-above altitude does not end the descent, so bod_pos passes leg 2 and settles on leg
  // 3, whose window runs from 5000 (alt_above) to 7000 (alt_below).
  Restrict(2, 9000, AltitudeRule::AtOrAbove);
  RouteLeg& window = Restrict(3, 0, AltitudeRule::Window);
  window.alt_above = 5000;
  window.alt_below = 7000;
  Execute();
  EXPECT_EQ(route.bod_pos, 3);

  // In cruise the window waits for the top of descent.
  vnav.toc = true;
  route.stpos = 3;
  Execute();
  EXPECT_EQ(vnav.cross_at_elev, 20000);
  EXPECT_EQ(vnav.cross_at, ActiveLeg(3).pos);
  // Past the top of descent the target drops from the cruise altitude to the window's upper limit.
  vnav.tod = true;
  Execute();
  EXPECT_EQ(vnav.cross_at_elev, 7000);
}

TEST_F(RouteExecution, ClimbConstraintsEndAtTheTopOfClimb) {
  EnterRoute();
  InsertLeg(2, DiscontinuityLeg());
  Restrict(3, 6000).restr_code = Restriction::AltitudeAndSpeed;
  Restrict(5, 11000);
  Execute();
  // The discontinuity moves BBBBB, at latitude 46.5, to leg 3. A top of climb at 46.1 therefore
  // lies beyond the 6000 there and ahead of the 11000 at leg 5.
  predictions.toc_pos = {46.1, -122};
  EXPECT_EQ(FindNextConstraintBeforeToc(), 6000);

  ClearClimbConstraints(ConstraintsToClear::All);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Modified);
  // Clearing takes the altitude alone, so the speed half of the restriction stays.
  EXPECT_EQ(ModifiedLeg(3).restr_code, Restriction::Speed);
  EXPECT_EQ(ModifiedLeg(5).restr_code, Restriction::Altitude);
}

TEST_F(RouteExecution, TheAltitudeSelectorDeletesOneDescentConstraintAtOnce) {
  EnterRoute();
  Restrict(2, 9000);
  Restrict(3, 6000);
  Restrict(4, 4000).via = kViaMissedApproach;
  Execute();
  // The last two rounds find nothing left: the 4000 on the missed approach leg is not offered, and
  // clearing must not delete it.
  for (double next : {9000, 6000, 0, 0}) {
    EXPECT_EQ(NextConstraintAltitude(), next);
    ClearDescentConstraints(ConstraintsToClear::Next);
    EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
  }
  EXPECT_TRUE(ActiveLeg(4).HasAltitudeRestriction());
}

}  // namespace
}  // namespace k40::deck
