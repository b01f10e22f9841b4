/*
 * Loads sample airports and flight plans from the navigation data and tests them mostly by
 * geometry instead of by stored positions. The load functions fill the globals airports and
 * airport_surface, which the tests then read. For a whole route, a stored plan is loaded first,
 * and the departure, arrival and approach are then selected, built and inserted in that order. The
 * modified route must name the expected legs and have no sharp turn before the missed approach
 * point.
 */
#include "fixture/flight_deck.h"
#include "fmc/plan_file.h"
#include "navdata/airports.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/surface/airport_surface.h"
#include "navdata/surface/gates.h"
#include "navdata_test.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

class SampleWorld : public FlightDeck {
 protected:
  void SetUp() override {
    // The host has to exist first, since the database asks it for the root folder.
    StartHostOnly();
    LoadNavdata();
  }
};

void ExpectNear(const Airport& airport, const std::vector<Procedure>& procedures) {
  // Without this an airport with no procedures would pass, as the loops would have nothing to
  // check.
  EXPECT_FALSE(procedures.empty());
  for (const Procedure& procedure : procedures) {
    for (const ProcedureLeg& leg : procedure.legs) {
      SCOPED_TRACE(procedure.name + procedure.type_text + " " + procedure.runways + " " + leg.ident);
      // A leg without a code is a plain fix and may lie far out on a transition. The end of a
      // coded leg is calculated, so a tighter limit exposes a wrong intersection.
      EXPECT_LT(DistanceNm(airport.pos, leg.pos), leg.leg_code.empty() ? 250 : 50);
    }
  }
}

// A reader leaves out a coded leg that has no end, or ends it where it began; vectors alone have no length.
void ExpectEveryLineFlown(IndexedFile& file, const Airport& airport, const std::vector<Procedure>& procedures) {
  int legs_wanted = 0;
  for (const std::string& line : file.FirstSection(airport.icao)) {
    // Blank lines, comments, section headings and the "T " lines that announce a procedure produce
    // no leg.
    if (line.empty() || line.starts_with(';') || line.starts_with('[') || line.starts_with("T ")) continue;
    const bool procedure_turn = Contains(line, "/RT-") || Contains(line, "/LT-");
    // A procedure turn yields two turning points before the leg itself, hence three.
    legs_wanted += procedure_turn ? 3 : 1;
  }
  int legs = 0;
  for (const Procedure& procedure : procedures) {
    legs += Count(procedure.legs);
    for (const ProcedureLeg& leg : procedure.legs) {
      // A start left at 0 N 0 E was not filled in, so the leg has no length to measure.
      if (leg.start == LatLon{} || leg.ident == "VECTORS") continue;
      EXPECT_GT(DistanceNm(leg.start, leg.pos), 1) << procedure.name << " " << leg.leg_code;
    }
  }
  EXPECT_EQ(legs, legs_wanted);
}

TEST_F(SampleWorld, EveryProcedureLoadsWholeAndNearItsAirport) {
  for (const char* icao : {"KSEA", "KPDX", "KSFO"}) {
    SCOPED_TRACE(icao);
    ASSERT_TRUE(LoadDepartureAirportFmc(icao) && LoadArrivalAirportFmc(icao) && LoadDepartureAirportEfb(icao) &&
                LoadArrivalAirportEfb(icao) && LoadApproachAirportReposition(icao));
    const ArrivalAirport& airport = airports.fmc_arrival_airport;
    for (const auto* procedures : std::initializer_list<const std::vector<Procedure>*>{
             &airports.fmc_departure_airport.sids, &airport.stars, &airport.approaches,
             &airports.efb_departure_airport.sids, &airports.efb_arrival_airport.stars,
             &airports.efb_arrival_airport.approaches, &airports.reposition_airport.approaches}) {
      ExpectNear(airport, *procedures);
    }
    // Only the Fmc's lists are counted line by line, because the Efb's readers leave some lines
    // out, such as vectors.
    ExpectEveryLineFlown(navdata_files.sids, airport, airports.fmc_departure_airport.sids);
    ExpectEveryLineFlown(navdata_files.stars, airport, airport.stars);
    ExpectEveryLineFlown(navdata_files.approaches, airport, airport.approaches);
  }
}

TEST_F(SampleWorld, EveryFinalApproachFixLiesOnTheCentrelineAndTheGlideslope) {
  for (const char* icao : {"KSEA", "KPDX", "KSFO"}) {
    ASSERT_TRUE(LoadArrivalAirportFmc(icao));
    const ArrivalAirport& airport = airports.fmc_arrival_airport;
    for (const Procedure& approach : airport.approaches) {
      // An approach without a runway has no centreline or glideslope to compare with.
      if (approach.runways.empty()) continue;
      SCOPED_TRACE(icao + (" " + approach.type_text) + approach.runways);
      // The position counts from one, the vector from zero.
      const RunwayRecord& runway = airport.runways.at(FindRunwayPosition(airport, approach.runways) - 1);
      const auto fix = std::ranges::find(approach.legs, "FAF", &ProcedureLeg::role);
      ASSERT_NE(fix, approach.legs.end());
      // Seen from the fix, both ends of the runway lie on the same course only if the fix is on
      // the extended centreline. Wrap180 keeps courses on either side of north, such as 359.999
      // and 0.001, from seeming a full turn apart.
      EXPECT_NEAR(Wrap180(TrueCourse(fix->pos, runway.pos) - TrueCourse(fix->pos, runway.opposite_pos)), 0, 0.01);
      // The slope of 3 degrees meets the ground 1000 ft past the threshold. A fix 5 NM out is thus
      // about 31380 ft from that point and belongs some 1645 ft above the airport.
      const double height = (DistanceNm(fix->pos, runway.pos) * kFeetPerNm + 1000) * TanDeg(3);
      EXPECT_NEAR(LeadingNumber(fix->altitude_text), airport.elevation_ft + height, 5);
    }
  }
}

TEST_F(SampleWorld, SeattleAndPortlandHaveALayoutWithGates) {
  for (const char* icao : {"KSEA", "KPDX"}) {
    ASSERT_TRUE(LoadDepartureAirportFmc(icao));
    const AirportSurface& surface = airport_surface;
    EXPECT_EQ(surface.ident, icao);
    // The layout holds a runway once for both directions, while the airport has a record for each.
    EXPECT_EQ(surface.runways.size() * 2, airports.fmc_departure_airport.runways.size());
    EXPECT_FALSE(surface.taxi_paths.empty() || surface.aprons.empty() || surface.buildings.empty());
    for (const char* gate : {"C21", "11"}) {
      ASSERT_TRUE(FindGatePosition(icao, gate)) << gate;
      // A successful search leaves the gate's position in reference_gate, which is why it is
      // asserted first.
      EXPECT_LT(DistanceNm(surface.pos, reference_gate.gate_pos), 1.5);
    }
  }
}

// One stored plan with the arrival and approach transition to choose, and the idents that the
// finished route must show, in order and separated by blanks.
struct Demonstration {
  const char* plan;
  const char* star;
  const char* approach_transition;
  const char* legs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Otherwise a failure would show the parameter as raw bytes.
void PrintTo(const Demonstration& demonstration, std::ostream* out) { *out << demonstration.plan; }

class SampleRoute : public SampleWorld, public testing::WithParamInterface<Demonstration> {
 protected:
  // Counts from one, as the selection does. An unknown name gives one more than the size of the
  // list, not zero.
  static int Number(const std::vector<Procedure>& procedures, const std::string& name) {
    return static_cast<int>(std::ranges::find(procedures, name, &Procedure::name) - procedures.begin()) + 1;
  }

  // The procedure lists of both airports must already be loaded, because the numbers are looked up
  // in them. Each procedure is inserted before the next is chosen.
  static void ChooseProcedures(const Demonstration& choice) {
    procedure_items.sid_item_rwy = selection.fms_dep_rwy = "16L";
    procedure_items.sid_item_trans = "ALDER";
    selection.fms_sid = "PUGET1";
    selection.fms_sid_idx = Number(airports.fmc_departure_airport.sids, selection.fms_sid);
    BuildSidPreviewItems();
    InsertDepartureProcedure();

    selection.fms_star = choice.star;
    selection.fms_star_idx = Number(airports.fmc_arrival_airport.stars, selection.fms_star);
    BuildStarItems();
    InsertArrivalProcedure();

    selection.fms_arr_rwy = selection.fms_appr_rwy = "28L";
    selection.fms_appr = "ILS";
    selection.fms_appr_trans = choice.approach_transition;
    BuildApproachPreviewItems();
    InsertApproachProcedure();
  }
};

TEST_P(SampleRoute, TheStoredPlanJoinsItsProceduresWithGentleTurns) {
  ASSERT_TRUE(LoadFlightPlanFile(GetParam().plan));
  ChooseProcedures(GetParam());
  const RouteLegs& legs = route.modified_route_legs;
  ASSERT_EQ(Joined(legs, &RouteLeg::id), GetParam().legs);
  // The loop starts at 1 because a turn needs the leg before it. It relies on the route having a
  // missed approach point; the comparison of idents above stops the test before a wrong route gets
  // here.
  for (size_t i = 1; !legs[i].IsMissedApproachPoint(); ++i) {
    // The course out less the course in, wrapped so that going from 350 to 010 counts as 20
    // degrees and not as -340.
    const double turn = Wrap180(TrueCourse(legs[i].pos, legs[i + 1].pos) - TrueCourse(legs[i - 1].pos, legs[i].pos));
    EXPECT_LT(std::abs(turn), 80) << legs[i].id;
  }
}

// The generated name is the destination, the second four letters of the plan: KPDX or KSFO.
// GoogleTest requires such names to be unique and free of punctuation, so the full file name with
// its dot would not do.
INSTANTIATE_TEST_SUITE_P(
    FromSeattle, SampleRoute,
    testing::Values(Demonstration{"KSEAKPDX.RTE", "GORGE1", "WASHO",
                                  "KSEA (1500) DASHP PUYAL ALDER BTG HOCKN LACAM WASHO CORBT GRESH BLUEL RW28L "
                                  "(INTC) RIDGE RIDGE KPDX"},
                    Demonstration{"KSEAKSFO.RTE", "BAYSD1", "MISSN",
                                  "KSEA (1500) DASHP PUYAL ALDER BTG DREWS OED HANDY RBL OAK CASTR NILES MISSN ALVSO "
                                  "DUMBA FOSTR RW28L (INTC) OCEAN OCEAN KSFO"}),
    [](const auto& test) { return Slice(test.param.plan, 4, 4); });

}  // namespace
}  // namespace k40::deck
