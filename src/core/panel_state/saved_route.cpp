/*
 * Carries the route to and from a panel state, with each leg as one line of comma-separated
 * fields. VisitFields sets the order of the fields once, and FieldWriter and FieldReader both
 * follow it. CaptureRoute gathers the route for writing. RestoreRoute puts the saved legs in as
 * modified legs, rebuilds what depends on them, and then either has the change processed or just
 * sets the route's state.
 */
#include "core/panel_state/saved_route.h"

#include <algorithm>

#include "fmc/execution.h"
#include "fmc/logs/flight_log.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/plans/new_route.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The fields of a leg with their decimals, for the writer and the reader alike.
void VisitFields(RouteLeg& leg, auto& line) {
  // Fields are known by position alone, so this order is the file format. One added in the middle
  // would shift all that follow in files already written; a new one belongs at the end.
  line.Text(leg.id);
  line.Real(leg.pos.lat, 6);
  line.Real(leg.pos.lon, 6);
  for (std::string* text : {&leg.type, &leg.freq, &leg.via, &leg.via_type}) line.Text(*text);
  for (double* feet : {&leg.alt, &leg.alt_restr, &leg.alt_above, &leg.alt_below}) line.Real(*feet, 0);
  line.Whole(leg.restr_code);
  line.Real(leg.ias_restr, 0);
  line.Real(leg.mach_restr, 3);
  line.Real(leg.rad_int, 0);
  line.Whole(leg.flyover);
  line.Whole(leg.dep_turn);
  line.Whole(leg.hold_pos);
  line.Real(leg.step_alt, 0);
  for (std::string* text : {&leg.rwy, &leg.appr_wpt_type, &leg.vector}) line.Text(*text);
  line.Real(leg.until_alt, 0);
  line.Real(leg.from_hdg, 0);
  for (LatLon* place : {&leg.anchor, &leg.vector_pos, &leg.vector_trk}) {
    line.Real(place->lat, 5);
    line.Real(place->lon, 5);
  }
  line.Text(leg.actual_time);
  // The number of layers is part of the format too: another layer would move every field after it
  // by three.
  for (WindLayer& layer : leg.wind_layers) {
    line.Whole(layer.wind_alt);
    line.Real(layer.wind_dir, 0);
    line.Real(layer.wind_spd, 0);
  }
  line.Real(leg.leg_wind, 0);
  line.Whole(leg.oat_alt);
  line.Real(leg.oat, 0);
  line.Whole(leg.restr_type);  // older files end before it
}

struct FieldWriter {
  // A comma inside a text would add a field and shift the rest, so "A,B" goes out as "A B".
  // Numbers pass through here as well, and each field brings its own leading comma.
  void Text(const std::string& text) { line += "," + ReplaceAll(text, ",", " "); }
  void Real(double value, int decimals) { Text(Format("%.*f", decimals, value)); }
  void Whole(auto value) { Text(std::to_string(static_cast<int>(value))); }

  std::string line;
};

// A field that is empty, missing or not a number leaves the value of a blank leg.
struct FieldReader {
  // Moves on even when the field turns out to be unreadable, so a bad number costs only its own
  // value.
  std::string_view Next() { return Field(fields, next++); }

  void Text(std::string& text) { text = Next(); }
  // Takes the decimals only so that VisitFields can call the reader and the writer alike.
  void Real(double& value, int /*decimals*/) {
    if (const std::optional<double> number = ParseNumber(Trim(Next()))) value = *number;
  }
  template <typename Code>
  void Whole(Code& value) {
    if (const std::optional<int> number = ParseInt(Trim(Next()))) value = static_cast<Code>(*number);
  }

  std::vector<std::string_view> fields;
  size_t next = 0;
};

void RestoreSelection(const SavedRoute& saved) {
  if (Numbered(airports.fmc_departure_airport.runways, saved.dep_rwy_pos))
    selection.fms_dep_rwy_pos = saved.dep_rwy_pos;
  // Without this runway there is no approach to look for either, so both selections stay as they
  // are.
  const RunwayRecord* runway = Numbered(airports.fmc_arrival_airport.runways, saved.dest_rwy_pos);
  if (!runway) return;
  selection.fms_dest_rwy_pos = saved.dest_rwy_pos;
  const std::vector<ListRow>& rows = selection.approach_rows;
  // The approach is found by its text and runway, not by a saved row number. Rows count from 1 in
  // the selection: a match at offset 2 becomes row 3.
  const auto row = std::ranges::find(rows, ListRow{saved.approach_type, runway->designator});
  if (row != rows.end()) selection.fms_appr_row = static_cast<int>(row - rows.begin()) + 1;
}

// The file only says where there was a hold, so each comes back as a standard one.
void RestoreHolds(const RouteLegs& legs) {
  // Starts at 1 because each hold is added with the leg before it, which the first leg lacks.
  for (int i = 1; i < Count(legs); ++i) {
    if (legs[i].hold_pos > 0) AddHoldAtLeg(i, i - 1);
  }
}

void KeepLegIndexesWithin(int last_leg) {
  // Indexes are only ever lowered: with a last leg of 12, 15 becomes 12 and 7 stays.
  for (int* index : {&predictions.toc_stpos, &vnav.tod_stpos, &vnav.last_tod_pos, &route.bod_pos}) {
    *index = std::min(*index, last_leg);
  }
  route.modified_bod_pos = route.bod_pos;
}

}  // namespace

SavedRoute CaptureRoute() {
  const ListRow* approach = SelectedApproach();
  return {.state = route.fms_fpln_active,
          .legs = route.stpos != kNoLeg ? route.active_route_legs : RouteLegs(),
          .stpos = route.stpos,
          .dep_rwy_pos = selection.fms_dep_rwy_pos,
          .dest_rwy_pos = selection.fms_dest_rwy_pos,
          .approach_type = approach ? approach->text : ""};
}

void RestoreRoute(const SavedRoute& saved) {
  // With no usable route, the indexes are still brought down, so that none points at a leg that is
  // not there.
  if (saved.legs.size() < 2 || !ArePlausibleLegs(saved.legs)) return KeepLegIndexesWithin(0);

  // The order matters: the later steps work on the legs put in here, and the runways are looked up
  // in the airports only after origin and destination are adopted.
  ReplaceModifiedLegs(saved.legs);
  KeepLegIndexesWithin(ModifiedLegCount());
  RestoreHolds(saved.legs);
  WriteFlightLog();
  if (AdoptOriginOfNewRoute()) ResetSpeedSchedule();
  AdoptDestinationOfNewRoute();
  RestoreSelection(saved);
  if (saved.state >= RouteState::Active) {
    // Set before the change is processed, so that the saved position is already in place.
    route.panel_state_stpos = saved.stpos;
    ProcessRouteChange();
  } else {
    route.fms_fpln_active = saved.state;
  }
}

std::string FormatSavedLeg(RouteLeg leg) {
  FieldWriter writer;
  VisitFields(leg, writer);
  // Drops the comma that the first field brought.
  return writer.line.substr(1);
}

RouteLeg ParseSavedLeg(std::string_view fields) {
  RouteLeg leg;
  FieldReader reader{Split(fields, ',')};
  VisitFields(leg, reader);
  // The reader casts any whole number to a code, so the codes are checked once the leg is
  // complete.
  DropUnknownCodes(leg);
  return leg;
}

}  // namespace k40::deck
