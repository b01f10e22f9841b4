/*
 * Posts, removes and clears messages in the two sides' queues and compares what is left. The
 * queues are shared state, and the exact lists expected hold only if each test starts with them
 * empty. A message's key serves as its title and as the handle for removal, while its text is made
 * up when it is posted.
 */
#include "common/messages.h"

#include <gtest/gtest.h>

#include "common/config.h"
#include "navdata/nearest.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Oldest first.
std::string Titles(Side side) {
  std::string titles;
  for (const FmcMessage& message : message_queues.fms_messages[side]) titles += message.key + ";";
  return titles;
}

// Needs at least one message in the queue; the reference is good only until the queue changes.
const FmcMessage& Shown(Side side) { return message_queues.fms_messages[side].back(); }

TEST(FmcMessages, AlertsArePostedOnceAndStayOnTop) {
  PostFmcMessage(Side::Capt, Message::CostIndexHelp, "A");
  PostFmcAlert(kBothCdus, Message::ResetMcpAlt);
  PostFmcAlert(kBothCdus, Message::DragRequired);
  PostFmcAlert(kBothCdus, Message::ResetMcpAlt);
  // Unlike the repeated alert, a plain message may be queued twice, and it goes in beneath the
  // alerts already there.
  PostFmcMessage(Side::Capt, Message::CostIndexHelp, "A");
  PostFmcMessage(Side::Fo, Message::NotInDatabase);
  EXPECT_EQ(Titles(Side::Capt), "A;A;RESET MCP ALT;DRAG REQUIRED;");
  EXPECT_EQ(Titles(Side::Fo), "NOT IN DATABASE;RESET MCP ALT;DRAG REQUIRED;");

  // Removal takes one copy from each side that has it, so one of the captain's two stays.
  RemoveFmcMessage("A");
  RemoveFmcMessage("RESET MCP ALT");
  EXPECT_EQ(Titles(Side::Capt), "A;DRAG REQUIRED;");
  EXPECT_EQ(Titles(Side::Fo), "NOT IN DATABASE;DRAG REQUIRED;");
}

TEST(FmcMessages, ClearingTakesTheOtherSidesCopyOnlyWhenItReadsTheSame) {
  PostFmcMessage(kBothCdus, Message::RnpHelp, "RNP");
  PostFmcMessage(kBothCdus, Message::WindHelp, "WIND");
  PostFmcMessage(Side::Fo, Message::SpeedHelp, "SPEED");
  // The first press takes WIND from both sides, although SPEED is newer on the first officer's.
  // The second leaves his RNP, so an equal title is not enough. The third finds the captain's
  // queue empty and does nothing.
  for (int press = 0; press < 3; ++press) ClearNewestFmcMessage(Side::Capt);
  EXPECT_EQ(Titles(Side::Capt), "");
  EXPECT_EQ(Titles(Side::Fo), "RNP;SPEED;");
}

TEST(FmcMessages, TextsTakeTheCallersWordsTheSideAndTheWeightUnit) {
  PostFmcMessage(Side::Capt, Message::PlanSaved, "KSEAKPDX");
  EXPECT_EQ(Shown(Side::Capt), (FmcMessage{"FLIGHT PLAN SAVED", "KSEAKPDX\nSaved"}));

  nearest.nearest_airport_ident = "KSEA";
  PostFmcMessage(Side::Capt, Message::GateNotFound);
  EXPECT_EQ(Shown(Side::Capt), (FmcMessage{"INVALID ENTRY", "REF GATE NOT FOUND\nFOR AIRPORT 'KSEA'"}));

  // One post to both sides still makes two texts, here with different lower limits.
  PostFmcMessage(kBothCdus, Message::ZeroFuelWeightHelp);
  EXPECT_TRUE(Contains(Shown(Side::Capt).text, "242.0 TO 420.0"));
  EXPECT_TRUE(Contains(Shown(Side::Fo).text, "244.0 TO 420.0"));
  config.WeightUnit = "KGS";
  // Posted again because the earlier messages keep the text they were given under the old unit.
  PostFmcMessage(kBothCdus, Message::ZeroFuelWeightHelp);
  EXPECT_TRUE(Shown(Side::Capt).text.ends_with("269.0\nFORMAT: 145   174.8"));
  EXPECT_TRUE(Shown(Side::Fo).text.ends_with("269.0\nFORMAT: 145   194.8"));
}

}  // namespace
}  // namespace k40::deck
