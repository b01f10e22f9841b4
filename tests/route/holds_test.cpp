/*
 * Follows holds from entry through EXEC, erase, direct-to and deletion. A hold is recorded twice,
 * in hold_list with its leg's index and on the leg as hold_pos, a number counted from 1, and the
 * tests check that the two stay in step when legs or holds come and go.
 */
#include "cdu/state.h"
#include "navdata/magnetic_model.h"
#include "route_fixture.h"

namespace k40::deck {
namespace {

class Holds : public RouteTest {
 protected:
  // Passes the preceding leg as the inbound one and returns the hold's number, so hold n is
  // hold_list[n - 1].
  static int HoldAt(int leg) {
    const int number = AddHoldAtLeg(leg, leg - 1);
    FinishRouteEdit();
    return number;
  }
};

TEST_F(Holds, AHoldOnAnActivatedRouteStillWaitsForExec) {
  EnterRoute();
  OnFlightPlanEdited();
  ASSERT_EQ(HoldAt(2), 1);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Activated);
  // The inbound leg runs due south, so the magnetic course is 180 less the local variation.
  EXPECT_NEAR(route.hold_list[0].inbd_crs, 180 - MagneticVariationAt({46, -122}), 0.01);
  Execute();
  EXPECT_EQ(route.hold_list[0].active_leg, 2);
  EXPECT_EQ(ActiveLeg(2).hold_pos, 1);
}

TEST_F(Holds, ANewHoldComesFirstUntilExecPutsItInFlyingOrder) {
  ActivateRoute();
  HoldAt(2);
  Execute();
  EXPECT_EQ(HoldAt(4), 1);
  EXPECT_EQ(ModifiedLeg(2).hold_pos, 2);
  Execute();
  EXPECT_EQ(route.hold_list[0].fix, "BBBBB");

  // Deleting acts on the active legs without another Execute, and the remaining hold moves up from
  // number 2 to 1.
  DeleteHold(1);
  EXPECT_EQ(ActiveLeg(2).hold_pos, 0);
  EXPECT_EQ(ActiveLeg(4).hold_pos, 1);
}

TEST_F(Holds, EraseDropsANewHoldAndBringsBackADeletedOne) {
  ActivateRoute();
  HoldAt(2);
  Execute();
  HoldAt(4);
  // The direct-to drops leg 2 together with its executed hold, which the erase must restore.
  InsertDirectTo(1, 3, Side::Capt);
  EraseRouteModification();
  ASSERT_EQ(HoldCount(), 1);
  EXPECT_EQ(ModifiedLeg(2).hold_pos, 1);
  EXPECT_EQ(ModifiedLeg(4).hold_pos, 0);
}

TEST_F(Holds, DirectToLeavesTheHoldBeingFlownAndKeepsALaterOne) {
  ActivateRoute();
  HoldAt(1);
  HoldAt(4);
  Execute();
  // Setting hold_leg by hand is enough to put the aircraft in the pattern.
  holding.hold_leg = 2;
  InsertDirectTo(1, 3, Side::Capt);
  EXPECT_EQ(holding.hold_leg, 2) << "nothing changes before EXEC";
  Execute();
  ASSERT_EQ(HoldCount(), 1);
  // The direct-to shifts the later legs, so the hold's fix is looked up through active_leg.
  EXPECT_EQ(ActiveLeg(route.hold_list[0].active_leg).id, "DDDDD");
  EXPECT_EQ(holding.hold_exit_state, HoldExit::Deleted);
}

TEST_F(Holds, DeletingALaterHoldDoesNotEndTheOneBeingFlown) {
  ActivateRoute();
  HoldAt(1);
  HoldAt(4);
  Execute();
  holding.hold_leg = 2;
  cdus[Side::Fo].fms_page = CduPageId::RteHold;
  // The later hold goes first, so the one being flown keeps number 1.
  DeleteHold(2);
  EXPECT_TRUE(holding.InPattern());
  DeleteHold(1);
  EXPECT_FALSE(holding.hold_entered);
  EXPECT_EQ(cdus[Side::Fo].fms_page, CduPageId::Legs);
}

}  // namespace
}  // namespace k40::deck
