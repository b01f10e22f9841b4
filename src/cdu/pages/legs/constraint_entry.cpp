/*
 * Turns a typed speed and altitude constraint into fields of a leg of the modified route, and
 * turns such a leg back into text. An entry is split into speed and altitude text first, then goes
 * down one of two paths, a window with two bounds or a single altitude with an optional speed.
 * Each path checks all its values before it writes to the leg, and the route is marked as edited
 * after success alone.
 */
#include "cdu/pages/legs/constraint_entry.h"

#include <algorithm>
#include <optional>

#include "cdu/page.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

constexpr double kLowestEntryInFeet = 1000;
constexpr double kHighestUnmarkedLevelFt = 50000;  // without "FL", a higher one is taken for a slip
constexpr double kHighestAltitudeFt = 99000;
constexpr double kLowestSpeedKt = 100;
constexpr double kHighestSpeedKt = 400;

struct ConstraintText {
  double speed = 0;        // kt; 0 none
  std::string altitude;    // without "FL": "120A", "250A300B"
  bool first_fl = false;   // "FL" was typed once,
  bool second_fl = false;  // and twice
};

ConstraintText SplitEntry(std::string entry) {
  // Read before the slashes become spaces, since "250/" would otherwise look the same as the
  // altitude "250".
  const bool speed_only = entry.ends_with('/');
  std::string letters;
  for (char& c : entry) {
    if (c == 'F' || c == 'L') letters += c;
    if (c == 'F' || c == 'L' || c == '/') c = ' ';
  }
  ConstraintText text;
  // The letters are gathered in order, so "FL250AFL300B" gives "FLFL": an L in second place marks
  // one level, an L in fourth place two.
  text.first_fl = Slice(letters, 1, 1) == "L";
  text.second_fl = Slice(letters, 3, 1) == "L";

  const auto words = SplitWords(entry);
  // An A or B in the first word shows that it is an altitude. "FL250AFL300B" thus gives two words
  // that are both bounds, while "240/FL250AFL300B" gives 240 as the speed and "250A300B" as the
  // altitude.
  const bool starts_window = Field(words, 0).find_first_of("AB") != std::string_view::npos;
  const bool has_speed = speed_only || (words.size() > 1 && !starts_window);
  if (has_speed) text.speed = LeadingNumber(Field(words, 0));
  const std::size_t first = has_speed ? 1 : 0;
  text.altitude = std::string(Field(words, first)).append(Field(words, first + 1));
  return text;
}

// A number below 1000 is hundreds of feet.
std::optional<double> ScaledAltitude(double number, bool marked_as_level) {
  // 120 becomes 12000 ft and 1000 stays 1000 ft. Unmarked, 520 would be 52000 ft and is refused,
  // but FL520 passes because the higher limit then applies.
  const bool is_level = number < kLowestEntryInFeet;
  const double feet = is_level ? number * 100 : number;
  const double highest = is_level && !marked_as_level ? kHighestUnmarkedLevelFt : kHighestAltitudeFt;
  if (feet <= 0 || feet > highest) return std::nullopt;
  return feet;
}

// Both letters must occur, each with something before it: "250A300B" is a window, "120A" is not.
// ApplyWindow relies on this when it splits at the first letter.
bool IsWindow(const std::string& altitude) {
  const auto follows_number = [&](char letter) {
    const std::size_t at = altitude.find(letter);
    return at != std::string::npos && at > 0;
  };
  return follows_number('A') && follows_number('B');
}

bool ApplyWindow(RouteLeg& leg, const ConstraintText& text) {
  const auto bound = [](const std::string& part, bool fl) {
    return ScaledAltitude(LeadingNumber(part), fl || part.starts_with('0'));
  };
  const std::size_t first_letter = text.altitude.find_first_of("AB");
  auto above = bound(text.altitude.substr(0, first_letter), text.first_fl);
  auto below = bound(text.altitude.substr(first_letter + 1), text.second_fl);
  // The bounds may be typed in either order: "300B250A" is first read as 30000 above and 25000
  // below, then swapped. Equal or crossed bounds are refused next.
  if (text.altitude[first_letter] == 'B') std::swap(above, below);
  if (!above || !below || *above >= *below) return false;

  // A zero here together with an altitude restriction is how HasAltitudeWindow recognises a
  // window.
  leg.alt_restr = 0;
  leg.alt_above = *above;
  leg.alt_below = *below;
  leg.restr_code = Restriction::Altitude;
  leg.restr_type = AltitudeRule::Window;
  leg.restr_mod = EditMark::Altitude;
  return true;
}

std::optional<double> SingleAltitude(const ConstraintText& text) {
  const double number = LeadingNumber(text.altitude);
  // A leading zero without FL means plain feet: "0800" is 800 ft, whereas "FL080" is 8000 ft.
  const bool low_feet = !text.first_fl && text.altitude.starts_with('0') && number > 0 && number < kLowestEntryInFeet;
  return low_feet ? number : ScaledAltitude(number, text.first_fl);
}

// The letter counts only after three to five digits.
AltitudeRule RuleOf(const std::string& altitude) {
  // Looks at the fourth to sixth characters: "120A" and "12000A" have their letter there, but
  // "80A" does not and counts as At.
  const std::string tail = Slice(altitude, 3, 3);
  if (Contains(tail, "A")) return AltitudeRule::AtOrAbove;
  return Contains(tail, "B") ? AltitudeRule::AtOrBelow : AltitudeRule::At;
}

// Raises the following legs that share this leg's altitude, up to the first that differs; the last
// leg of the route is not touched. The leg's own alt stays as it was because the loop compares
// against it.
void PlanStepClimb(int index, double feet) {
  RouteLegs& legs = route.modified_route_legs;
  legs[index].step_alt = feet;
  if (feet > perf.cruise_alt) {
    pending_entries.pending_step_to_alt = Truncate(feet);
    pending_entries.modified_step_size = 0;
  }
  for (int i = index + 1; i < LastIndex(legs) && legs[i].alt == legs[index].alt; ++i) legs[i].alt = feet;
}

bool ApplySpeedAndAltitude(int index, const ConstraintText& text, bool step) {
  const std::optional<double> feet = SingleAltitude(text);
  const bool has_speed = text.speed > 0;
  if (has_speed && (text.speed < kLowestSpeedKt || text.speed > kHighestSpeedKt)) return false;
  // Without a usable altitude the entry stands just if it has a speed and no altitude number, as
  // in "250/". "250/999" is refused whole, speed included.
  if (!feet && !(has_speed && LeadingNumber(text.altitude) == 0)) return false;

  RouteLeg& leg = route.modified_route_legs[index];
  if (feet) {
    if (step) PlanStepClimb(index, *feet);
    leg.alt_restr = *feet;
    leg.restr_code = Restriction::Altitude;
    leg.restr_type = RuleOf(text.altitude);
    leg.restr_mod = EditMark::Altitude;
  }
  if (has_speed) {
    leg.ias_restr = text.speed;
    // Passes the present altitude restriction back in, so adding a speed does not drop it.
    leg.SetRestricted(leg.HasAltitudeRestriction(), true);
    leg.restr_mod = leg.restr_mod == EditMark::Altitude ? EditMark::AltitudeAndSpeed : EditMark::SpeedOrDeleted;
  }
  return true;
}

}  // namespace

void ApplyLegConstraintEntry(int leg, Cdu& cdu) {
  if (!HasIndex(route.modified_route_legs, leg)) return;
  // The S must be read before TakeEntry takes the text away. It stays in the altitude text, where
  // "380S" still reads as 380.
  const bool step = cdu.scratchpad.ends_with('S');
  const ConstraintText text = SplitEntry(cdu.TakeEntry());
  const bool accepted = IsWindow(text.altitude) ? ApplyWindow(route.modified_route_legs[leg], text)
                                                : ApplySpeedAndAltitude(leg, text, step);
  if (!accepted) return RejectEntry(cdu, Message::EntryNotAllowed);
  MarkRouteEdited();
}

// Clears the window bounds and the step altitude as well as the restrictions, so no part of an old
// constraint outlives its code.
void DeleteLegConstraints(int leg) {
  if (!HasIndex(route.modified_route_legs, leg)) return;
  RouteLeg& cleared = route.modified_route_legs[leg];
  cleared.alt = cleared.alt_restr = cleared.ias_restr = cleared.mach_restr = kUnset;
  cleared.alt_above = cleared.alt_below = cleared.step_alt = 0;
  cleared.restr_code = Restriction::None;
  cleared.restr_type = AltitudeRule::At;
  if (HasActiveRoute()) MarkRouteEdited();
}

// Mach takes precedence over airspeed. A leg at 250 kt gives "250/12000" when unrestricted,
// "250/12000A" for at or above, and "250/25000A30000B" for a window.
std::string LegConstraintEntryText(const RouteLeg& leg) {
  if (leg.alt <= 0 || (leg.ias_restr <= 0 && leg.mach_restr <= 0)) return "";
  const std::string speed =
      leg.mach_restr > 0 ? Format(".%03d", Truncate(leg.mach_restr * 1000)) : Format("%.0f", leg.ias_restr);
  if (!leg.HasAltitudeRestriction()) return speed + Format("/%-3.0f", leg.alt);
  if (HasAltitudeWindow(leg)) return speed + Format("/%-3.0fA%-3.0fB", leg.alt_above, leg.alt_below);
  return speed + Format("/%-3.0f%s", leg.alt_restr, AltitudeRuleSuffix(leg.restr_type));
}

const char* AltitudeRuleSuffix(AltitudeRule rule) {
  if (rule == AltitudeRule::AtOrAbove) return "A";
  return rule == AltitudeRule::AtOrBelow ? "B" : "";
}

}  // namespace k40::deck
