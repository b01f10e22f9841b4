/*
 * Puts the chosen SID at the front of the modified route and recalculates where its coded legs
 * end. InsertDepartureProcedure takes the items from procedure_items.sid_items, which
 * BuildSidPreviewItems must have filled, and replaces the SID legs that follow the origin.
 * RepositionCodedLegs works later from the leg code, start and altitude stored in each route leg,
 * so it does not need the items again.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "fmc/performance_state.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "navdata/procedures/leg_codes.h"
#include "route/editing/legs.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/legs_from_items.h"
#include "route/procedures/selection.h"
#include "route/runway_data.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr int kLowestRestrictionFt = 1000;
constexpr size_t kFirstSignPosition = 4;
constexpr int kFastestTurnKt = 250;
constexpr double kTurnBankDegrees = 25;

RouteLeg DepartureLeg(const ChartItem& item) {
  RouteLeg leg = LegFromItem(item, "SID");
  const int altitude = LeadingInt(item.alt_text);
  // A window is taken as it is, while a single altitude must be at least 1000 and a multiple of
  // 100. So "5000+" restricts the leg, but "1640" and "500" do not.
  if (altitude == 0 || ApplyAltitudeWindow(item.alt_text, leg)) return leg;
  if (altitude >= kLowestRestrictionFt && altitude % 100 == 0) ApplyAltitude(item.alt_text, kFirstSignPosition, leg);
  return leg;
}

void PlaceOriginAtRunway() {
  const Airport& airport = airports.fmc_departure_airport;
  const RunwayRecord* runway = Numbered(airport.runways, FindRunwayPosition(airport, selection.fms_dep_rwy));
  RouteLeg& origin = route.modified_route_legs.front();
  origin.id = airport.icao;
  // Without a matching runway the origin falls back to the airport's own position.
  origin.pos = runway ? runway->pos : airport.pos;
  origin.type = "APT";
  origin.freq.clear();
}

// A code such as "/RT/T270/UA" turns onto a track first; the faster the climb, the wider the turn.
void AllowForTurn(const std::string& code, CodedLegSetting& setting) {
  // In "/RT/T270/UA" the turn is the two characters from index 1, the "T" stands at index 4 and
  // the track 270 starts at index 5. A code of another shape leaves the setting untouched.
  const std::string turn = Slice(code, 1, 2);
  if ((turn != "RT" && turn != "LT") || Slice(code, 4, 1) != "T") return;
  const double track = LeadingNumber(Slice(code, 5, 3));
  const double angle = std::abs(Wrap180(track));
  const int speed = std::min(mod_speeds.climb_ias, kFastestTurnKt);
  // The offset grows in proportion to the speed: about 3 nm at 200 kt and 3.75 nm at 250 kt, where
  // the cap holds it.
  const double offset_nm = speed * 120 / (11.29 * TanDeg(kTurnBankDegrees)) / kFeetPerNm * 4;
  setting.start = PointFromCourseDistance(setting.start, turn == "RT" ? angle - 90 : 90 - angle, offset_nm);
  setting.course_before = track;
}

std::optional<LatLon> CodedLegEnd(const RouteLeg& leg) {
  const Airport& origin = airports.fmc_departure_airport;
  CodedLegSetting setting{.start = leg.anchor,
                          .fix = leg.vector_pos,
                          .reference = leg.vector_trk,
                          .altitude_ft = std::trunc(leg.until_alt),
                          .elevation_ft = static_cast<double>(origin.elevation_ft),
                          .magvar = origin.magvar};
  // Must come before the parsing, since it moves the start and sets the course that the parser
  // works from.
  AllowForTurn(leg.vector, setting);
  return ParseSidStarLeg(leg.vector, setting);
}

// Only a departure's legs are flown from the origin's elevation and variation, and a vectors leg has no start.
bool IsCodedDepartureLeg(const RouteLeg& leg) {
  return leg.via_type == "SID" && !leg.vector.empty() && leg.vector != kVectorsId && leg.anchor != LatLon{};
}

}  // namespace

void InsertDepartureProcedure() {
  // The blank closing leg goes first, otherwise it would remain at the end of the route behind the
  // inserted SID.
  const bool no_destination_yet = route.modified_stpos == kNoLeg && route.modified_route_legs.back().id.empty();
  if (no_destination_yet) RemoveLegs(ModifiedLegCount());
  if (!ModifiedLeg(0).IsAirport()) LoadDestinationRunwayData(RunwayDataUse::FirstModifiedLeg, route.modified_origin);

  while (ModifiedLeg(1).via_type == "SID") RemoveLegs(1);
  PlaceOriginAtRunway();
  // Index 0 is the origin, so the SID starts at 1 and pushes the rest of the route back in order.
  int index = 1;
  for (const ChartItem& item : procedure_items.sid_items) InsertLeg(index++, DepartureLeg(item));
  MergeRepeatedFixes("STAR");
  RefreshModifiedSegment();
}

void RepositionCodedLegs() {
  RouteLegs& legs = route.modified_route_legs;
  // Runs from the end so that a removal does not shift legs still to be checked. It also comes
  // before the placing below, which looks at the direct neighbour of each leg.
  for (int i = LastIndex(legs); i >= 1; --i) {
    if (legs[i].IsOpenAirway()) RemoveLegs(i);
  }
  for (int i = 0; i <= LastIndex(legs); ++i) {
    const std::optional<LatLon> end = IsCodedDepartureLeg(legs[i]) ? CodedLegEnd(legs[i]) : std::nullopt;
    // A leg whose code gives no end keeps the position it had.
    if (!end) continue;
    legs[i].pos = *end;
    // A vectors leg right behind is put at the same point, because it is not calculated from a
    // start of its own.
    if (LegAt(legs, i + 1).id == kVectorsId) legs[i + 1].pos = *end;
  }
}

}  // namespace k40::deck
