/*
 * Shows and edits the wind layers and the one temperature of the leg numbered by cdu.wind_leg.
 * Reading goes through RteDataLegs(), which switches to the modified route once an edit is open,
 * and writing goes through EditLeg(), which opens that edit. Keys run before drawing, so a stored
 * value shows in the same frame. In a layer or a temperature, an altitude of 0 or less means that
 * there is none.
 */
#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/route/rte_data.h"
#include "common/atmosphere.h"
#include "route/leg_winds.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// Compared with the number as typed, not with feet, so a three-digit level such as 350 passes and
// 90 does not.
constexpr int kLowestLayerEntry = 100;
constexpr int kHighestAltitudeFt = 43100;
// Excluded for both: 359 is the highest whole direction or speed.
constexpr double kWindLimit = 360;  // degrees, and knots
constexpr double kColdestOat = -99;
constexpr double kOatLimit = 60;

const RouteLeg& ShownLeg(const Cdu& cdu) { return LegAt(RteDataLegs(), cdu.wind_leg); }

// The page's leg in the modified route, with the edit begun; null if that route has no such leg.
RouteLeg* EditLeg(const Cdu& cdu) {
  // The edit must begin before the lookup, since beginning it may refill the modified legs and
  // make an earlier pointer stale.
  BeginRouteEdit();
  if (!HasIndex(route.modified_route_legs, cdu.wind_leg)) return nullptr;
  if (HasActiveRoute()) MarkRouteEdited();
  return &route.modified_route_legs[cdu.wind_leg];
}

bool HasTwoParts(const SlashEntry& entry) { return entry.has_slash && !entry.left.empty(); }

void AddLayer(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  const int altitude = AltitudeFromEntry(cdu.scratchpad);
  if (LeadingNumber(cdu.scratchpad) < kLowestLayerEntry || altitude > kHighestAltitudeFt) {
    return RejectEntry(cdu, Message::WindAltitudeHelp, "INVALID WIND ALTITUDE");
  }
  // Called for its check and for opening the edit; the layer is then added by leg number. If there
  // is no such leg, the text stays in the scratchpad.
  if (!EditLeg(cdu)) return;
  AddLegWindLayer(cdu.wind_leg, altitude, cdu.side);
  cdu.ClearEntry();
}

void DeleteLayer(Cdu& cdu, int slot) {
  BeginRouteEdit();
  if (ModifiedLeg(cdu.wind_leg).wind_layers[slot].wind_alt <= 0) return;
  // Replaces the whole layer, so its wind goes too, and marks it by altitude for the sort that
  // follows.
  EditLeg(cdu)->wind_layers[slot] = {.wind_alt = kDeletedWindLayerAlt};
  SortLegWindLayers(cdu.wind_leg);
  cdu.ClearMessage();
}

void StoreWind(const Cdu& cdu, int slot, double direction, double speed) {
  RouteLeg* leg = EditLeg(cdu);
  if (!leg) return;
  leg->wind_layers[slot].wind_dir = direction;
  leg->wind_layers[slot].wind_spd = speed;
}

void EnterWind(Cdu& cdu, int slot) {
  // Deleting a wind stores 0/0 and keeps the layer with its altitude; DrawLayer shows dashes for
  // it.
  if (cdu.DeleteRequested()) return StoreWind(cdu, slot, 0, 0);
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  if (!HasTwoParts(entry)) return;
  const double direction = LeadingNumber(entry.left);
  const double speed = LeadingNumber(entry.right);
  // The smaller number tests the lower limit and the larger the upper one for both: 280/95 passes
  // with 95 and 280, while 370/20 fails on 370.
  if (std::min(direction, speed) < 0 || std::max(direction, speed) >= kWindLimit) {
    return RejectEntry(cdu, Message::WindHelp, "INVALID WIND ENTRY");
  }
  StoreWind(cdu, slot, direction, speed);
  cdu.ClearEntry();
}

void StoreTemperature(const Cdu& cdu, int altitude, double oat) {
  RouteLeg* leg = EditLeg(cdu);
  if (!leg) return;
  leg->oat_alt = altitude;
  leg->oat = oat;
}

void EnterTemperature(Cdu& cdu) {
  // An altitude of 0 means no entered temperature, which is what OatAt and DrawTemperature test
  // for.
  if (cdu.DeleteRequested()) return StoreTemperature(cdu, 0, 0);
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const int altitude = AltitudeFromEntry(entry.left);
  const double oat = LeadingNumber(entry.right);
  const bool in_range = altitude >= 0 && altitude <= kHighestAltitudeFt && oat >= kColdestOat && oat < kOatLimit;
  // A missing slash is rejected with a message here, whereas EnterWind ignores it.
  if (!HasTwoParts(entry) || !in_range) return RejectEntry(cdu, Message::WindAltitudeOatHelp, "INVALID ALT/OAT ENTRY");
  StoreTemperature(cdu, altitude, oat);
  cdu.ClearEntry();
}

void RunLayerKeys(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  screen.Offer(L1);
  // L1 has two uses: text adds a layer, while a delete request falls through to the loop, which
  // removes slot 0.
  if (screen.key == L1 && !cdu.DeleteRequested()) AddLayer(cdu);
  // The leg is looked up anew at each use, because a key handled in an earlier step may have
  // switched RteDataLegs() to the modified route.
  for (int slot = 0; slot < Count(ShownLeg(cdu).wind_layers); ++slot) {
    if (screen.key == LeftKey(slot + 1) && cdu.DeleteRequested()) DeleteLayer(cdu, slot);
    if (!HasActiveRoute() || ShownLeg(cdu).wind_layers[slot].wind_alt <= 0) continue;
    screen.OnKey(RightKey(slot + 1), [slot](Cdu& unit) { EnterWind(unit, slot); });
  }
}

void ReturnToRteData(Cdu& cdu) {
  cdu.rte_data_page = 1;
  cdu.fms_page = CduPageId::RteData;
}

// Here the transition altitude itself is a flight level.
std::string LayerAltitudeText(int feet) {
  // With a transition altitude of 18000, 18000 gives "FL180" and 17900 stays "17900".
  return feet >= config.TransAlt ? Format("FL%d", feet / 100) : Format("%d", feet);
}

// The entered deviation from ISA holds at every altitude.
double OatAt(const RouteLeg& leg, int feet) {
  // An entry of 5 degrees at 10000 ft, where the standard is about -5, means a deviation of +10,
  // so 20000 ft shows about -15 instead of -25. Without an entry the standard temperature is used.
  return IsaTemperature(feet) + (leg.oat_alt > 0 ? IsaDeviation(leg.oat_alt, leg.oat) : 0);
}

void DrawLayer(CduScreen& screen, const RouteLeg& leg, int row) {
  const WindLayer& layer = leg.wind_layers[row - 1];
  const int y = CduDataY(row);
  if (layer.wind_alt <= 0) return;
  screen.Large({34, y}, LayerAltitudeText(layer.wind_alt));
  screen.Large({75, y}, Format("%.0f\xB0%c", OatAt(leg, layer.wind_alt), 'c'));
  screen.EntryBox({186, y - 2, 51, 12});
  screen.Large({186, y}, layer.wind_dir > 0 ? Format("%.0f\xB0/%.0f", layer.wind_dir, layer.wind_spd) : "---\xB0/---");
  screen.Small({238, y + 2}, "KT");
}

void DrawLayers(CduScreen& screen, const RouteLeg& leg) {
  screen.Small({40, 35}, "ALT");
  screen.Small({80, 35}, "OAT");
  screen.Small({200, 35}, "DIR/SPD");
  screen.EntryBox({34, 46, 33, 12});
  if (leg.wind_layers.front().wind_alt <= 0) screen.Data(L1, "----");
  for (int row = 1; row <= Count(leg.wind_layers); ++row) DrawLayer(screen, leg, row);
}

void DrawTemperature(CduScreen& screen, const RouteLeg& leg) {
  screen.Label(R5, "ALT/OAT");
  screen.Large({236, 160}, Format("\xB0%c", 'c'));
  if (!HasActiveRoute() || leg.wind_layers.back().wind_alt <= 0) return;

  // The executed leg is the reference: a temperature that differs from it is drawn inverse.
  const RouteLeg& executed = ActiveLeg(screen.cdu.wind_leg);
  const std::string text = leg.oat_alt > 0 ? LayerAltitudeText(leg.oat_alt) + Format("/%.0f", leg.oat) : "----/---";
  screen.EntryBox({178, 158, 57, 12});
  if (leg.oat_alt != executed.oat_alt || leg.oat != executed.oat) return screen.Inverse({178, 160}, text);
  screen.Large({178, 160}, text);
}

}  // namespace

void DrawRteWindPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  // Leaves out the destination, the last leg: with last index 5, stepping covers legs 1 to 4. If
  // leg 5 is already open, the limit below becomes 5, so the page is not forced back. Very short
  // routes give 0.
  const int leg_count = std::max(LastIndex(RteDataLegs()) - 1, 0);
  screen.MoveFocus();
  // RTE DATA can open the destination's page, though stepping never comes to it.
  screen.StepPage(cdu.wind_leg, std::max(leg_count, std::min(cdu.wind_leg, leg_count + 1)));
  RunLayerKeys(screen);
  screen.OnKey(R5, EnterTemperature);
  screen.Small({34, 176}, "---------------------------------------------");
  DrawEraseOrLegsPrompt(screen);
  screen.Prompt(R6, "RTE DATA>", ReturnToRteData);

  // Taken after the keys, which may have changed the route that is shown.
  const RouteLeg& leg = ShownLeg(cdu);
  screen.RouteStateWord({80, 25});
  screen.Large({105, 25}, leg.id, cdu.wind_leg == route.stpos ? Magenta() : White());
  // Moves right for long names at 6 units a character: 5 characters still fit at 140, and 7 put
  // the word at 152.
  screen.Large({std::max(140, 110 + 6 * Count(leg.id)), 25}, "WIND");
  screen.PageNumber(cdu.wind_leg, leg_count, {228, 23});
  DrawLayers(screen, leg);
  DrawTemperature(screen, leg);
}

}  // namespace k40::deck
