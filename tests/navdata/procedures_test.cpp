/*
 * Checks how leg codes such as "/RT/H080/IC350" turn into end points, and how the text lines of
 * departures, arrivals and approaches turn into lists of legs. The first tests hand a code and its
 * setting straight to a parser. The reader tests pass whole lines with the airfield below, compare
 * the idents as one text and then look at single legs. The same lines are often read for both Fmc
 * and Efb, because the two get different legs from them.
 */
#include "navdata/procedures/readers.h"
#include "navdata_test.h"

namespace k40::deck {
namespace {

using enum ProcedureUse;

// Runway 09 starts at 0 N 0 E, with no variation.
Airport Airfield() {
  // 12152 ft is 2 NM, so the threshold of runway 27 lies 2 NM east of that of 09 and each runway
  // ends where the other starts.
  Airport airport;
  airport.runways = {{.designator = "09", .length_ft = 12152, .course = 90},
                     {.designator = "27", .pos = AtNm(0, 2), .length_ft = 12152, .course = 270}};
  return airport;
}

std::string Idents(const Procedure& procedure) { return Joined(procedure.legs, &ProcedureLeg::ident); }

TEST(LegCodes, DepartureAndArrivalCodesEndWhereTheyShould) {
  const struct {
    const char* code;
    double course_before;
    LatLon fix;
    LatLon end;
  } cases[] = {
      {"/T080/UA", 0, {}, AtNm(0, 4.288)},          // 1500 ft: 1500 / 1200 x 19/6 + 0.33
      {"/RT/H080/UA", 350, {}, AtNm(1.25, 3.771)},  // a chord of 1.768 on 045, then 2.521 straight
      {"/LT/H080/UA", 170, {}, AtNm(-1.25, 3.771)},
      {"/H080/UD2.35", 0, AtNm(0, 5), AtNm(0, 2.6)},  // the first step within 0.1 of it
      {"/H080/UD60", 0, AtNm(0, 5), AtNm(0, 5)},      // never reached: the fix stands
      {"/H080/IC350", 0, AtNm(8, 6), AtNm(0, 6)},
      {"/RT/H080/IC350", 44, AtNm(8, 6), AtNm(0.7, 6)},  // 36 degrees of turn carry it along the course
      {"/RT/C080/IC350", 44, AtNm(-8, 6), AtNm(0, 6)},   // beyond the fix, with no allowance
      {"/T080", 0, AtNm(-8, 6), AtNm(0, 7.411)},         // the fix's magnetic meridian, leaning by 8 tan 10
  };
  for (const auto& [code, course_before, fix, end] : cases) {
    // Each leg starts at 0 N 0 E. Ten degrees of variation make a coded 080 a true 090, so these
    // legs run due east, and a coded 350 is a north-south line through the fix. The climb is 1600
    // less 100, the 1500 ft worked out above.
    const CodedLegSetting setting{{}, course_before, fix, fix, 1600, 100, 10};
    EXPECT_TRUE(IsAt(ParseSidStarLeg(code, setting), end)) << code;
  }
  EXPECT_FALSE(ParseSidStarLeg("/RT/H180/UA", {.altitude_ft = 800}));  // reached within the turn
  EXPECT_FALSE(ParseSidStarLeg("/H270/IC360", {.fix = AtNm(8, 6)}));
  // A climb to 1500 ft would end after 4.288 NM, but the arrival's parser ends this leg on the
  // meridian of the fix.
  EXPECT_TRUE(IsAt(ParseStarLegCode("/T090/UA", {.fix = AtNm(-8, 6), .altitude_ft = 1500}), AtNm(0, 6)));
}

TEST(LegCodes, ApproachCodesEndWhereTheyShould) {
  const auto end = [](const char* code, LatLon fix) {
    return ParseApproachLeg(code, {{}, 90, fix, fix, 1650, 150}, Fmc).end;
  };
  EXPECT_TRUE(IsAt(end("/T152/UA", {}), AtNm(0, 3.167)));  // along the runway, not the track
  EXPECT_TRUE(IsAt(end("/H360/UD2.35", AtNm(5, 0)), AtNm(2.6, 0)));
  // A distance that is never reached gives no end here, whereas the departure parser falls back on
  // the fix.
  EXPECT_FALSE(end("/H360/UD60", AtNm(5, 0)));
  EXPECT_TRUE(IsAt(end("/RT/H090/IC360", AtNm(8, 6)), AtNm(-1.8, 6)));
  EXPECT_TRUE(IsAt(end("/LT/H045/IC090", AtNm(8, 6)), AtNm(1.8, 1.8)));
}

TEST(LegCodes, OnlyTheFmcTurnsAProcedureTurnByTheVariation) {
  // A variation of 90 degrees makes the difference plain: turning the Efb's point, 1.5 NM south
  // and 3 NM east, clockwise by 90 gives the Fmc's, 3 NM south and 1.5 NM west.
  const CodedLegSetting setting{.magvar = 90};
  const auto fmc = ParseApproachLeg("/RT-H270/IC270", setting, Fmc).procedure_turn;
  EXPECT_EQ(Joined(fmc, &ProcedureTurnPoint::ident), "PT270 PT180");
  EXPECT_TRUE(IsAt(fmc.at(1).pos, AtNm(-3, -1.5)));
  EXPECT_TRUE(IsAt(ParseApproachLeg("/RT-H270/IC270", setting, Efb).procedure_turn.at(1).pos, AtNm(-1.5, 3)));
  EXPECT_TRUE(IsAt(ParseApproachLeg("/LT", {}, Fmc).procedure_turn.at(1).pos, AtNm(3, -1.5)));
  EXPECT_TRUE(IsAt(ParseApproachLeg("/LT", {}, Efb).procedure_turn.at(1).pos, AtNm(-3, 1.5)));
}

TEST(SidReader, ClimbsFromTheRunwayAndEndsInVectors) {
  const std::vector<std::string> lines = {"T OUT1 X 09", "OUT1 /T090/UA 1200+ 09 0 0", "OUT1 /RT/H120/VT --- 09",
                                          "; end"};
  const Procedure fmc = ReadSids(lines, Airfield(), Fmc, 250).at(0);
  ASSERT_EQ(Idents(fmc), "(1200) VECTORS");
  // 3000 ft is 0.494 NM, and the climb takes 1200 / 1200 x 19/6 + 0.33 = 3.497 NM.
  EXPECT_TRUE(IsAt(fmc.legs[0].pos, AtNm(0, 0.494 + 3.497)));  // from 3000 ft down the runway
  EXPECT_TRUE(fmc.legs[0].fly_over);
  EXPECT_EQ(fmc.legs[1].course, 120);
  // Vectors have a course but no end of their own, so the leg stays where the one before it ended.
  EXPECT_EQ(fmc.legs[1].pos, fmc.legs[0].pos);
  EXPECT_EQ(fmc.legs[1].transition_marker, "*");

  const Procedure chart = ReadSids(lines, Airfield(), Efb, 250).at(0);
  ASSERT_EQ(Idents(chart), "TR090");
  EXPECT_TRUE(IsAt(chart.legs[0].pos, AtNm(0, 2 + 3.497)));  // from the runway's far end
  EXPECT_EQ(chart.legs[0].role, "VECTOR");
}

TEST(SidReader, TransitionsBranchFromOnePointAndTurnsSwingWideAfterAFlyOver) {
  const std::vector<std::string> lines = {
      "T OUT1 X 09,27",
      "OUT1 ONE --- --- 0.1 0.1",
      "OUT1 TWO 5000 --- 0.1 0.2 fo",
      "OUT1.SOUTH /RT/H180/IC090 --- --- -0.1 0.5",
      "OUT1.SOUTH END1 /LT 9000 --- -0.1 0.5",
      "OUT1.NORTH /H360/UD2.35 --- --- 0.3 0.2",
      "OUT1.NORTH --- 9000",
      "",
  };
  const Procedure sid = ReadSids(lines, Airfield(), Fmc, 0).at(0);
  // The NORTH line without a position adds no leg, and neither does the blank one.
  ASSERT_EQ(Idents(sid), "ONE TWO (INTC) END1 HD360");
  // A departure keeps a turn on the leg where it begins: the /RT of the intercept is found on TWO,
  // and the /LT of END1 on the intercept. The arrival and approach readers below leave it on the
  // leg whose line names it.
  EXPECT_EQ(sid.legs[1].turn_direction, LegTurn::Right);
  EXPECT_TRUE(IsAt(sid.legs[2].pos, AtNm(-6, 15), 0.08));  // 3 NM beyond TWO at the least speed, 200 kt
  EXPECT_EQ(sid.legs[2].turn_direction, LegTurn::Left);
  EXPECT_EQ(sid.legs[3].altitude_text, "9000");
  // NORTH starts from TWO at 6 N 12 E, not from END1. Flying north to a fix at 18 N, it stops 2.4
  // NM short, at 15.6.
  EXPECT_TRUE(IsAt(sid.legs[4].pos, AtNm(15.6, 12)));
  EXPECT_EQ(sid.legs[4].transition, "NORTH");
}

TEST(StarReader, ListsTransitionsAndEntryFixesAndStartsEachLineBlank) {
  const std::vector<std::string> lines = {
      "T IN1 X 09", "WEST.IN1 AAA FL200 --- 0.5 -0.5 FO", "IN1 BBB /LT 5000 09 0.2 0.1",
      "IN1 CCC",    "IN1 CCC /H120/VT --- 09 0.2 0.3",    "IN2 DDD --- --- 0.4 0.4",
  };
  const Arrivals fmc = ReadStars(lines, Airfield(), Fmc);
  ASSERT_EQ(Idents(fmc.stars.at(0)), "AAA BBB CCC VECTORS");
  // WEST is a named transition. BBB and DDD are the first fixes of IN1 and IN2 outside any
  // transition.
  EXPECT_EQ(Joined(fmc.transitions, &IndexedRow::text), "WEST BBB DDD");
  const std::vector<ProcedureLeg>& legs = fmc.stars[0].legs;
  EXPECT_TRUE(legs[0].fly_over);
  EXPECT_EQ(legs[1].turn_direction, LegTurn::Left);
  EXPECT_EQ(legs[1].altitude_text + legs[1].runway + legs[1].transition_marker, "500009*");
  // This is altitude 5000, runway 09 and the marker "*" run together. The bare CCC line that
  // follows must inherit none of them.
  EXPECT_EQ(legs[2].pos, LatLon{});
  EXPECT_EQ(legs[2].altitude_text, "");
  EXPECT_EQ(legs[3].pos, (LatLon{0.2, 0.3}));
  EXPECT_EQ(fmc.stars.at(1).legs.at(0).transition, "DDD");
  EXPECT_EQ(Idents(ReadStars(lines, Airfield(), Efb).stars.at(0)), "AAA BBB CCC");
}

TEST(StarReader, AnInterceptWithoutAPositionWaitsForTheNextFix) {
  const std::vector<std::string> lines = {
      "IN1 AAA --- --- 0.1 0.1",      "IN1 X /H090/IC360 --- --- 0 0",     "; a comment does not complete it",
      "IN1 BBB /LT 4000 --- 0.3 0.2", "IN1 X /H090/IC360 --- --- 0.5 0.4", "IN1 X /H090/IC180 --- --- 0 0",
  };
  const Procedure star = ReadStars(lines, Airfield(), Fmc).stars.at(0);
  // The first intercept takes its line from BBB, the next fix: eastward from AAA at 0.1 N it meets
  // BBB's meridian at 0.2 E, and it takes BBB's altitude too. The last one has no fix after it and
  // is dropped.
  ASSERT_EQ(Idents(star), "AAA HD090 BBB (INTC)");
  EXPECT_TRUE(IsAt(star.legs[1].pos, {0.1, 0.2}));
  EXPECT_EQ(star.legs[1].altitude_text, "4000");
  EXPECT_TRUE(IsAt(star.legs[3].pos, {0.3, 0.4}));
}

TEST(ApproachReader, BringsIrregularLinesIntoShape) {
  const std::vector<std::string> lines = {
      "09 ILS START IAF 4000 0.1 -0.3",
      "09 ILS BASE /RT 3000 0.1 -0.2 START",
      "-- GPS CIRCL 2000 0.2 0.2",
      "09 ILS /LT FINAL FAF 2000 0.001 -0.1 --- 43 0",
      "09 ILS RW09 MAP 50 0.001 0.001 --- 0 0 FO",
      "09 ILS RW09 MAP 50 0.001 0.001 MAP",
      "09 ILS /T090/UA 1500 --- ---",
      "09 ILS /H090/VT --- 0 0.1 0.1",
      "09 ILS /H090/IC360 --- 3000 0.2 0.2",
  };
  const std::vector<Procedure> fmc = ReadApproaches(lines, Airfield(), Fmc);
  // The lines of one approach are gathered although the GPS line stands between them, and the
  // repeated RW09 makes a single leg that keeps its FO.
  ASSERT_EQ(Idents(fmc.at(0)), "START BASE FINAL RW09 (INTC) (INTC)");
  const std::vector<ProcedureLeg>& legs = fmc[0].legs;
  // Only the first two legs carry a transition; the blanks of the others are trimmed off the end.
  EXPECT_EQ(Joined(legs, &ProcedureLeg::transition), "START START");
  EXPECT_EQ(legs[1].turn_direction, LegTurn::Right);
  EXPECT_TRUE(legs[3].fly_over);
  // The climb starts at RW09, 0.001 degrees or 0.06 NM north and east, and adds 3.167 NM.
  EXPECT_TRUE(IsAt(legs[4].pos, AtNm(0.06, 3.227)));
  EXPECT_TRUE(IsAt(legs[5].pos, AtNm(0.06, 12)));
  EXPECT_EQ(fmc.at(1).runways, "");
  EXPECT_EQ(fmc[1].legs.at(0).pos, (LatLon{0.2, 0.2}));

  const Procedure chart = ReadApproaches(lines, Airfield(), Efb).at(0);
  ASSERT_EQ(Idents(chart), "START BASE FINAL RW09 (1500) (INTC)");
  EXPECT_EQ(chart.legs[2].extra_char_1, '+');
  EXPECT_EQ(ReadApproaches(lines, Airfield(), Reposition).at(0).legs.back().ident, "HD090");
}

TEST(ApproachReader, AProcedureTurnGoesBeforeItsLeg) {
  const std::vector<std::string> lines = {"27 VOR FIX IAF 3000 0.1 0.1", "27 VOR /RT-H270/IC360 --- 3000 0.3 0.05 FIX"};
  const Procedure approach = ReadApproaches(lines, Airfield(), Fmc).at(0);
  // The last leg has an empty ident, which the joined text trims away, so the size is checked as
  // well.
  ASSERT_EQ(approach.legs.size(), 4);
  EXPECT_EQ(Idents(approach), "FIX PT270 PT180");
  EXPECT_EQ(approach.legs[1].leg_code, "/RT-H270/IC360");
  EXPECT_EQ(approach.legs[2].transition, "FIX");
  EXPECT_EQ(approach.legs[3].leg_code, "");
  // The leg ends on the meridian of its own fix, 0.05 x 60 = 3 NM east, and 1.5 NM south of FIX.
  EXPECT_TRUE(IsAt(approach.legs[3].pos, AtNm(4.5, 3)));
}

}  // namespace
}  // namespace k40::deck
