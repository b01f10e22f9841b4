/*
 * Shows the aircraft model, engine and navigation data cycle, and lets the crew enter the drag and
 * fuel flow factors at R5. An accepted entry goes into two variables of this file, which the next
 * drawing prints back.
 */
#include <cmath>

#include "cdu/page.h"
#include "core/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

constexpr double kLargestFactor = 9.9;

double ident_drag_factor = 0;
double ident_ff_factor = 0;
// Nothing reads this constant; it exists so that Keep is called with both factors during static
// initialisation.
[[maybe_unused]] const bool kept = start_values.Keep(ident_drag_factor, ident_ff_factor);

const FocusRules kFocus{
    .home = L6,
    .enter = FocusEnter::PressAndFlash,
    .moves = {{L6, Up, NavRad}, {R5, Left, R5}, {R5, Right, R5}, {R5, Up, NextPage}, {NextPage, Down, R5}},
};

// "1.5/-2.0" sets both factors, "1.5" the drag and "/-2.0" the fuel flow.
void EnterDragAndFuelFlow(Cdu& cdu) {
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const double drag = entry.left.empty() ? ident_drag_factor : LeadingNumber(entry.left);
  const double fuel_flow = entry.right.empty() ? ident_ff_factor : LeadingNumber(entry.right);
  // Both numbers are tested before either is stored, so "1.5/12" is refused as a whole and the old
  // pair stays. Exactly 9.9 of either sign is accepted.
  if (std::abs(drag) > kLargestFactor || std::abs(fuel_flow) > kLargestFactor) {
    return RejectEntry(cdu, Message::DragFuelFlowHelp);
  }
  ident_drag_factor = drag;
  ident_ff_factor = fuel_flow;
  cdu.ClearEntry();
}

}  // namespace

void DrawIdentPage(CduScreen& screen) {
  CduKeyCode& focus = screen.cdu.focus_key;
  // Moves the focus off keys without a function before MoveFocus applies its rules: any left key
  // becomes L6, and any right key but R6 becomes R5.
  if (IsLeftKey(focus)) focus = L6;
  if (IsRightKey(focus) && focus != R6) focus = R5;
  screen.MoveFocus(kFocus);
  screen.OnKey(R5, EnterDragAndFuelFlow);

  screen.Large({125, 25}, "IDENT");
  screen.Small({40, 35}, "MODEL");
  screen.Data(L1, airframe.aircraft_model);
  screen.Label(R1, "ENG RATING");
  screen.Data(R1, EngineDesignation());
  screen.Small({40, 63}, "NAV DATA");
  screen.Data(L2, navdata_cycle.airac_cycle_text);
  screen.Label(R2, "ACTIVE");
  screen.Data(R2, navdata_cycle.navdata_valid_text);
  screen.Small({40, 119}, "OP PROGRAM");
  screen.Data(L4, "PS10092018-(ZX 1.2.1)");
  screen.Label(R5, "DRAG/FF");
  screen.EntryBox({195, 158, 52, 12});
  // The plus flag prints a sign for positive values too: 1.5 and -2 read "+1.5/-2.0".
  screen.Sized({196, 160}, Format("%+.1f/%+.1f", ident_drag_factor, ident_ff_factor), 9);

  screen.Dashes({34, 173}, "--------------------------------");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  screen.Prompt(R6, "<POS INIT", OpenPosInit);
}

}  // namespace k40::deck
