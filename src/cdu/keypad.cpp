/*
 * Applies keypad keys to a side's scratchpad and carries out EXEC for the takeoff data and the
 * route. OnFmcKey sorts the keys, and EXEC from the keypad and from the key bar both arrive at
 * OnFmcExecKey. Either way the display frame slot, which both sides share, is moved on so that the
 * result is worked out soon. The table of keys also supplies the variable names.
 */
#include "cdu/keypad.h"

#include "cdu/performance_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "fmc/execution.h"
#include "fmc/state.h"
#include "interface/cdu_keys.h"
#include "route/modification.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr std::size_t kScratchpadLength = 24;
constexpr int kSlotAfterKey = 14;  // brings the periodic flight management work to within four frames

// clang-format off
constexpr KeypadKey kKeypad[] = {
    {'0', "0"}, {'1', "1"}, {'2', "2"}, {'3', "3"}, {'4', "4"}, {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"},
    {'9', "9"}, {'A', "A"}, {'B', "B"}, {'C', "C"}, {'D', "D"}, {'E', "E"}, {'F', "F"}, {'G', "G"}, {'H', "H"},
    {'I', "I"}, {'J', "J"}, {'K', "K"}, {'L', "L"}, {'M', "M"}, {'N', "N"}, {'O', "O"}, {'P', "P"}, {'Q', "Q"},
    {'R', "R"}, {'S', "S"}, {'T', "T"}, {'U', "U"}, {'V', "V"}, {'W', "W"}, {'X', "X"}, {'Y', "Y"}, {'Z', "Z"},
    {'.', "DEC"}, {'/', "SLASH"}, {kKeypadNegPos, "NEGPOS"}, {kKeypadSp, "SP"},
    {kKeypadDel, "DEL"}, {kKeypadClr, "CLR"}, {kKeypadExec, "EXEC"},
};
// clang-format on

void TypeCharacter(std::string& entry, char character) {
  // Characters beyond the 24th are dropped without a message.
  if (entry.size() < kScratchpadLength) entry += character;
}

// Repeated presses flip a trailing sign instead of adding another: "12" becomes "12-", then "12+",
// then "12-" again.
void TypeSign(std::string& entry) {
  if (entry.size() >= kScratchpadLength) return;
  if (entry.ends_with('-')) {
    entry.back() = '+';
  } else if (entry.ends_with('+')) {
    entry.back() = '-';
  } else {
    entry += '-';
  }
}

void TypeSpace(Cdu& cdu) {
  // While a delete is pending, SP calls it off and types no space.
  if (cdu.DeleteRequested()) {
    cdu.ClearEntry();
    cdu.ClearMessage();
  } else {
    cdu.scratchpad += ' ';
  }
}

void ClearLast(Cdu& cdu) {
  // A message is cleared first and the entry stays; the next CLR takes the last character. The
  // empty test is needed because pop_back on an empty string is undefined.
  if (!cdu.scratchpad_message.empty()) return cdu.ClearMessage();
  if (!cdu.scratchpad.empty()) cdu.scratchpad.pop_back();
}

// The captain's EXEC uses the crew's entry up. The first officer's keeps it, and lets a speed from the configuration
// file stand in for a missing one.
void CommitTakeoffSpeed(Side side, int& speed, int& entry, int configured) {
  // With an entry of 0 and 140 configured, the first officer's EXEC sets both entry and speed to
  // 140. The captain's leaves the speed alone in that case; an entry of 145 sets the speed to 145
  // and goes back to 0.
  if (side == Side::Fo && entry <= 0) entry = configured;
  if (entry > 0) speed = entry;
  if (side == Side::Capt) entry = 0;
}

void CommitTakeoffAndLandingData(Side side) {
  CommitTakeoffSpeed(side, perf.v1, takeoff_ref.v1_entry, config.V1);
  CommitTakeoffSpeed(side, perf.vr, takeoff_ref.vr_entry, config.VR);
  CommitTakeoffSpeed(side, perf.v2, takeoff_ref.v2_entry, config.V2);
  // Zero means not set, so flaps that the crew has chosen are kept.
  if (takeoff_ref.to_flaps == 0) takeoff_ref.to_flaps = config.ToFlaps;
  if (approach_ref.ldg_flaps == 0) approach_ref.ldg_flaps = config.LdgFlaps;
  if (side == Side::Fo && perf.vref == 0) perf.vref = config.VREF;
}

}  // namespace

void OnFmcKey(Side side, char key) {
  Cdu& cdu = cdus[side];
  switch (key) {
    // Returns at once, since OnFmcExecKey sets the frame slot itself.
    case kKeypadExec: return OnFmcExecKey(side);
    case kKeypadNegPos: TypeSign(cdu.scratchpad); break;
    case kKeypadSp: TypeSpace(cdu); break;
    case kKeypadDel: cdu.scratchpad_message = "DELETE"; break;
    case kKeypadClr: ClearLast(cdu); break;
    default: TypeCharacter(cdu.scratchpad, key);
  }
  frames.display_frame_slot = kSlotAfterKey;
}

void OnFmcExecKey(Side side) {
  // The two steps are independent: one press may do both, either or neither. The route state is
  // read before ProcessRouteChange runs.
  if (route.fms_fpln_active == RouteState::Activated) CommitTakeoffAndLandingData(side);
  if (RouteAwaitsExec()) ProcessRouteChange();
  frames.display_frame_slot = kSlotAfterKey;
}

std::span<const KeypadKey> KeypadKeys() { return kKeypad; }

std::vector<std::string> KeypadVariables(Side side) {
  std::vector<std::string> names;
  for (const KeypadKey& key : kKeypad) names.push_back(CduKeyVariable(side, key.name));
  names.push_back(CduKeyVariable(side, kKeypadPrevPage));
  names.push_back(CduKeyVariable(side, kKeypadNextPage));
  return names;
}

}  // namespace k40::deck
