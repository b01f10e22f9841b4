#include <cmath>
#include <utility>

#include "cdu/page.h"
#include "cdu/performance_state.h"
#include "efb/state.h"
#include "fmc/fuel.h"
#include "route/procedures/selection.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// Limits in knots for a VREF typed over a proposal.
constexpr int kSlowestVrefKt = 101;
constexpr int kFastestVrefKt = 239;
constexpr double kMostWindCorrectionKt = 20;
constexpr int kFullFlaps = 30;

double gross_weight_entry = 0;  // lb; 0 none
double wind_corr = 5;           // kt
// Exists only so that Keep is called with the two entries when the program's static objects are
// initialised.
[[maybe_unused]] const bool kept = start_values.Keep(gross_weight_entry, wind_corr);

struct VrefProposal {
  CduKeyCode key;
  int flaps;
  // A reference to the field in perf, so typing over a proposal changes the shared speed although
  // the table is const.
  double& knots;
};
const VrefProposal kProposals[] = {
    {R1, 20, perf.vref_flaps20},
    {R2, 25, perf.vref_flaps25},
    {R3, kFullFlaps, perf.vref_flaps30},
};

void EnterGrossWeight(Cdu& cdu) {
  // Zero stands for no entry, so entering it brings back the present gross weight.
  if (!cdu.scratchpad.empty()) gross_weight_entry = PoundsFromEntry(LeadingInt(cdu.scratchpad));
}

void CopyOrOverride(Cdu& cdu, const VrefProposal& proposal) {
  if (cdu.scratchpad.empty()) {
    // Gives text such as 30/142, the form that SelectFlapsAndSpeed takes apart.
    cdu.scratchpad = Format("%d/%.0f", proposal.flaps, proposal.knots);
    return;
  }
  // The number is read before TakeInt is given the scratchpad; TakeInt then decides whether it is
  // accepted.
  const double knots = LeadingNumber(cdu.scratchpad);
  if (TakeInt(cdu, kSlowestVrefKt, kFastestVrefKt, Message::VrefHelp)) proposal.knots = knots;
}

// Only one of the three proposals can be selected.
void SelectFlapsAndSpeed(Cdu& cdu) {
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  // Without a slash and at least two characters before it, the entry is ignored and stays in the
  // scratchpad.
  if (!entry.has_slash || entry.left.size() < 2) return;
  const double knots = LeadingNumber(entry.right);
  for (const VrefProposal& proposal : kProposals) {
    // Flaps 20 and 25 match with a typed fraction dropped, so 150.4 matches a proposal of 150;
    // flaps 30 needs the exact speed.
    const double compared = proposal.flaps == kFullFlaps ? knots : std::trunc(knots);
    if (entry.left != std::to_string(proposal.flaps) || compared != proposal.knots) continue;
    approach_ref.ldg_flaps = proposal.flaps;
    perf.vref = knots;
    return cdu.ClearEntry();
  }
  RejectEntry(cdu, Message::EntryNotAllowed);
}

void EnterWindCorrection(Cdu& cdu) {
  const double knots = LeadingNumber(cdu.scratchpad);
  if (knots < 0 || knots > kMostWindCorrectionKt) return RejectEntry(cdu, Message::WindCorrectionHelp);
  wind_corr = knots;
}

void AcceptUplink(Cdu&) {
  // The exchange moves the uplinked flaps into the selection and clears them in one step.
  approach_ref.ldg_flaps = std::exchange(approach_ref.ldg_uplink_flaps, 0);
  perf.vref = efb_landing.efb_ldg_vref;
  approach_ref.ldg_uplink_pending = false;
}

// Only the pending mark goes, so the earlier selection reappears at R4.
void RejectUplink(Cdu&) { approach_ref.ldg_uplink_pending = false; }

void DrawProposal(CduScreen& screen, const VrefProposal& proposal) {
  const int y = CduDataY(RowOf(proposal.key));
  screen.Large({175, y}, Format("%d\xB0", proposal.flaps));
  screen.Large({220, y}, Format("%.0f", proposal.knots));
  screen.Small({240, y + 2}, "KT");
}

void DrawSelection(CduScreen& screen) {
  const bool uplinked = approach_ref.ldg_uplink_pending;
  // A pending uplink is shown here before it is accepted; perf.vref and the selected flaps are not
  // changed yet.
  const int flaps = uplinked ? approach_ref.ldg_uplink_flaps : approach_ref.ldg_flaps;
  const double knots = uplinked ? efb_landing.efb_ldg_vref : perf.vref;
  // The crew's own selection needs both flaps and speed; with either at zero the dashes are drawn.
  const bool has_selection = uplinked || (flaps != 0 && knots != 0);
  screen.Label(R4, "FLAP/SPEED");
  screen.EntryBox({193, 130, 46, 12});
  screen.Large({193, 132}, has_selection ? Format("%2d\xB0/%.0f", flaps, knots) : "---/---");
  screen.Small({240, 134}, "KT");
}

// The active approach's own frequency comes first. Failing that, an approach whose name starts
// with ILS or LOC uses the runway's localizer, and other kinds give an empty text.
std::string ApproachFrequency(const ListRow& approach, const RunwayRecord& runway) {
  if (!active_approach.appr_freq.empty()) return active_approach.appr_freq;
  return approach.text.starts_with("ILS") || approach.text.starts_with("LOC") ? runway.loc_frequency : "";
}

void DrawRunway(CduScreen& screen, const RunwayRecord& runway) {
  screen.Label(L4, route.route_destination + " " + runway.designator);
  screen.Data(L4, Format("%05d", runway.length_ft));
  screen.Small({65, 134}, "FT");
  // The length again in metres: 10000 ft reads 3048.
  screen.Large({80, 132}, Format("%04.0f", runway.length_ft / kFeetPerMetre));
  screen.Small({105, 134}, "M");
  if (const ListRow* approach = SelectedApproach()) {
    screen.Small({128, 119}, " " + approach->text + " " + approach->detail);
    screen.Large({128, 132}, ApproachFrequency(*approach, runway));
  }
  screen.Small({120, 147}, "FRONT CRS");
  screen.Large({130, 160}, Format("%03.0f\xB0", runway.course));
}

void DrawWindCorrection(CduScreen& screen) {
  screen.Label(R5, "WIND CORR");
  screen.Large({226, 160}, Format("%2.0f", wind_corr));
  screen.Small({240, 162}, "KT");
}

}  // namespace

void DrawApproachRefPage(CduScreen& screen) {
  screen.MoveFocus();
  for (const VrefProposal& proposal : kProposals) {
    // The captured proposal is an entry of the static table kProposals, so it outlives this frame.
    screen.OnKey(proposal.key, [&proposal](Cdu& cdu) { CopyOrOverride(cdu, proposal); });
  }
  // R5 has two uses: it accepts while an uplink is pending and otherwise takes the wind
  // correction. The choice is made before the handlers run, from the state that the crew saw.
  screen.OnKeys({
      {L1, EnterGrossWeight},
      {L5, RejectUplink, approach_ref.ldg_uplink_pending},
      {R4, SelectFlapsAndSpeed},
      {R5, approach_ref.ldg_uplink_pending ? AcceptUplink : EnterWindCorrection},
  });

  screen.Large({100, 25}, "APPROACH REF");
  screen.Label(L1, "GROSS WT");
  screen.EntryBox({34, 46, 38, 12});
  screen.Data(L1, CduWeightText(gross_weight_entry != 0 ? gross_weight_entry : PresentGrossWeight()));
  screen.Small({170, 35}, "FLAPS");
  screen.Label(R1, "VREF");
  for (const VrefProposal& proposal : kProposals) DrawProposal(screen, proposal);
  DrawSelection(screen);
  // Without a destination runway the pointer is null and this block is left out.
  if (const RunwayRecord* runway = DestinationRunway()) DrawRunway(screen, *runway);
  // Read again after the keys, so the prompts vanish in the frame in which the uplink is answered.
  if (approach_ref.ldg_uplink_pending) {
    screen.Data(L5, "<REJECT");
    screen.Data(R5, "ACCEPT>");
  } else {
    DrawWindCorrection(screen);
  }

  screen.Dashes({34, 173}, "-------------------------------");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  screen.Prompt(R6, "THRUST LIM>", OpenCduPage<CduPageId::ThrustLim>);
}

}  // namespace k40::deck
