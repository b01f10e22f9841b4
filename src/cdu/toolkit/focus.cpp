/*
 * Moves a CDU's keyboard focus by one command and reports the key that ENTER presses. A page's
 * listed moves are tried first, then its rule for ENTER on a line-select key, and last the
 * standard table, so a page's exceptions override the common layout.
 */
#include "cdu/toolkit/focus.h"

#include <algorithm>

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

// The table's rows fill these fields by position, so their order must match its columns.
struct Neighbours {
  CduKeyCode key, left, up, right, down;
};

// clang-format off
constexpr Neighbours kStandardMovement[] = {
    // key     left      up        right     down
    {L1,       R1,       NavRad,   R1,       L2},
    {L2,       R2,       L1,       R2,       L3},
    {L3,       R3,       L2,       R3,       L4},
    {L4,       R4,       L3,       R4,       L5},
    {L5,       R5,       L4,       R5,       L6},
    {L6,       R6,       L5,       R6,       InitRef},
    {R1,       L1,       NextPage, L1,       R2},
    {R2,       L2,       R1,       L2,       R3},
    {R3,       L3,       R2,       L3,       R4},
    {R4,       L4,       R3,       L4,       R5},
    {R5,       L5,       R4,       L5,       R6},
    {R6,       L6,       R5,       L6,       Exec},
    {InitRef,  Exec,     L6,       Rte,      Fix},
    {Rte,      InitRef,  Legs,     DepArr,   Legs},
    {DepArr,   Rte,      Hold,     Altn,     Hold},
    {Altn,     DepArr,   FmcComm,  Vnav,     FmcComm},
    {Vnav,     Altn,     Prog,     Exec,     Prog},
    {Exec,     Vnav,     R6,       InitRef,  NextPage},
    {Fix,      Prog,     InitRef,  Legs,     NavRad},
    {Legs,     Fix,      Rte,      Hold,     Rte},
    {Hold,     Legs,     DepArr,   FmcComm,  DepArr},
    {FmcComm,  Hold,     Altn,     Prog,     Altn},
    {Prog,     FmcComm,  Vnav,     Fix,      Vnav},
    {NavRad,   NextPage, Fix,      PrevPage, L6},
    {PrevPage, NavRad,   PrevPage, NextPage, PrevPage},
    {NextPage, PrevPage, Exec,     NavRad,   R6},
};
// clang-format on

}  // namespace

CduKeyCode StandardFocusMove(CduKeyCode from, CduNavCommand command) {
  const auto row = std::ranges::find(kStandardMovement, from, &Neighbours::key);
  // A key without a row, None included, stays where it is, as do all keys for ENTER and NoCommand
  // below.
  if (row == std::end(kStandardMovement)) return from;
  switch (command) {
    case Left: return row->left;
    case Up: return row->up;
    case Right: return row->right;
    case Down: return row->down;
    default: return from;
  }
}

CduKeyCode MoveCduFocus(Cdu& cdu, CduNavCommand command, const FocusRules& rules) {
  // This runs for NoCommand too, and a command then acts from home at once: with home L1, a first
  // Down lands on L2 under the standard movement. A focus that ENTER dropped returns to home at
  // the next call.
  if (cdu.focus_key == None) cdu.focus_key = rules.home;
  const CduKeyCode from = cdu.focus_key;

  for (const FocusMove& move : rules.moves) {
    if (move.from != from || move.command != command) continue;
    cdu.focus_key = move.to;
    return command == Enter && move.press ? from : None;
  }
  if (command == Enter && IsLineKey(from) && rules.enter != FocusEnter::Ignored) {
    if (rules.enter == FocusEnter::PressAndFlash) cdu.Flash(from);
    if (rules.enter != FocusEnter::PressAndStay) cdu.focus_key = None;
    return from;
  }
  // Keys of the key bar still go on to the table, so Up from InitRef can enter the line keys at
  // L6.
  if (rules.only_listed_moves && IsLineKey(from)) return None;
  cdu.focus_key = StandardFocusMove(from, command);
  return None;
}

}  // namespace k40::deck
