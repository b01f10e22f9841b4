/*
 * Draws the form shared by the takeoff and landing pages and acts on its keys and touches. Each
 * page hands in a PerformanceForm, whose tables place the boxes and whose function pointers do the
 * page's own committing, copying and calculating. Drawing a frame first handles ENTER and the
 * bezel key, then paints from the state they leave; touches come in separately and change the same
 * global efb state. Typed text waits in efb_entry until a commit moves it to the field in
 * efb_entry_field, so a commit has to come before the selection changes.
 */
#include "efb/performance/form.h"

#include <algorithm>
#include <utility>

#include "cdu/route_pages_state.h"
#include "common/config.h"
#include "core/state.h"
#include "efb/performance/letter_pad.h"
#include "efb/performance/option_popups.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

using enum EfbKey;

constexpr double kTailwindLimitKt = 15;
constexpr Color kWarningRed{255, 0, 0};

// The two pages frame their buttons over slightly different areas, neither quite the one that a touch presses.
struct SideButton {
  EfbKey key;
  Point corner;
  Point label_at;
  TouchBand touch{};
  TouchBand takeoff_frame{};
  TouchBand landing_frame{};
};
// Bands are given as left, right, top, bottom. The keys with a touch band here are the ones this
// code tests touches against; the rest work by bezel key or not at all.
constexpr SideButton kSideButtons[] = {
    {L1, {5, 41}, {10, 45}},
    {L2, {5, 92}, {10, 96}, {}, {}, {5, 65, 92, 122}},
    {L3, {5, 145}, {10, 155}},
    {L4, {5, 198}, {10, 202}, {6, 66, 198, 229}, {5, 65, 198, 229}, {5, 65, 198, 228}},
    {L5, {5, 250}, {10, 254}},
    {L6, {5, 303}, {10, 307}, {6, 66, 306, 334}, {5, 65, 304, 334}, {5, 65, 303, 333}},
    {L7, {5, 357}, {10, 361}, {6, 66, 359, 389}, {5, 65, 360, 390}, {5, 65, 357, 387}},
    {L8, {5, 410}, {10, 414}, {6, 66, 411, 442}},
    {R1, {275, 41}, {305, 51}, {278, 338, 42, 71}, {278, 338, 42, 71}, {275, 335, 41, 71}},
    {R2, {275, 92}, {305, 96}},
    {R3, {275, 145}, {315, 153}},
    {R4, {275, 198}, {315, 208}},
    {R5, {275, 250}, {310, 254}},
};

// The key has to be in the table, since the result of the search is dereferenced unchecked.
const SideButton& ButtonOf(EfbKey key) { return *std::ranges::find(kSideButtons, key, &SideButton::key); }

const char* WeightUnitText() { return UsesKilograms() ? "KG" : "LB"; }

// The key beside ARPT INFO is the ORIGIN key of TERMINAL CHARTS.
void ToggleChartOriginEdit() {
  // The first press starts editing the origin and the second stores what was typed. If the
  // destination is being edited, its text is stored first, so that it does not end up as the
  // origin.
  if (efb.efb_origin_edit) {
    efb.efb_chart_origin = std::exchange(efb.efb_entry, "");
  } else if (std::exchange(efb.efb_destination_edit, false)) {
    efb.efb_chart_destination = std::exchange(efb.efb_entry, "");
  }
  efb.efb_origin_edit = !efb.efb_origin_edit;
}

void OpenOver(const PerformanceForm& form, EfbPage page) {
  efb.efb_return_page = form.page;
  efb.efb_page = page;
}

// Only the landing page takes a pending entry when the pad is toggled or the page is left.
void ActOnKey(EfbKey key, const PerformanceForm& form) {
  const bool is_landing = form.page == EfbPage::Landing;
  switch (key) {
    case L1: return ToggleChartOriginEdit();
    case L4:
      efb.efb_keyboard_shown = !efb.efb_keyboard_shown;
      if (is_landing) form.commit_entry();
      return;
    case L6:
      // The pad lies over this button while it is shown.
      if (efb.efb_keyboard_shown) return;
      efb.efb_page = is_landing ? EfbPage::Takeoff : EfbPage::Landing;
      // The commit goes through the form's own pointer, so the text still reaches the landing data
      // although the page has already changed.
      if (is_landing) form.commit_entry();
      return;
    // Copy, then commit: a value still on the pad is written last and wins over the copied one.
    case L7: form.copy_by_key(); return form.commit_entry();
    case L8:
      if (form.calculated) OpenOver(form, EfbPage::OutputPopup);
      return form.commit_entry();
    case R1:
      if (form.has_all_inputs()) form.calculate();
      return;
    default: return;
  }
}

void ActOnEnter(const PerformanceForm& form) {
  // Looked up before the commit, which can itself clear the selection, as it does for VREF ADD.
  // The next field is then set whether or not the text was accepted.
  const auto field = std::ranges::find(form.fields, efb.efb_entry_field, &EfbEntryBox::field);
  if (field == form.fields.end()) return;
  form.commit_entry();
  efb.efb_entry_field = field->next;
}

void SelectField(EfbField field, const PerformanceForm& form) {
  // The parser stores into the field still selected, so this precedes the change. Choosing the
  // field that is still selected after the commit deselects it.
  form.commit_entry();
  efb.efb_keyboard_shown = true;
  efb.efb_entry_field = efb.efb_entry_field == field ? EfbField::None : field;
}

void OpenOption(const EfbOptionBox& option, const PerformanceForm& form) {
  using enum EfbPopup;
  const bool is_flaps = option.popup == TakeoffFlaps || option.popup == LandingFlaps;
  if (is_flaps && efb.efb_open_popup == Runway) return;  // the list covers the box
  if (option.popup == None) {
    OpenOver(form, EfbPage::AirportSearch);
    efb.efb_keyboard_shown = true;
  } else {
    ToggleEfbPopup(option.popup);
    if (option.popup != TakeoffCondition && option.popup != LandingCondition) HurryAfterEfbTouch();
  }
  // Still under the old selection, so the text reaches its own field before the selection is
  // cleared.
  form.commit_entry();
  if (!option.keeps_field_selected) efb.efb_entry_field = EfbField::None;
}

// Called only while the pad is hidden, as these three buttons lie beneath it. L7 does not go
// through ActOnKey because a touch copies with copy_by_touch and the key with copy_by_key.
void OnCoveredButtonsTouch(const EfbClick& click, const PerformanceForm& form) {
  if (click.In(ButtonOf(L6).touch)) ActOnKey(L6, form);
  if (click.In(ButtonOf(L8).touch)) ActOnKey(L8, form);
  if (click.In(ButtonOf(L7).touch)) {
    form.copy_by_touch();
    form.commit_entry();
  }
}

void DrawGridAndHeadings(const EfbFrame& frame, const PerformanceForm& form) {
  frame.Text(form.title, {115, 0});
  frame.canvas.Rectangle({68, 20, 204, 425}, EfbCyan());
  frame.canvas.Line({170, 20}, {170, 240}, EfbCyan());
  for (const int y : {240, 262, 284}) frame.canvas.Line({68, y}, {272, y}, EfbCyan());

  const std::string header = rte_entries.fms_fltno + "-" + EngineDesignation();
  // Black is laid over the frame's top edge at y 20 so that the line does not cross the heading;
  // ten characters clear 55 pixels.
  frame.canvas.FillRectangle({73, 15, Truncate(5.5 * Count(header)), 10}, kEfbBlack);
  frame.Text(header, {73, 15});
  frame.Text(airframe.aircraft_model + " / " + EngineDesignation(), {118, 269});
}

// L2, L6, L7 and R5 are left to the page, which draws them in draw_own_items.
void DrawSharedButtons(const EfbFrame& frame, const PerformanceForm& form) {
  constexpr std::pair<EfbKey, const char*> kInactive[] = {{L1, "ARPT\nINFO"}, {L3, "NOTAMS"}, {L5, "WT AND\nBALANCE"},
                                                          {R2, "SHOW\nFULL"}, {R3, "MEL"},    {R4, "CDL"}};
  for (const auto& [key, label] : kInactive) DrawEfbSideButton(frame, form.page, key, label, false);
  DrawEfbSideButton(frame, form.page, L4, efb.efb_keyboard_shown ? "HIDE\nKYBD" : "SHOW\nKYBD", true);
  DrawEfbSideButton(frame, form.page, L8, "SEND\nOUTPUT", form.calculated);
  DrawEfbSideButton(frame, form.page, R1, "CALC", form.has_all_inputs());
}

constexpr Rect OptionRect(Point corner) { return {corner.x, corner.y, 65, 25}; }

TouchBand FrameBand(TouchBand frame, Rect box) {
  // A band with its right below its left counts as empty. The box {100, 145, 65, 15} then gives
  // left 100, right 165, top 145 and bottom 160.
  if (frame.right >= frame.left) return frame;
  return {Truncate(box.x), Truncate(box.Right()), Truncate(box.y), Truncate(box.Bottom())};
}

void DrawEfbDropDownMarker(Canvas& canvas, Point box_corner, bool filled) {
  const Point top = box_corner + Point{59, 8};
  const Point triangle[] = {top, top + Point{6, 6}, top + Point{0, 12}};
  filled ? canvas.FillPolygon(triangle, Color{0, 0, 1}) : canvas.Polygon(triangle, EfbCyan());
}

void DrawOptionBox(const EfbFrame& frame, const EfbOptionBox& option, const PerformanceForm& form) {
  const bool is_left = option.corner.x < 170;
  frame.Text(option.label, {is_left ? 70 : 242, option.corner.y + 10});
  // Without an airport the runway box is drawn inactive, even if a runway is set.
  if (option.popup == EfbPopup::Runway && form.airport.empty()) {
    const Point text_at = option.corner + Point{form.page == EfbPage::Landing ? 2 : 5, 8};
    return DrawInactiveOptionBox(frame, option.corner, option.placeholder, text_at);
  }
  frame.canvas.FillRectangle(OptionRect(option.corner), EfbGrey());
  if (option.popup != EfbPopup::None) DrawEfbDropDownMarker(frame.canvas, option.corner, true);
  if (option.value.empty()) {
    frame.Text(option.placeholder, {option.placeholder_x, option.value_at.y}, option.placeholder_size);
  } else {
    frame.Text(option.value, option.value_at, option.value_size, EfbGreen());
  }
  frame.TouchOutline(OptionRect(option.corner), FrameBand(option.frame, OptionRect(option.corner)));
}

// The weight and the box beside it share a line below the form, in a tighter style.
void DrawEntryBox(const EfbFrame& frame, const EfbEntryBox& entry) {
  const bool is_below_form = entry.box.y > 240;
  const bool is_weight = entry.field == EfbField::TakeoffWeight || entry.field == EfbField::LandingWeight;
  const bool is_edited = efb.efb_entry_field == entry.field;
  // While a field is selected, its box shows the raw text from the pad; the stored value comes
  // back when it is deselected.
  const std::string typed = is_weight ? efb.efb_entry + " " + WeightUnitText() : efb.efb_entry;
  frame.Text(entry.label, entry.label_at, is_below_form ? kEfbSmallText : 11);
  frame.canvas.Rectangle(entry.box, is_edited ? Pen{EfbGreen(), 3} : Pen{EfbWhite()});
  frame.Text(is_edited ? typed : entry.value(), is_below_form ? Point{entry.box.x, 247} : Point{105, entry.box.y + 4});
  frame.TouchOutline(entry.box, FrameBand(entry.frame, entry.box));
}

}  // namespace

void DrawPerformanceForm(const EfbFrame& frame, const PerformanceForm& form) {
  TakeEfbRedirect(EfbPage::MainMenu);
  // Taking the flag makes one press act once. Input goes before the drawing so that this frame
  // already shows its result; a key that leaves the page still has this form drawn to the end.
  if (std::exchange(efb.efb_enter_pressed, false)) ActOnEnter(form);
  ActOnKey(frame.key, form);

  DrawGridAndHeadings(frame, form);
  DrawSharedButtons(frame, form);
  for (const EfbOptionBox& option : form.options) DrawOptionBox(frame, option, form);
  for (const EfbEntryBox& entry : form.fields) DrawEntryBox(frame, entry);
  form.draw_own_items(frame);
  if (form.calculated) form.draw_results(frame);
  DrawEfbOptionPopup(frame, form.page);
  if (efb.efb_keyboard_shown) DrawEfbLetterPad(frame);
}

// An open popup does not shield what lies under it.
void OnPerformanceFormTouch(const EfbClick& click, const PerformanceForm& form) {
  // The pad's state is read before L4 can toggle it, so one touch cannot both hide the pad and
  // press a button beneath.
  efb.efb_keyboard_shown ? OnEfbKeyboardTouch(click) : OnCoveredButtonsTouch(click, form);
  if (click.In(ButtonOf(L4).touch)) ActOnKey(L4, form);
  if (click.In(ButtonOf(R1).touch)) RaiseEfbKey(click.side, R1);
  for (const EfbEntryBox& entry : form.fields) {
    if (click.In(entry.band)) SelectField(entry.field, form);
  }
  for (const EfbOptionBox& option : form.options) {
    if (click.In(option.band)) OpenOption(option, form);
  }
  OnEfbOptionPopupTouch(click, form.page);
}

Rect EfbButtonBox(EfbKey key) { return {ButtonOf(key).corner.x, ButtonOf(key).corner.y, 60, 30}; }

void DrawEfbSideButton(const EfbFrame& frame, EfbPage page, EfbKey key, const char* label, bool is_active) {
  const SideButton& button = ButtonOf(key);
  if (!is_active) return frame.InactiveButton(EfbButtonBox(key), label, button.label_at);
  frame.Button(EfbButtonBox(key), label, button.label_at);
  frame.TouchOutline(EfbButtonBox(key), page == EfbPage::Takeoff ? button.takeoff_frame : button.landing_frame);
}

void DrawInactiveOptionBox(const EfbFrame& frame, Point corner, const char* text, Point text_at) {
  frame.InactiveButton(OptionRect(corner), text, text_at);
  DrawEfbDropDownMarker(frame.canvas, corner, false);
}

void DrawRunwayWind(const EfbFrame& frame, RunwayWind wind, double crosswind_limit_kt) {
  const auto text = [&](std::string_view words, int x, bool is_beyond_limit = false) {
    frame.Text(words, {x, 165}, kEfbSmallText, is_beyond_limit ? EfbDimmed(kWarningRed) : EfbWhite());
  };
  text("(", 95);
  // The test uses the exact wind: a tailwind of 15.3 shows as -15 but is red, while one of exactly
  // 15 is not.
  text(Format("%d HW", Round(wind.headwind)), 97, wind.headwind < -kTailwindLimitKt);
  text("/", 124);
  text(Format("%d XW", Round(wind.crosswind)), 129, std::abs(wind.crosswind) > crosswind_limit_kt);
  text(") KT", 151);
}

void DrawFahrenheit(const EfbFrame& frame, double celsius) {
  frame.Text(Format("%d F", Round(celsius * 1.8 + 32)), {105, 195}, kEfbSmallText);
}

// Takes the weight as stored, in pounds, and converts it just for the text.
std::string EfbWeightText(double pounds) {
  return Format("%.0f %s", UsesKilograms() ? pounds * kKilogramsPerPound : pounds, WeightUnitText());
}

// The direction is padded to three digits: 5 and 8 give 005/8 KT.
std::string EfbWindText(double direction, double speed) { return Format("%03.0f/%.0f KT", direction, speed); }

}  // namespace k40::deck
