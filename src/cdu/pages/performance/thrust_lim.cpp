/*
 * Selects the thrust rating and its derates, and holds the rating names and the temperature entry
 * that TAKEOFF REF also uses. Each row of kRatingRows drives both the key actions and the drawing,
 * so label, effect and selection mark come from the same entry. The left column offers takeoff
 * ratings below the acceleration height and in-flight ratings from there on. Selections are kept
 * in thrust_lim together with flags that report the change.
 */
#include "cdu/pages/performance/thrust_lim.h"

#include "cdu/page.h"
#include "controls/state/engines.h"
#include "core/state.h"
#include "fmc/performance/takeoff_speeds.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kHighestAssumedCelsius = 99;

// One row serves a takeoff derate on the left (once airborne another rating) and the same climb derate on the right.
struct RatingRow {
  // Counts the CDU lines, from which both keys and the height on the screen are derived.
  int row;
  int derate;
  const char* takeoff_label;
  const char* takeoff_prompt;
  ThrustRating flight_rating;
  const char* flight_prompt;
  const char* climb_prompt;
};
constexpr RatingRow kRatingRows[] = {
    {2, 0, "", "<TO", ThrustRating::Ga, "<GA", "CLB>"},
    {3, 1, "TO 1", "<-10%", ThrustRating::Con, "<CON", "CLB 1>"},
    {4, 2, "TO 2", "<-20%", ThrustRating::Crz, "<CRZ", "CLB 2>"},
};

// The comparison is strict: with AccelHt at 1000, a radio altitude of 999 ft offers the takeoff
// ratings and 1000 ft the in-flight ones.
bool BelowAccelerationHeight() { return flight.radio_altitude < config.AccelHt; }

void SetThrustRating(ThrustRating rating) {
  thrust_lim.thrust_rating = rating;
  thrust_lim.thrust_rating_changed = true;
}

void SelectLeftRating(const RatingRow& row) {
  const bool for_takeoff = BelowAccelerationHeight();
  // The GA row has derate 0, so choosing GA also removes a takeoff derate. CON and CRZ leave it
  // alone, although their rows carry 1 and 2 for the takeoff and climb columns.
  if (for_takeoff || row.flight_rating == ThrustRating::Ga) thrust_lim.takeoff_derate = row.derate;
  SetThrustRating(for_takeoff ? ThrustRating::To : row.flight_rating);
}

// The rating becomes CLB at once, even below the acceleration height, where DrawRatingRow marks
// the choice as armed and not as selected.
void SelectClimbRating(const RatingRow& row) {
  SetThrustRating(ThrustRating::Clb);
  thrust_lim.climb_derate = row.derate;
  thrust_lim.climb_derate_changed = true;
}

void GoToTakeoffRef(Cdu& cdu) {
  cdu.fms_page = CduPageId::TakeoffRef;
  // The speeds are calculated on the way to the page that shows them, but only once a flap setting
  // exists.
  if (takeoff_ref.to_flaps > 0) ComputeTakeoffSpeeds();
}

void DrawTemperatures(CduScreen& screen) {
  screen.Label(L1, "SEL/OAT");
  screen.EntryBox({34, 46, 32, 12});
  screen.Data(L1, takeoff_ref.sel_temp != kNoSelTemp ? Format("%d", takeoff_ref.sel_temp) : "---");
  screen.Large({52, 48}, kCduCelsius);
  screen.Large({68, 48}, Format("/%d%s", Round(flight.static_air_temp), kCduCelsius));
}

void DrawThrustReference(CduScreen& screen) {
  const std::string rating = ThrustRatingName(thrust_lim.thrust_rating);
  if (!rating.empty()) screen.Label(R1, rating + (HasMorlandEngines() ? " TPR" : " N1"));
  screen.Data(R1, Format("%.1f%%", thrust_marks.fadec_green_line));
}

void DrawRatingRow(CduScreen& screen, const RatingRow& row) {
  const bool for_takeoff = BelowAccelerationHeight();
  const ThrustRating rating = thrust_lim.thrust_rating;
  const int y = CduDataY(row.row);
  if (for_takeoff) screen.Label(LeftKey(row.row), row.takeoff_label);
  screen.Data(LeftKey(row.row), for_takeoff ? row.takeoff_prompt : row.flight_prompt);
  // Below the acceleration height the mark follows the derate alone, so it stays on the takeoff
  // row after a climb rating has been chosen. Above it the mark follows the rating.
  const bool selected = for_takeoff ? thrust_lim.takeoff_derate == row.derate : rating == row.flight_rating;
  if (selected) screen.Large({90, y}, "<SEL>");

  screen.Data(RightKey(row.row), row.climb_prompt);
  const bool climb_applies = rating == ThrustRating::To || rating == ThrustRating::Clb;
  if (climb_applies && thrust_lim.climb_derate == row.derate) screen.Large({165, y}, for_takeoff ? "<ARM>" : "<SEL>");
}

}  // namespace

const char* ThrustRatingName(ThrustRating rating) {
  // The position of each name must match the number of its ThrustRating value; reordering either
  // one alone would mislabel ratings. The index check covers numbers outside the list.
  constexpr const char* kNames[] = {"TO", "GA", "CON", "CLB", "CRZ"};
  const int index = static_cast<int>(rating);
  return HasIndex(kNames, index) ? kNames[index] : "";
}

void EnterAssumedTemperature(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    takeoff_ref.sel_temp = kNoSelTemp;
  } else if (!cdu.scratchpad.empty()) {
    // If TakeInt yields no value, value_or writes the present temperature back, so a refused entry
    // does not clear it.
    takeoff_ref.sel_temp =
        TakeInt(cdu, 0, kHighestAssumedCelsius, Message::FlexTempHelp).value_or(takeoff_ref.sel_temp);
  }
}

void DrawThrustLimPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.OnKey(L1, EnterAssumedTemperature);
  for (const RatingRow& row : kRatingRows) {
    // The actions capture the row by reference, which holds because kRatingRows lives as long as
    // the program.
    screen.OnKey(LeftKey(row.row), [&row](Cdu&) { SelectLeftRating(row); });
    screen.OnKey(RightKey(row.row), [&row](Cdu&) { SelectClimbRating(row); });
  }

  screen.Large({112, 30}, "THRUST LIM");
  if (BelowAccelerationHeight()) DrawTemperatures(screen);
  DrawThrustReference(screen);
  for (const RatingRow& row : kRatingRows) DrawRatingRow(screen, row);
  screen.PreflightFooter("PRE - FLT");
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
  screen.Prompt(R6, "TAKEOFF>", GoToTakeoffRef);
}

}  // namespace k40::deck
