/*
 * Looks up an ident and shows its record on REF NAV DATA. LookUp parses the scratchpad into
 * waypoint candidates, and SelectNavdataRecord copies the chosen one into ref_nav, which the page
 * draws each frame. Several candidates go to the SELECT WPT page first.
 */
#include "cdu/pages/navigation/ref_nav_data.h"

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "cdu/pages/legs/leg_editing.h"
#include "route/editing/candidates.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

void LookUp(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  // A failed search returns before ref_nav is touched, so the previous record stays on the page.
  if (ParseWaypointEntry(cdu.scratchpad) != WaypointParse::Found) {
    return RejectEntry(cdu, Message::RouteNotFound, "NOT IN DATABASE");
  }
  cdu.ClearEntry();
  if (WaypointCandidateCount() == 1) return SelectNavdataRecord(1);
  OpenSelectWptPage(cdu, CduPageId::RefNavData, 0);
}

void DrawPlace(CduScreen& screen) {
  const LatLonText position = CduPositionText(ref_nav.ref_nav_pos);
  screen.Label(L2, " LATITUDE");
  screen.Data(L2, position.lat);
  screen.Label(R2, "LONGITUDE");
  screen.Data(R2, position.lon);
  // Only airports get an elevation line.
  if (ref_nav.ref_nav_type != "APT") return;
  screen.Label(R3, "ELEVATION");
  screen.Data(R3, ref_nav.ref_nav_elevation + " FT");
}

}  // namespace

void SelectNavdataRecord(int candidate) {
  const NavFix& fix = WaypointCandidate(candidate);
  // The values are matched by position, so their order must follow the members of ref_nav.
  ref_nav = {fix.ident, fix.pos, fix.kind, fix.freq, fix.elevation_text};
}

void DrawRefNavDataPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.OnKey(L1, LookUp);
  screen.Offer(R5);
  screen.Offer(R6);

  screen.Large({110, 25}, "REF NAV DATA");
  screen.Label(L1, "  IDENT");
  screen.EntryBox({34, 47, 35, 12});
  screen.Data(L1, ref_nav.ref_nav_ident);
  screen.Label(R1, "  FREQ");
  // An ident of four dashes means no record, so the frequency and place are left out.
  if (ref_nav.ref_nav_ident != "----") {
    screen.Data(R1, ref_nav.ref_nav_freq);
    DrawPlace(screen);
  }
  screen.Dashes({34, 173}, "--------------------------------");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
}

}  // namespace k40::deck
