/*
 * Writes a route as the text of a plan file and reads it back: key lines first, then one line of
 * columns for each leg. VisitColumns lists the columns once, and ColumnWriter and ColumnReader
 * both walk through that list, so the two directions cannot drift apart. After reading, a leg is
 * tidied: joined limits are split, unknown codes reset, and figures tied to the former flight
 * dropped. EndsInCutPlanLine judges the last line apart from this, by counting its words.
 */
#include "route/plans/plan_text.h"

#include "route/plans/new_route.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using Words = std::vector<std::string_view>;

constexpr char kLegSection[] = "[FlightPlan]";
constexpr char kNoValue[] = "---";       // keeps every column a word of its own
constexpr std::size_t kLongestVia = 12;  // as its column
constexpr size_t kRuleLength = 230;
constexpr char kColumnHeadings[] =
    ";-----------  Id         Lat          Lon Type  Freq         Via  Via    Alt   Alt   Block Restr   Restr Restr  "
    "Ias    Mach     Rad           Dep   Hold    Step    Rwy  Appr      Vector   until From     Anchor       Anchor    "
    "   Vector       Vector   Vector-Trk   Vector-Trk\n"
    ";-----------                                                      Type        Restr Above / Below  Code  Type   "
    "Restr   Restr   int flyover   Turn  pos     Alt          WptType             Alt  Hdg       Lat          lon      "
    "    Lat          Lon        Lat          Lon\n";

// Columns, from 0.
constexpr size_t kLongitudeColumn = 2;
// A position takes two words, so the identifier is 0, the position 1 and 2, the type 3, the
// frequency 4, and the via with its type 5 and 6. A column inserted before these moves both
// indexes.
constexpr size_t kAltitudeColumn = 7;
constexpr size_t kRestrictionColumn = 8;
constexpr size_t kHandWrittenColumns = 4;  // the identifier, the position and the type
// Four positions of two words and 23 single columns. It has to change with VisitColumns, or
// EndsInCutPlanLine takes whole lines for cut ones.
constexpr size_t kSavedColumns = 31;

// The columns of a leg line with their widths, for the writer and the reader alike.
void VisitColumns(RouteLeg& leg, auto& line) {
  // The order is the file format. Moving a column makes files saved earlier read into the wrong
  // fields.
  line.Text(16, leg.id);
  line.Place(leg.pos);
  line.Text(3, leg.type);
  line.Text(6, leg.freq);
  line.Text(12, leg.via);
  line.Text(5, leg.via_type);
  line.Real(5, leg.alt);
  line.Limit(5, leg.alt_restr);
  line.Limit(6, leg.alt_above);
  line.Limit(6, leg.alt_below);
  line.Whole(5, leg.restr_code);
  line.Whole(5, leg.restr_type);
  line.Real(6, leg.ias_restr);
  line.Real(9, leg.mach_restr, "%.3f");
  line.Real(4, leg.rad_int);
  line.Whole(6, leg.flyover);
  line.Whole(7, leg.dep_turn);
  line.Whole(4, leg.hold_pos);
  line.Real(7, leg.step_alt);
  line.Text(8, leg.rwy);
  line.Text(4, leg.appr_wpt_type);
  line.Text(10, leg.vector);
  line.Real(7, leg.until_alt);
  line.Real(5, leg.from_hdg, "%03.0f");
  line.Place(leg.anchor);
  line.Place(leg.vector_pos);
  line.Place(leg.vector_trk);
}

struct ColumnWriter {
  void Text(int width, const std::string& text) {
    // The reader splits at spaces, so a space within a value would shift all later columns; it
    // becomes an underscore. The width only pads: a longer value is written in full.
    line += Format("%*s ", width, text.empty() ? kNoValue : ReplaceAll(text, " ", "_").c_str());
  }
  void Real(int width, double value, const char* format = "%.0f") { Text(width, Format(format, value)); }
  void Limit(int width, double feet) { feet > 0 ? Real(width, feet) : Text(width, ""); }
  void Whole(int width, auto value) { Text(width, std::to_string(static_cast<int>(value))); }
  void Place(LatLon place) {
    Real(11, place.lat, "%.5f");
    Real(12, place.lon, "%.5f");
  }

  std::string line;
};

struct ColumnReader {
  std::string_view Next() { return Field(words, column++); }

  void Text(int /*width*/, std::string& text) {
    text = Next();
    if (text == kNoValue) text.clear();
  }
  // Widths and formats matter to the writer alone. The reader goes by words, so columns edited by
  // hand need not line up.
  void Real(int /*width*/, double& value, const char* /*format*/ = nullptr) { value = LeadingNumber(Next()); }
  void Limit(int width, double& feet) { Real(width, feet); }
  template <typename Code>
  void Whole(int /*width*/, Code& value) {
    value = static_cast<Code>(LeadingInt(Next()));
  }
  // Braces evaluate from left to right, so the latitude's word is taken before the longitude's.
  // Ordinary function arguments would not promise that order.
  void Place(LatLon& place) { place = {LeadingNumber(Next()), LeadingNumber(Next())}; }

  const Words& words;
  size_t column = 0;
};

std::string FormatLegLine(RouteLeg leg) {
  // The leg is passed by value because VisitColumns needs one it may change, and these adjustments
  // must not reach the route.
  if (!leg.IsAirport() && leg.type != "VOR" && leg.type != "NDB" && leg.type != "INT") leg.type = "WPT";
  if (leg.via.empty()) leg.via_type.clear();
  ColumnWriter writer;
  VisitColumns(leg, writer);
  return writer.line + "\n";
}

// Both limits may stand in the restriction column, five digits each.
void ReadJoinedWindow(std::string_view restriction, RouteLeg& leg) {
  // For example, "1200018000" becomes at or above 12000 ft and at or below 18000 ft. Any other
  // length leaves the columns as they were read.
  if (restriction.size() != 10) return;
  leg.alt_restr = 0;
  leg.alt_above = LeadingNumber(restriction.substr(0, 5));
  leg.alt_below = LeadingNumber(restriction.substr(5));
  leg.restr_code = Restriction::Altitude;
  leg.restr_type = AltitudeRule::Window;
}

// Predicted speeds, intercepts and holds belong to the flight on which the plan was saved.
void ForgetFormerFlight(RouteLeg& leg) {
  // A speed restriction without a positive speed is dropped while the altitude part is kept. The
  // next line then clears speeds that were mere predictions.
  if (leg.ias_restr <= 0) leg.SetRestricted(leg.HasAltitudeRestriction(), false);
  if (!leg.HasSpeedRestriction()) leg.ias_restr = kUnset;
  leg.mach_restr = kUnset;
  leg.rad_int = kNoInterceptCourse;
  leg.hold_pos = 0;
}

RouteLeg ParseLegLine(const Words& words) {
  RouteLeg leg;
  ColumnReader reader{words};
  VisitColumns(leg, reader);
  // No line of the CDU shows more.
  leg.id = leg.id.substr(0, kLongestLegIdent);
  leg.via = leg.via.substr(0, kLongestVia);
  if (EqualsIgnoringCase(leg.via, "MISSED_APPR")) leg.via = kViaMissedApproach;
  // With seven words or fewer there is no altitude column, so the altitude is marked as unset.
  if (words.size() <= kAltitudeColumn) leg.alt = kUnset;
  // Has to follow VisitColumns, since it overwrites the limits and codes read there.
  ReadJoinedWindow(Field(words, kRestrictionColumn), leg);
  DropUnknownCodes(leg);
  ForgetFormerFlight(leg);
  return leg;
}

void ReadKeyLine(std::string_view line, StoredPlan& plan) {
  // Makes "CostIndex=30" and "CostIndex = 30" the same two words. The words are views into this
  // string, so it must outlive them.
  const std::string spaced = ReplaceAll(line, "=", " ");
  const Words words = SplitWords(spaced);
  const std::string_view value = Field(words, 1);
  const auto key_is = [&](std::string_view key) { return EqualsIgnoringCase(Field(words, 0), key); };
  if (key_is("CruiseAlt")) {
    plan.cruise_alt = LeadingInt(value);
  } else if (key_is("CostIndex")) {
    plan.cost_index = LeadingInt(value);
  } else if (key_is("TripFuel")) {
    // Trip and reserve fuel add up: 20000 and 6000 give 26000. A Fuel line replaces whatever was
    // summed before it, and only a TripFuel line sets the flag.
    plan.fuel_lb += LeadingNumber(value);
    plan.has_trip_fuel = true;
  } else if (key_is("ResvFuel")) {
    plan.fuel_lb += LeadingNumber(value);
  } else if (key_is("Fuel")) {
    plan.fuel_lb = LeadingNumber(value);
  }
}

}  // namespace

std::string FormatPlanText(const RouteLegs& legs, int cruise_alt, int cost_index) {
  std::string text = Format("CruiseAlt=%d\nCostIndex=%d\n%s\n%s", cruise_alt, cost_index, kLegSection, kColumnHeadings);
  // The rule and the headings begin with a semicolon, which makes the reader skip them.
  text += ";" + std::string(kRuleLength, '-') + "\n";
  for (const RouteLeg& leg : legs) text += FormatLegLine(leg);
  return text;
}

bool EndsInCutPlanLine(std::string_view text) {
  if (text.empty() || text.ends_with('\n')) return false;
  const std::vector<std::string_view> lines = SplitLines(text);
  bool in_leg_section = false;
  for (const std::string_view line : lines) {
    const Words words = SplitWords(line);
    if (!words.empty() && EqualsIgnoringCase(words.front(), kLegSection)) in_leg_section = true;
  }
  const Words last = SplitWords(lines.back());
  if (last.empty() || last.front().starts_with(';') || EqualsIgnoringCase(last.front(), kLegSection)) return false;
  // Outside the leg section a lone word such as "CruiseAl" is cut, while "CruiseAlt=" or
  // "CruiseAlt 33000" passes.
  if (!in_leg_section || Contains(lines.back(), "=")) return last.size() < 2 && !Contains(lines.back(), "=");
  // One or two words lack the longitude, so the line is cut; three or four make a whole leg
  // written by hand; 5 to 30 are a saved leg broken off; 31 are complete.
  return last.size() <= kLongitudeColumn || (last.size() > kHandWrittenColumns && last.size() < kSavedColumns);
}

StoredPlan ParsePlanText(std::string_view text) {
  StoredPlan plan;
  bool in_leg_section = false;
  for (const std::string_view line : SplitLines(text)) {
    const Words words = SplitWords(line);
    if (words.empty() || words.front().starts_with(';')) continue;
    if (EqualsIgnoringCase(words.front(), kLegSection)) {
      in_leg_section = true;
    } else if (in_leg_section && words.size() > kLongitudeColumn && words[1] != "=") {
      // "Fuel = 9000" has three words as well; the test of the second word sends it to
      // ReadKeyLine, even within the leg section.
      plan.legs.push_back(ParseLegLine(words));
    } else {
      ReadKeyLine(line, plan);
    }
  }
  return plan;
}

}  // namespace k40::deck
