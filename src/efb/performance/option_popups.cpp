/*
 * Draws the popup that is open over a performance page and writes a touched choice into that
 * page's input. efb_open_popup is the one shared switch: ToggleEfbPopup sets it, drawing and touch
 * both go by it, and a choice resets it to None. Fixed lists come from kPopups, while the runway
 * list is built from the airport's runways and takes a path of its own. Drawing leaves the popup
 * state as it is.
 */
#include "efb/performance/option_popups.h"

#include <span>

#include "core/state.h"
#include "efb/flight.h"
#include "navdata/airports.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using enum EfbPopup;

constexpr std::string_view kExit = "EXIT";
constexpr int kLeftColumn = 165;
constexpr int kRightColumn = 240;

// The frame follows the pointer over a button's face; the choice is made over a band of its own, which can reach
// past the face or stop short of it.
struct Choice {
  // Serves both as the button's label and as the value stored in the input, so a new wording also
  // changes what the readers of that input compare with, such as the test for OPTIMUM when takeoff
  // flaps are sent to the CDU.
  std::string_view text;
  int top;
  int outline_top;
  int outline_bottom;
  int band_top;
  int band_bottom;
};

// clang-format off
constexpr Choice kTakeoffConditions[] = {{"DRY", 115, 115, 140, 115, 139}, {"WET", 141, 142, 166, 141, 165}};
constexpr Choice kLandingConditions[] = {{"DRY", 86, 86, 110, 86, 110}, {"WET", 112, 113, 136, 113, 136}};
constexpr Choice kThrustRatings[] = {
    {"OPTIMUM", 24, 24, 48, 23, 47}, {"TO", 51, 52, 74, 49, 75}, {"10", 78, 78, 102, 77, 102},
    {"20", 105, 105, 129, 104, 129}, {"WINDSHEAR", 132, 132, 156, 131, 156}, {kExit, 159, 159, 183, 156, 184}};
constexpr Choice kTakeoffFlaps[] = {
    {"OPTIMUM", 55, 55, 79, 55, 77}, {"5", 82, 83, 107, 83, 107}, {"15", 109, 109, 133, 110, 131},
    {"20", 136, 137, 161, 138, 158}, {kExit, 163, 164, 188, 165, 186}};
constexpr Choice kStretchedTakeoffFlaps[] = {
    {"OPTIMUM", 55, 55, 79, 55, 77}, {"5", 82, 83, 107, 83, 107}, {"10", 109, 109, 133, 110, 131},
    {"15", 136, 137, 161, 138, 158}, {"17", 163, 163, 189, 165, 186}, {"18", 190, 191, 216, 191, 216},
    {"20", 217, 218, 243, 218, 243}, {kExit, 244, 245, 270, 245, 270}};
constexpr Choice kCategories[] = {
    {"MANUAL", 24, 24, 48, 23, 47}, {"CAT I", 51, 52, 74, 49, 75}, {"CAT II", 78, 78, 102, 77, 102},
    {"CAT III", 105, 105, 129, 104, 129}, {kExit, 132, 132, 156, 131, 156}};
constexpr Choice kLandingFlaps[] = {
    {"20", 55, 55, 79, 55, 77}, {"25", 82, 83, 107, 83, 107}, {"30", 109, 109, 133, 109, 133},
    {kExit, 136, 136, 160, 136, 160}};
constexpr Choice kAntiIce[] = {
    {"AI OFF", 86, 86, 111, 81, 111}, {"ENG ONLY", 113, 113, 137, 113, 137}, {"ENG + WING", 140, 140, 165, 140, 165},
    {kExit, 167, 168, 192, 168, 192}};
constexpr Choice kReversers[] = {
    {"NO CREDIT", 116, 116, 141, 116, 141}, {"ALL OFF", 143, 143, 166, 143, 166},
    {"ONE INOP", 170, 170, 195, 170, 195}, {kExit, 197, 199, 223, 199, 223}};
constexpr Choice kSpoilers[] = {
    {"AUTO", 146, 145, 170, 145, 170}, {"MANUAL", 173, 174, 198, 174, 198}, {kExit, 200, 201, 225, 201, 225}};
constexpr Choice kBrakes[] = {
    {"ALL", 176, 178, 201, 178, 201}, {"MAX MANUAL", 203, 203, 227, 203, 227},
    {"AUTO BRK 1", 230, 231, 255, 231, 255}, {"AUTO BRK 2", 257, 258, 282, 258, 282},
    {"AUTO BRK 3", 284, 286, 310, 286, 310}, {"AUTO BRK 4", 311, 312, 336, 312, 336},
    {"MAX AUTO", 338, 340, 363, 340, 363}, {kExit, 365, 366, 390, 366, 390}};
// clang-format on

struct Popup {
  EfbPopup code;
  EfbPage page;
  Rect panel;
  std::span<const Choice> choices;
  // Bound to a string in the shared page state, so a choice shows up there at once while the table
  // itself stays constant.
  std::string& input;
  // Rows that leave this out are fitted on every aircraft.
  bool (*is_fitted)() = [] { return true; };
};
// The first row that fits wins. TakeoffFlaps stands here twice: the stretched row must stay ahead,
// because the row after it has no condition and would otherwise be taken on every aircraft.
constexpr Popup kPopups[] = {
    {TakeoffCondition, EfbPage::Takeoff, {kLeftColumn, 115, 80, 55}, kTakeoffConditions, efb_takeoff.efb_to_condition},
    {ThrustRating, EfbPage::Takeoff, {kRightColumn, 24, 80, 162}, kThrustRatings, efb_takeoff.efb_to_thrust_rating},
    // clang-format off
    {TakeoffFlaps, EfbPage::Takeoff, {kRightColumn, 55, 80, 216}, kStretchedTakeoffFlaps, efb_takeoff.efb_to_flaps,
     IsStretchedVariant},
    // clang-format on
    {TakeoffFlaps, EfbPage::Takeoff, {kRightColumn, 55, 80, 137}, kTakeoffFlaps, efb_takeoff.efb_to_flaps},
    {LandingCondition, EfbPage::Landing, {kLeftColumn, 86, 80, 55}, kLandingConditions, efb_landing.efb_ldg_condition},
    {ApproachCategory, EfbPage::Landing, {kRightColumn, 24, 80, 162}, kCategories, efb_landing.efb_ldg_approach_cat},
    {LandingFlaps, EfbPage::Landing, {kRightColumn, 55, 80, 82}, kLandingFlaps, efb_landing.efb_ldg_flaps},
    {AntiIce, EfbPage::Landing, {kRightColumn, 86, 80, 110}, kAntiIce, efb_landing.efb_ldg_anti_ice},
    {Reversers, EfbPage::Landing, {kRightColumn, 116, 80, 110}, kReversers, efb_landing.efb_ldg_reversers},
    {Spoilers, EfbPage::Landing, {kRightColumn, 146, 80, 84}, kSpoilers, efb_landing.efb_ldg_spoilers},
    {Brakes, EfbPage::Landing, {kRightColumn, 176, 80, 218}, kBrakes, efb_landing.efb_ldg_brakes},
};

// Null while no popup is open, since no row has the code None, and also for a popup of another
// page or for Runway.
const Popup* OpenPopup(EfbPage page) {
  for (const Popup& popup : kPopups) {
    if (popup.code == efb.efb_open_popup && popup.page == page && popup.is_fitted()) return &popup;
  }
  return nullptr;
}

bool IsLeft(const Popup& popup) { return popup.panel.x == kLeftColumn; }

// The column comes from the panel, the height from the choice: 5 in the right-hand flap list
// answers from 250 to 325 across and 83 to 107 down.
TouchBand BandOf(const Popup& popup, const Choice& choice) {
  return {IsLeft(popup) ? 174 : 250, IsLeft(popup) ? 250 : 325, choice.band_top, choice.band_bottom};
}

TouchBand OutlineBandOf(const Popup& popup, const Choice& choice) {
  return {IsLeft(popup) ? 170 : 246, IsLeft(popup) ? 245 : 321, choice.outline_top, choice.outline_bottom};
}

// The face is 75 wide in a panel of 80, so a corner at 165 puts it at 168 to 243.
void DrawChoice(const EfbFrame& frame, Point corner, std::string_view text, TouchBand outline_band) {
  const Rect box{corner.x + 3, corner.y, 75, 25};
  frame.Button(box, text, corner + Point{5, 8});
  frame.TouchOutline(box, outline_band);
}

// The runway condition is the last choice before the typed values.
void Choose(const Popup& popup, const Choice& choice) {
  efb.efb_open_popup = None;
  // EXIT closes the popup and leaves the earlier value in place.
  if (choice.text != kExit) popup.input = choice.text;
  // The condition lists have no EXIT, so this step follows a real choice. Only landing also moves
  // the entry to Wind; takeoff keeps the field that was set before.
  if (popup.code == TakeoffCondition || popup.code == LandingCondition) efb.efb_keyboard_shown = true;
  if (popup.code == LandingCondition) efb.efb_entry_field = EfbField::Wind;
}

const std::vector<RunwayRecord>& RunwaysOf(EfbPage page) {
  // A page other than Takeoff gets the landing list.
  return page == EfbPage::Takeoff ? airports.perf_takeoff_runways : airports.perf_landing_runways;
}

// Rows are 27 apart and the faces 25 high, which leaves a gap of 2. Row 2 starts at 55 + 54 = 109,
// takes touches from 109 to 132 and shows its outline from 109 to 133.
constexpr int RunwayTop(int row) { return 55 + 27 * row; }
constexpr TouchBand RunwayBand(int row) { return {176, 250, RunwayTop(row), RunwayTop(row) + 23}; }
constexpr TouchBand RunwayOutlineBand(int row) { return {170, 245, RunwayTop(row), RunwayTop(row) + 24}; }

void DrawEfbRunwayListPopup(const EfbFrame& frame, const std::vector<RunwayRecord>& runways) {
  // The panel grows with the list: three runways make it 81 high, none makes it 0.
  frame.canvas.FillRectangle({kLeftColumn, 55, 80, 27 * Count(runways)}, kEfbBlack);
  for (int row = 0; row < Count(runways); ++row) {
    DrawChoice(frame, {kLeftColumn, RunwayTop(row)}, runways[row].designator, RunwayOutlineBand(row));
  }
}

void OnRunwayListTouch(const EfbClick& click, EfbPage page) {
  // The setter and the list are picked by the same test, so a designator from one page's list is
  // not handed to the other page's setter.
  const auto set_runway = page == EfbPage::Takeoff ? SetEfbTakeoffRunway : SetEfbLandingRunway;
  const std::vector<RunwayRecord>& runways = RunwaysOf(page);
  for (int row = 0; row < Count(runways); ++row) {
    if (!click.In(RunwayBand(row))) continue;
    set_runway(runways[row].designator);
    efb.efb_open_popup = None;
  }
}

}  // namespace

void ToggleEfbPopup(EfbPopup popup) {
  if (efb.efb_open_popup == None) {
    efb.efb_open_popup = popup;
  } else if (efb.efb_open_popup == popup) {
    efb.efb_open_popup = None;
  }
}

void DrawEfbOptionPopup(const EfbFrame& frame, EfbPage page) {
  // Runway has no row in kPopups, so it has to branch off before the lookup.
  if (efb.efb_open_popup == Runway) return DrawEfbRunwayListPopup(frame, RunwaysOf(page));
  const Popup* popup = OpenPopup(page);
  if (!popup) return;
  frame.canvas.FillRectangle(popup->panel, kEfbBlack);
  for (const Choice& choice : popup->choices) {
    DrawChoice(frame, {popup->panel.x, choice.top}, choice.text, OutlineBandOf(*popup, choice));
  }
}

void OnEfbOptionPopupTouch(const EfbClick& click, EfbPage page) {
  if (efb.efb_open_popup == Runway) return OnRunwayListTouch(click, page);
  const Popup* popup = OpenPopup(page);
  if (!popup) return;
  for (const Choice& choice : popup->choices) {
    // One touch makes at most one choice; beside the bands the popup stays open.
    if (click.In(BandOf(*popup, choice))) return Choose(*popup, choice);
  }
}

}  // namespace k40::deck
