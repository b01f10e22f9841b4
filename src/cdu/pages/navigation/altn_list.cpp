/*
 * Runs the two pages of the alternates list: the alternates with their estimates and inhibits, and
 * a grid of nearby airports. DrawAltnListPage settles the page number first and then hands over to
 * one of the two drawing functions. Each of those acts on the pressed key before it draws the
 * lists, so a change shows in the same pass. Choosing an alternate stores its number in
 * cdu.altn_selected, which the page of the single alternate reads.
 */
#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "cdu/pages/navigation/altn.h"
#include "navdata/alternates.h"
#include "navdata/nearest.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr std::size_t kIdentLength = 4;
constexpr int kGridColumns = 5;

void RejectUnknownAirport(const Cdu& cdu) { RejectEntry(cdu, Message::AirportNotFound, "NOT IN DATABASE"); }

// The scratchpad is cleared after EnterAlternate has accepted the airport and the list has been
// rebuilt. A refused entry returns earlier and does not reach that step.
void EnterAirport(Cdu& cdu, int number) {
  if (cdu.scratchpad.empty()) return;
  if (cdu.scratchpad.size() != kIdentLength) return RejectEntry(cdu, Message::AltnInhibitHelp);
  if (!EnterAlternate(number, cdu.scratchpad)) return RejectUnknownAirport(cdu);
  BuildAlternateList();
  cdu.ClearEntry();
}

void OpenAlternate(Cdu& cdu, int number) {
  cdu.altn_selected = number;
  cdu.fms_page = CduPageId::Altn;
}

// "APT1", "APT1/APT2" or "/APT2".
void EnterInhibits(Cdu& cdu) {
  const std::string& entry = cdu.scratchpad;
  if (entry.empty()) return;
  // The lengths 4, 5 and 9 match "KSEA", "/KSEA" and "KSEA/KPDX".
  if (entry.size() != kIdentLength && entry.size() != kIdentLength + 1 && entry.size() != 2 * kIdentLength + 1) {
    return RejectEntry(cdu, Message::AltnInhibitHelp);
  }
  const std::size_t slash = entry.find('/');
  const bool has_first = slash != 0;
  // In "/KPDX" the slash is at 0, so there is a second airport and no first. In "KSEA" nothing is
  // found and only the first is set. In "KSEA/KPDX" it is at 4 and both are set.
  const bool has_second = slash == 0 || slash == kIdentLength;
  const std::string first = Slice(entry, 0, kIdentLength);
  const std::string second = has_second ? Slice(entry, slash + 1, kIdentLength) : "";
  // Both airports are checked before either is stored, so one unknown name leaves both inhibits as
  // they were. A side that the entry omits also keeps its value.
  if ((has_first && !FindAirportByIdent(first)) || (has_second && !FindAirportByIdent(second))) {
    return RejectUnknownAirport(cdu);
  }
  if (has_first) altn_inhibits.altn_inhibit_1 = first;
  if (has_second) altn_inhibits.altn_inhibit_2 = second;
  cdu.ClearEntry();
}

void DrawAlternate(CduScreen& screen, int number) {
  const AlternateEntry& alternate = alternates.alternate_list[number];
  const int y = CduDataY(number);
  screen.EntryBox({34, y - 1, 30, 12});
  screen.Large({34, y}, alternate.ident);
  if (screen.cdu.altn_selected == number) screen.Large({70, y}, "<SEL>");
  // Without an estimate the time and fuel stay blank, but the identifier and the selection mark
  // are still drawn.
  if (const auto estimate = EstimateAlternate(alternate)) {
    screen.Large({125, y}, estimate->eta.Text());
    screen.Large({210, y}, CduWeightText(estimate->fuel_lb));
  }
  screen.Large({242, y}, ">");
}

void DrawAlternates(CduScreen& screen) {
  const int row = RowOf(screen.key);
  // Left keys enter an airport in their row and right keys open the page of the alternate there.
  // The range check keeps other keys away from the list.
  if (row >= 1 && row <= kAlternateCount) (IsLeftKey(screen.key) ? EnterAirport : OpenAlternate)(screen.cdu, row);
  screen.OnKey(R5, EnterInhibits);

  screen.Large({110, 25}, "ALTN");
  screen.Small({134, 35}, "ETA");
  screen.Small({210, 35}, "FUEL");
  for (int number = 1; number <= kAlternateCount; ++number) DrawAlternate(screen, number);
  screen.Small({40, 147}, "ALTN");
  screen.Data(L5, "<REQUEST");
  screen.Label(R5, "ALTN INHIBIT");
  screen.EntryBox({195, 159, 56, 12});
  screen.Data(R5, Format("%4s/%4s", altn_inhibits.altn_inhibit_1.c_str(), altn_inhibits.altn_inhibit_2.c_str()));
  screen.Label(L6, "  WXR");
  screen.Data(L6, "<REQUEST");
  screen.Label(R6, SelectedAlternate(screen.cdu).ident);
  screen.Prompt(R6, "DIVERT NOW>", OpenPosInit);
}

void DrawNearbyAirports(CduScreen& screen) {
  if (screen.key == L5) RefreshAlternateList();
  if (screen.key == R5) ClearAlternatePageList();

  screen.Large({110, 25}, "ALTN LIST");
  for (int i = 0; i < kAltnListRowCount; ++i) {
    // The grid fills row by row. For i = 7 the column is 2 and the row 2, so x is 40 + 90 = 130.
    // The list itself counts from 1, hence entry 8.
    screen.Large({40 + 45 * (i % kGridColumns), CduDataY(1 + i / kGridColumns)},
                 alternates.altn_list_rows[i + 1].ident);
  }
  screen.Small({42, 147}, "ALTN LIST");
  screen.Data(L5, "<REQUEST");
  screen.Label(R5, "ALTN LIST");
  screen.Data(R5, "PURGE>");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
}

}  // namespace

void DrawAltnListPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  screen.MoveFocus();
  // If both page keys are set, the next key wins.
  if (cdu.next_page_key) cdu.prev_page_key = false;
  screen.StepPage(cdu.altn_page, 2);
  OfferAlternateKeys(screen);
  screen.PageNumber(cdu.altn_page, 2, {220, 23});
  (cdu.altn_page == 1 ? DrawAlternates : DrawNearbyAirports)(screen);
}

}  // namespace k40::deck
