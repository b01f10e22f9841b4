// The airport at the nearer end of the active route.

#include "common/flight_data.h"
#include "controls/state/radios.h"
#include "displays/units/info/pages.h"
#include "displays/units/info/state.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/procedures/selection.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kSelectedRunway{255, 255, 0};  // never dims

constexpr FixedText kColumnHeads[] = {{"RWY", {21, 120}}, {"LENGTH", {61, 120}}, {"CRS", {121, 120}}};

// The diamond is 10 wide and 14 high, centred on x 21 just below y. Its white outline is drawn in
// either case, and only the dates in use get the green filling.
void DrawEffectivity(Canvas& canvas, double y, std::string_view dates, bool in_use) {
  const Point diamond[] = {{21, y + 10}, {26, y + 3}, {21, y - 4}, {16, y + 3}};
  if (in_use) canvas.FillPolygon(diamond, Green());
  canvas.Polygon(diamond, {White(), 2});
  canvas.Text(dates, {61, y}, InfoText());
}

void DrawMapDatabase(Canvas& canvas) {
  canvas.Text("AIRPORT MAP DATABASE", {61, 55}, InfoText());
  DrawEffectivity(canvas, 95, "FEB02MAR02/14", true);
  DrawEffectivity(canvas, 135, "JAN01FEB01/14", false);
}

// With one runway the line still appears and the other place stays blank; with none the whole line
// is left out.
void DrawRunwaysInUse(Canvas& canvas, double y, const char* label, const std::array<std::string, 2>& runways) {
  if (runways[0].empty() && runways[1].empty()) return;
  canvas.Text(Format("%s %s  %s", label, runways[0].c_str(), runways[1].c_str()), {11, y}, InfoText());
}

// Rows go down from y 135 in steps of 20, in the order of the airport's list. There is no limit on
// their number here, so a long list is cut only by the clip that DrawAirport sets.
void DrawRunways(Canvas& canvas, const Airport& airport, const std::string& selected, bool with_frequencies) {
  if (with_frequencies) canvas.Text("FREQ ", {161, 120}, InfoText());
  double y = 135;
  for (const RunwayRecord& runway : airport.runways) {
    const TextStyle style = InfoText(runway.designator == selected ? kSelectedRunway : White());
    canvas.Text(Format("%3s", runway.designator.c_str()), {21, y}, style);
    canvas.Text(Format("%6d", runway.length_ft), {61, y}, style);
    canvas.Text(Format("%03.0f", runway.course), {121, y}, style);
    if (with_frequencies) canvas.Text(Format("%6s", runway.loc_frequency.c_str()), {161, y}, style);
    y += 20;
  }
}

void DrawAirport(Canvas& canvas, const char* title, const std::string& ident, const Airport& airport,
                 const std::string& selected_runway) {
  // Without airport data only the column heads, drawn before this call, remain on the page.
  if (airport.icao.empty()) return;
  const auto scope = canvas.Save();
  canvas.Clip({0, 0, kHalfWidth, kDuHeight});  // names can be long
  canvas.Text(Format("%s\n%s - %s", title, ident.c_str(), airport.name.c_str()), {11, 45}, InfoText());
  canvas.Text(Format("ELEV:%d", airport.elevation_ft), {11, 70}, InfoText());
  DrawRunwaysInUse(canvas, 85, "ACTIVE TAKEOFF RWYS (AI):", runways_in_use.active_takeoff_rwy);
  DrawRunwaysInUse(canvas, 100, "ACTIVE LANDING RWYS (AI):", runways_in_use.active_landing_rwy);
  // Reads the value that DrawInfoAirportPage has just stored, so that must be set before this
  // runs. The frequency column appears for an arrival only.
  DrawRunways(canvas, airport, selected_runway, info_format.info_airport_shown == InfoAirport::Arrival);
}

// Compares straight distances from the aircraft, not distances along the route. Leg 0 is the
// origin and leg FpCnt() the destination: 300 NM from the origin and 200 NM from the destination
// gives Arrival, and so does a tie.
InfoAirport NearerEndOfRoute() {
  // Tested first, so that no leg is read without an active route.
  if (route.stpos == kNoLeg || !HasActiveRoute()) return InfoAirport::None;
  const double to_origin = DistanceNm(flight.plane_pos, ActiveLeg(0).pos);
  const double to_destination = DistanceNm(flight.plane_pos, ActiveLeg(FpCnt()).pos);
  return to_destination > to_origin ? InfoAirport::Departure : InfoAirport::Arrival;
}

}  // namespace

void DrawInfoAirportPage(Canvas& canvas, DuWindow) {
  // Worked out again at each drawing, so the page changes over by itself as the aircraft passes
  // the midpoint. DrawInfoFormat sets it back to None when another tab is selected.
  info_format.info_airport_shown = NearerEndOfRoute();
  if (info_format.info_airport_shown == InfoAirport::None) return DrawMapDatabase(canvas);

  DrawTexts(canvas, kColumnHeads, InfoText());
  if (info_format.info_airport_shown == InfoAirport::Departure) {
    DrawAirport(canvas, "DEPARTURE APT:", route.route_origin, airports.fmc_departure_airport, selection.fms_dep_rwy);
  } else {
    DrawAirport(canvas, "ARRIVAL APT:", route.route_destination, airports.fmc_arrival_airport, selection.fms_arr_rwy);
  }
}

}  // namespace k40::deck
