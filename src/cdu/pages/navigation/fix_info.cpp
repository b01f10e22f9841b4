// FIX INFO: four reference fixes with radials and distance circles, which the navigation display draws.

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "route/editing/candidates.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// The limit covers the whole entry, including the slash.
constexpr int kLongestLineEntry = 12;
constexpr int kRadialDigits = 3;
constexpr double kCircleLimitNm = 1250;

// Pages count from 1 and the array from 0. The reference is to the stored entry, so callers change
// the fix in place, and at() throws for a page outside the array.
FixInfoEntry& ShownFix(const Cdu& cdu) { return fix_info_entries.at(cdu.fix_page - 1); }

void EraseFix(Cdu& cdu) { ClearFixInfoEntries(cdu.fix_page); }

void EnterFix(Cdu& cdu) {
  if (TakeDelete(cdu)) return EraseFix(cdu);
  if (cdu.scratchpad.empty()) return;
  // Several matches are not offered for selection here: candidate 1 is taken.
  if (ParseWaypointEntry(cdu.scratchpad) != WaypointParse::Found) {
    return RejectEntry(cdu, Message::RouteNotFound, "NOT IN DATABASE");
  }
  const NavFix& fix = WaypointCandidate(1);
  // The whole entry is replaced, so radials and circles of the previous fix do not carry over to
  // the new one.
  ShownFix(cdu) = {.ident = fix.ident, .pos = fix.pos, .kind = fix.kind};
  cdu.ClearEntry();
}

// "090/20", or "/20", which keeps the line's radial.
std::optional<FixInfoLine> LineFromEntry(const std::string& entry, FixInfoLine line) {
  if (Count(entry) > kLongestLineEntry) return std::nullopt;
  const std::string spaced = ReplaceAll(entry, "/", " ");
  const auto words = SplitWords(spaced);
  const bool has_radial = !entry.starts_with('/');

  // "090/20" splits into two words with the distance second, while "/20" leaves the distance as
  // the first word. It must lie above 0 and below 1250.
  line.distance = LeadingNumber(Field(words, has_radial ? 1 : 0));
  if (line.distance <= 0 || line.distance >= kCircleLimitNm) return std::nullopt;
  if (!has_radial) return line;

  const std::string_view digits = Field(words, 0);
  const int radial = LeadingInt(digits);
  // The radial needs exactly three digits, so "90/20" is refused. "000" is stored as 360 because
  // DrawLine takes a radial of 0 to mean none.
  if (Count(digits) != kRadialDigits || !AllDigits(digits) || radial > 360) return std::nullopt;
  line.radial = radial == 0 ? 360 : radial;
  return line;
}

void EnterLine(Cdu& cdu, FixInfoLine& line) {
  // Deleting clears the radial and the distance together.
  if (TakeDelete(cdu)) {
    line = {};
    return;
  }
  if (cdu.scratchpad.empty()) return;
  const auto entered = LineFromEntry(cdu.scratchpad, line);
  if (!entered) return RejectEntry(cdu, Message::FixRadialHelp);
  line = *entered;
  cdu.ClearEntry();
}

void DrawLine(CduScreen& screen, int row, const FixInfoLine& line) {
  const int y = CduDataY(row);
  std::string text = line.radial != 0 ? Format("%03.0f /", line.radial) : "--- /";
  // Dashes stand in for a missing distance. An existing one is drawn separately at a fixed
  // position, so its digits do not depend on the text before it.
  if (line.distance == 0) text += line.radial != 0 ? " ----" : " ---";
  screen.EntryBox({34, y - 2, 75, 12});
  screen.Large({35, y}, text);
  if (line.distance != 0) screen.Large({65, y}, Format("%6.1f", line.distance));
}

void DrawFix(CduScreen& screen, FixInfoEntry& fix) {
  const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, fix.pos);
  // Rounding comes before the test for 0, so a bearing of 0.3 becomes 0 and then shows as 360.
  const int bearing = Round(ToMagnetic(way.course));
  screen.Large({35, 48}, fix.ident);
  screen.Large({140, 48}, Format("%03d/%.1f", bearing == 0 ? 360 : bearing, way.distance));

  int row = 2;
  for (FixInfoLine& line : fix.lines) {
    // The line refers into the stored fix, so EnterLine updates the shared entry directly.
    screen.OnKey(LeftKey(row), [&](Cdu& cdu) { EnterLine(cdu, line); });
    DrawLine(screen, row++, line);
  }
  screen.Prompt(L6, "<ERASE FIX", EraseFix);
}

}  // namespace

void DrawFixInfoPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  screen.MoveFocus();
  if (cdu.next_page_key) cdu.prev_page_key = false;
  // The page is stepped before L1 is bound, so an entry goes to the fix of the page now shown.
  screen.StepPage(cdu.fix_page, Count(fix_info_entries));
  screen.OnKey(L1, EnterFix);

  screen.Large({100, 25}, "   FIX INFO");
  screen.Small({220, 25}, Format("%d / %d", cdu.fix_page, Count(fix_info_entries)));
  screen.Label(L1, "FIX");
  screen.EntryBox({34, 46, 35, 12});
  screen.Small({140, 35}, "BRG/DIS FR");
  screen.Label(L2, "BRG/DIS");
  screen.Small({123, 63}, "ETA");
  screen.Small({165, 63}, "DTG");
  screen.Small({210, 63}, "ALT");
  // Without a fix the function ends here, so the keys for radials and for erasing are not set up.
  if (ShownFix(cdu).ident.empty()) return screen.Cells({37, 49}, 5);
  DrawFix(screen, ShownFix(cdu));
}

}  // namespace k40::deck
