/*
 * Drives the route editing code through 1000 rounds of one to eight random edits, checking after
 * each edit that legs, rows and holds still agree. A round ends by executing the modification or
 * erasing it, so the next one starts with nothing pending. Edits and checks work on the shared
 * route, which carries over from round to round without a reset.
 */
#include <random>

#include "procedure_fixture.h"

namespace k40::deck {
namespace {

class RandomEdits : public ProcedureInsertion {
 protected:
  // From a little below to a little above the range, as a key on an empty line may give.
  int Around(int last) { return static_cast<int>(random_() % (last + 4)) - 1; }

  void EditOnce() {
    const char* const fixes[] = {"AAAAA", "BBBBB", "CCCCC", "DDDDD", "EEEEE"};
    const char* const fix = fixes[random_() % 5];
    // ModifiedLegCount() is the index of the destination leg, not the number of legs, so the cap
    // keeps edits in front of the destination. With a count of 5, Around gives -1 to 7 and leg
    // becomes -1 to 4.
    const int leg = std::min(Around(ModifiedLegCount()), ModifiedLegCount() - 1);
    const int row = Around(RouteSegmentCount());
    switch (random_() % 13) {
      case 0:
      case 1: return EnterWaypoint(leg, fix);
      case 2: return ReplaceLegWithDiscontinuity(leg);
      case 3: return InsertDirectTo(leg, Around(ModifiedLegCount()), Side::Fo);
      case 4:
      case 5: return void(AddHoldAtLeg(leg, leg - 1));
      case 6: return MarkHoldDeleted(leg);
      case 7: return void(DeleteSegmentLegs(row));
      case 8: return void(DeleteSegmentVia(row));
      case 9:
        // The exit is left out about half the time, so a row with an airway but no chosen exit is
        // checked too.
        if (EnterVia(row, random_() % 2 ? "J1" : "J2") && random_() % 2) EnterAirwayExit(row, fix);
        return;
      case 10: return ChooseDeparture();
      case 11: return ChooseStar(fix);
      default: return ChooseApproach(fix);
    }
  }

  static void CheckSegments() {
    // Leg 0 is the origin and belongs to no row. Rows ending at legs 1 and 4 cover leg 1, then
    // legs 2 to 4, and leave first at 5, which must be the destination.
    int first = 1;
    for (const RouteSegment& row : route.route_segments) {
      ASSERT_GE(row.last_leg, first);
      ASSERT_EQ(ModifiedLeg(row.last_leg).id, row.to);
      for (; first <= row.last_leg; ++first) {
        ASSERT_EQ(ModifiedLeg(first).IsDirect() ? "DIRECT" : ModifiedLeg(first).via, row.via);
      }
    }
    ASSERT_EQ(first, ModifiedLegCount());
  }

  static void CheckHolds() {
    ASSERT_LE(HoldCount(), kMaxHolds);
    // Hold numbers start at 1, so 0 means no hold. Comparing every leg below also catches a
    // hold_pos that outlived its hold.
    std::vector<int> active(FpCnt() + 1), modified(ModifiedLegCount() + 1);
    for (int number = 1; number <= HoldCount(); ++number) {
      const HoldRecord& hold = route.hold_list[number - 1];
      if (hold.active_leg > 0) {
        ASSERT_EQ(ActiveLeg(hold.active_leg).id, hold.fix);
        active[hold.active_leg] = number;
      }
      if (!hold.deleted) {
        ASSERT_EQ(ModifiedLeg(hold.ModifiedLegIndex()).id, hold.fix);
        modified[hold.ModifiedLegIndex()] = number;
      }
    }
    for (int i = 0; i <= FpCnt(); ++i) ASSERT_EQ(ActiveLeg(i).hold_pos, active[i]);
    for (int i = 0; i <= ModifiedLegCount(); ++i) ASSERT_EQ(ModifiedLeg(i).hold_pos, modified[i]);
  }

  static void CheckRoute() {
    ASSERT_EQ(ModifiedLeg(0).id, "ZZAA");
    ASSERT_EQ(ModifiedLeg(ModifiedLegCount()).id, "ZZBB");
    ASSERT_LE(route.modified_bod_pos, ModifiedLegCount());
    ASSERT_TRUE(route.stpos >= 1 && ActiveLeg(route.stpos).HasPosition());
    CheckSegments();
    CheckHolds();
  }

  // The fixed seed repeats the same sequence of edits in each run, so a failing round can be
  // reached again.
  std::mt19937 random_{40};
};

TEST_F(RandomEdits, KeepTheRouteConsistentAndEraseRestoresIt) {
  ActivateRoute();
  for (int round = 0; round < 1000; ++round) {
    const Route before = route;
    for (int edits = 1 + random_() % 8; edits > 0; --edits) {
      BeginRouteEdit();
      EditOnce();
      MarkRouteEdited();
      ASSERT_NO_FATAL_FAILURE(CheckRoute()) << "round " << round << ": " << Modified();
    }
    if (random_() % 2) {
      const std::string modified = Modified();
      Execute();
      ASSERT_EQ(Active(), modified);
    } else {
      EraseRouteModification();
      ASSERT_TRUE(route.active_route_legs == before.active_route_legs) << "round " << round;
      // With no edit pending the two leg lists must be alike, hence the comparison with the
      // earlier active legs.
      ASSERT_TRUE(route.modified_route_legs == before.active_route_legs) << "round " << round;
      ASSERT_TRUE(route.route_segments == before.route_segments);
      ASSERT_EQ(route.hold_list.size(), before.hold_list.size());
      ASSERT_EQ(route.stpos, before.stpos);
    }
    ASSERT_NO_FATAL_FAILURE(CheckRoute()) << "round " << round << ": " << Active();
  }
}

}  // namespace
}  // namespace k40::deck
