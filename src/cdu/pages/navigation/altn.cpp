/*
 * Estimates arrival time and remaining fuel for a direct flight to an alternate, and draws the
 * page of the selected one. DrawAltnPage looks up the alternate through cdu.altn_selected, then
 * draws fixed diversion lines and the estimate. EstimateAlternate works from the present position,
 * ground speed and fuel flow, so its result changes in flight. The list of alternates uses the
 * same estimate, selection and key set.
 */
#include "cdu/pages/navigation/altn.h"

#include <algorithm>
#include <cmath>

#include "cdu/page.h"
#include "fmc/fuel.h"
#include "navdata/alternates.h"
#include "navdata/geodesy.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr double kSlowestEstimateKt = 75;

void DrawField(CduScreen& screen, CduKeyCode key, std::string_view label, std::string_view text,
               Color color = White()) {
  const int width = 6 * Count(text) + 2;
  screen.Label(key, label);
  // Boxes on the right end at 251 whatever the text: "FL230" needs 5 * 6 + 2 = 32 units and starts
  // at 219.
  screen.EntryBox({IsLeftKey(key) ? 34 : 251 - width, CduDataY(RowOf(key)) - 1, width, 12});
  screen.Data(key, text, color);
}

// No diversion is planned: these lines are the same for every alternate.
void DrawDiversion(CduScreen& screen) {
  screen.Label(L1, "VIA");
  screen.Data(L1, "DIRECT TO <SEL>");
  DrawField(screen, L2, "", "LOD");
  screen.Large({60, 76}, "OFFSET");
  DrawField(screen, L3, "OVERHEAD", "ELN");
  DrawField(screen, R1, "ALT", "FL230");
  DrawField(screen, R2, "LRC", ".780", Cyan());
  DrawField(screen, R3, "WIND", "---/---");
  DrawField(screen, R4, "ALT/OAT", "-----/---");
}

void DrawEstimate(CduScreen& screen, const AlternateEntry& alternate) {
  // The label is drawn before the estimate is tried, so the identifier stays visible when there is
  // none.
  screen.Label(R5, Format("%4s  ETA / FUEL", alternate.ident.c_str()));
  const auto estimate = EstimateAlternate(alternate);
  if (!estimate) return;
  screen.Large({125, 160}, estimate->eta.Text());
  screen.Data(R5, ToLower(estimate->eta.Text()) + "/" + CduWeightText(estimate->fuel_lb));
}

void OpenAlternateList(Cdu& cdu) {
  cdu.fms_page = CduPageId::AltnList;
  cdu.altn_page = 1;
}

}  // namespace

std::optional<AlternateEstimate> EstimateAlternate(const AlternateEntry& alternate) {
  // This guard also keeps the ground speed above zero for the division below.
  if (flight.ground_speed <= kSlowestEstimateKt || alternate.empty()) return std::nullopt;
  const double distance = DistanceNm(flight.plane_pos, alternate.pos);
  // With a flow of 12000 an hour, 200 nm at 400 kt take half an hour and burn 6000, before the
  // cost index factor. A burn above the fuel on board shows as 0 left, not as a negative weight.
  const double burn = flight.engines_fuel_flow * distance / flight.ground_speed * (1 + perf.cost_index_fuel_factor);
  if (!std::isfinite(burn)) return std::nullopt;  // a place that the database puts off the earth
  return AlternateEstimate{EtaAtDistance(distance, flight.ground_speed), std::max(FmcFuelWeight() - burn, 0.0)};
}

const AlternateEntry& SelectedAlternate(const Cdu& cdu) {
  // An index outside the list falls back to entry 0, so the reference returned is to an element of
  // the list in either case.
  return alternates.alternate_list[HasIndex(alternates.alternate_list, cdu.altn_selected) ? cdu.altn_selected : 0];
}

void OfferAlternateKeys(CduScreen& screen) {
  for (const CduKeyCode key : {L6, R2, R5, R6}) screen.Offer(key);
}

void DrawAltnPage(CduScreen& screen) {
  const AlternateEntry& alternate = SelectedAlternate(screen.cdu);
  screen.MoveFocus();
  OfferAlternateKeys(screen);

  screen.Large({110, 25}, alternate.ident);
  screen.Large({145, 25}, "ALTN");
  screen.Small({220, 25}, Format("%d / 4", screen.cdu.altn_selected));
  DrawDiversion(screen);
  DrawEstimate(screen, alternate);
  screen.Data(L5, "<ENG OUT");
  screen.Prompt(L6, "<ALTN", OpenAlternateList);
  screen.Prompt(R6, "DIVERT NOW>", OpenPosInit);
}

}  // namespace k40::deck
