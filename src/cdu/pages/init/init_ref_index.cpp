/*
 * Draws the menu that leads to the other set-up pages, and picks a page directly for the INIT REF
 * key from the phase of flight. Most menu keys just change the page; those for stored files also
 * have the list read first, and the save keys take the scratchpad as a file name.
 */
#include "cdu/pages/init/init_ref_index.h"

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "core/panel_state.h"
#include "fmc/plan_file.h"
#include "route/plans/gps_import.h"
#include "route/plans/stored_files.h"
#include "route/procedures/selection.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

const FocusRules kFocus{
    .home = L1,
    .enter = FocusEnter::PressAndFlash,
    .moves = {{InitRef, Up, L5}, {NavRad, Down, L1}, {NextPage, Down, R1}},
};

void OpenRefNavData(Cdu& cdu) {
  cdu.fms_page = CduPageId::RefNavData;
  ref_nav.ref_nav_ident = "----";
}

// The list is requested here, once per opening, because the page itself just reads the names in
// stored_files.
void OpenStoredPlans(Cdu& cdu) {
  cdu.fms_page = CduPageId::StoredPlans;
  ListStoredFlightPlans();
}

void OpenStoredPanels(Cdu& cdu) {
  cdu.fms_page = CduPageId::StoredPanels;
  ListPanelStates();
}

void LoadAtcRoute(Cdu& cdu) { ImportGpsFlightPlan(cdu.side); }

void SavePanel(Cdu& cdu) { PanelStateWrite(cdu.side, PanelSaveMode::Manual, cdu.TakeEntry()); }

// Without an entry the name joins the first and last leg: KSEA and KLAX give "KSEAKLAX.RTE". An
// entry with a dot anywhere in it keeps its own ending.
std::string PlanFileName(const std::string& entry) {
  const std::string name = entry.empty() ? ActiveLeg(0).id + ActiveLeg(FpCnt()).id : entry;
  return Contains(name, ".") ? name : name + ".RTE";
}

void SaveActivePlan(Cdu& cdu) {
  // Tested before TakeEntry, so a refusal leaves the typed name in the scratchpad. It also ensures
  // that the default name has two different legs to draw on.
  if (!HasActiveRoute() || FpCnt() < 1) return PostFmcMessage(cdu.side, Message::NoActiveFlightPlan);
  const std::string name = PlanFileName(cdu.TakeEntry());
  const PlanOutcome saved = SaveFlightPlanFile(name);
  PostFmcMessage(cdu.side, saved ? Message::PlanSaved : Message::PlanNotSaved, saved.Told(name));
}

// A cost index of 0 is a valid entry and just a negative one counts as missing, whereas reserve
// fuel must be above 0.
bool PerformanceDataMissing() {
  return perf.resv_fuel <= 0 || perf.cruise_alt < 1 || perf.cost_index < 0 || selection.fms_dep_rwy == kNotSelected;
}

// The position test comes first, so PosInit wins even if performance data is missing as well.
CduPageId PreflightPage() {
  if (pos_init.set_inertial_pos && pos_init.set_inertial_pos->lat == 0) return CduPageId::PosInit;
  return PerformanceDataMissing() ? CduPageId::PerfInit : CduPageId::TakeoffRef;
}

}  // namespace

void DrawInitRefIndexPage(CduScreen& screen) {
  screen.MoveFocus(kFocus);
  screen.Large({98, 30}, "INIT/REF  INDEX");
  screen.Prompt(L1, "<IDENT", OpenCduPage<CduPageId::Ident>);
  screen.Prompt(L2, "<POS", OpenPosInit);
  screen.Prompt(L3, "<PERF", OpenCduPage<CduPageId::PerfInit>);
  screen.Prompt(L4, "<TAKEOFF", OpenTakeoffRef);
  screen.Prompt(L5, "<APPROACH", OpenApproachRef);
  screen.Prompt(L6, "<ANN STATUS", OpenCduPage<CduPageId::AnnouncementStatus>);
  screen.Prompt(R1, "NAV DATA>", OpenRefNavData);
  screen.Prompt(R2, "FLIGHT PLANS>", OpenStoredPlans);
  screen.Prompt(R3, "LOAD ATC RTE>", LoadAtcRoute);
  screen.Prompt(R4, "LOAD PNL>", OpenStoredPanels);
  screen.Prompt(R5, "SAVE PNL>", SavePanel);
  screen.Prompt(R6, "SAVE FPL>", SaveActivePlan);
}

// Height is tested before the VNAV flags, so at or below AccelHt the preflight choice applies
// during an approach too. With AccelHt at 1500, a radio altitude of 1200 gives a preflight page
// whatever toc and tod say.
void SelectInitRefPage(Cdu& cdu) {
  if (flight.radio_altitude <= config.AccelHt) {
    cdu.fms_page = PreflightPage();
  } else if (vnav.toc || vnav.tod) {
    OpenApproachRef(cdu);
  } else {
    cdu.fms_page = CduPageId::ThrustLim;
  }
}

}  // namespace k40::deck
