/*
 * Enters a real route through the editing functions, flies it in short jumps on the whole flight
 * deck, and checks the order in which waypoints and tops are passed. The route must be executed
 * before the planned distances are read, because the flight's altitude profile is scaled by them.
 * Each jump is followed by some frames, in which the guidance itself changes waypoint and notices
 * the tops.
 */
#include "common/messages.h"
#include "fixture/flight_deck.h"
#include "fmc/execution.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/procedures/fmc_airports.h"
#include "route/state.h"

namespace k40::deck {
namespace {

class SampleFlight : public FlightDeck {
 protected:
  static void ExecuteRouteToSanFrancisco() {
    ASSERT_TRUE(LoadDepartureAirportFmc("KSEA") && LoadArrivalAirportFmc("KSFO"));
    route.active_route_legs = {AirportLeg(airports.fmc_departure_airport), AirportLeg(airports.fmc_arrival_airport)};
    route.stpos = 1;
    CopyActiveLegsToModified();
    for (const char* ident : {"ALDER", "BTG", "DREWS", "OED", "HANDY", "RBL", "OAK"}) {
      ASSERT_EQ(ParseWaypointEntry(ident), WaypointParse::Found) << ident;
      InsertWaypointAndDiscontinuity(ModifiedLegCount());
    }
    pending_entries.plan_cruise_alt = 35000;
    perf.cost_index = 80;
    OnFlightPlanEdited();
    ProcessRouteChange();
  }

  // A step towards the active waypoint, and long enough for the guidance to see it.
  void Advance(double altitude_ft) {
    const LatLon waypoint = ActiveLeg(route.stpos).pos;
    const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, waypoint);
    // Covers at most nine tenths of what is left, so a jump never lands on the waypoint or beyond
    // it: from 1 NM away it goes 0.9.
    const double step_nm = std::min(way.distance * 0.9, 2.5);
    PutInFlight(PointFromCourseDistance(flight.plane_pos, way.course, step_nm), altitude_ft, way.course, 280);
    Frames(8);
    flown_nm_ += step_nm;
  }

  double flown_nm_ = 0;
};

TEST_F(SampleFlight, PassesEveryWaypointAndEachTopOnceWhereItWasPredicted) {
  Start();
  ExecuteRouteToSanFrancisco();
  EXPECT_FALSE(FindFmcMessage("UNABLE CRZ ALT"));
  const double climb_nm = progress.dist_to_toc;
  // Copied before the flight, so that the climb is held to the plan even if the prediction moves
  // on the way.
  const LatLon planned_toc = predictions.toc_pos;
  const double descent_nm = progress.dist_to_dest - progress.dist_to_tod;

  std::string passed;
  for (int step = 0; step < 400 && route.stpos < FpCnt(); ++step) {
    const int leg = route.stpos;
    const bool toc = vnav.toc;
    const bool tod = vnav.tod;
    // The climb goes as planned, and reaches the level a little short of the planned top.
    const double share = tod ? progress.dist_to_dest / descent_nm : toc ? 1 : 0.03 + flown_nm_ / climb_nm;
    Advance(std::clamp(35000 * share, 2000.0, 35000.0));
    if (route.stpos != leg) passed += ActiveLeg(leg).id + " ";
    if (vnav.toc != toc) passed += DistanceNm(flight.plane_pos, planned_toc) < 5 ? "T/C " : "? ";
    if (vnav.tod != tod) passed += DistanceNm(flight.plane_pos, predictions.tod_pos) < 5 ? "T/D " : "? ";
  }
  // The loop ends once the leg to the destination is active, so OAK is the last name.
  EXPECT_EQ(passed, "ALDER BTG T/C DREWS OED HANDY RBL T/D OAK ");
}

}  // namespace
}  // namespace k40::deck
