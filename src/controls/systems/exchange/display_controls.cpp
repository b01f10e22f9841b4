#include <algorithm>
#include <array>

#include "common/readings.h"
#include "controls/actions/efis.h"
#include "controls/actions/side_panels.h"
#include "controls/state.h"
#include "controls/state/flight_management_variables.h"
#include "controls/state/glareshield_variables.h"
#include "controls/systems/exchange/exchange.h"
#include "displays/units/checklists/state.h"
#include "displays/units/state.h"
#include "interface/aircraft.h"

namespace k40::deck {
namespace {

constexpr NamedVariable kChecklistItemToSet = "zx_set_checklist_item";

constexpr DuContentCode kNdEicas = 45;
constexpr DuContentCode kPfdEicas = 83;
constexpr DuContentCode kPfdNd = 85;
constexpr DuContentCode kEicasPfd = 88;
constexpr int kLastNdMenuItem = 14;

// What the captain's inboard unit shows once the checklist has been called up into its left half.
struct ChecklistLayout {
  DuContentCode becomes;
  std::array<DuContentCode, 7> from;
};

constexpr ChecklistLayout kChecklistLayouts[] = {
    {11, {34, 42, 50, 58}},         {13, {5, 36, 44, 52, 60}},     {14, {6, 19, 22, 37, 45, 53, 61}},
    {15, {7, 23, 38, 46, 54, 62}},  {16, {8, 24, 39, 47, 55, 63}}, {17, {9, 25, 40, 48, 56, 64}},
    {18, {10, 26, 41, 49, 57, 65}},
};

bool IsMfdFormat(DuFormat format) { return format <= DuFormat::Sys; }

void ShowInboard(DuLayout layout) {
  display_units.du_capt_inb_mode = ContentOfLayout(layout).value_or(display_units.du_capt_inb_mode);
}

void RevertToOutboard() {
  const DuLayout inboard = LayoutOfContent(display_units.du_capt_inb_mode);
  const bool shows_eicas = IsMfdFormat(inboard.left) && inboard.right == DuFormat::Eicas;
  display_units.du_capt_outb_mode = shows_eicas ? kPfdEicas : kPfdNd;
  display_units.du_capt_inb_mode = kEfbChartContent;
  efis[Side::Capt].dsp_mode_button = MfdHalf::Right;
}

void RevertToInboard() {
  const DuLayout inboard = LayoutOfContent(display_units.du_capt_inb_mode);
  const bool gives_way = IsMfdFormat(inboard.left) && inboard.left != DuFormat::Eicas && IsMfdFormat(inboard.right);
  if (gives_way) ShowInboard({DuFormat::Pfd, inboard.right});
  display_units.du_capt_outb_mode = kEfbChartContent;
}

void EndReversion(PfdMfdSwitch from) {
  const DuLayout reverted = LayoutOfContent(from == PfdMfdSwitch::Outboard ? display_units.du_capt_outb_mode
                                                                           : display_units.du_capt_inb_mode);
  if (reverted.left == DuFormat::Pfd && IsMfdFormat(reverted.right)) ShowInboard({DuFormat::Nd, reverted.right});
  display_units.du_capt_outb_mode = kAuxPfdContent;
}

void OpenChecklist() {
  checklists.next_normal_checklist = ChecklistPage::Preflight;
  DuContentCode& content = display_units.du_capt_inb_mode;
  for (const ChecklistLayout& layout : kChecklistLayouts) {
    if (content != 0 && std::ranges::count(layout.from, content) > 0) content = layout.becomes;
  }
}

}  // namespace

// On the battery alone the inboard units carry the PFDs.
void ShowPoweredUpContents() {
  if (electrical.power_level <= kBatteryPower) return;
  const bool reverted = glareshield.pfd_mfd_l_switch_pos == PfdMfdSwitch::Inboard;
  if (display_units.du_capt_inb_mode == kPfdEicas && !reverted) display_units.du_capt_inb_mode = kNdEicas;
  if (display_units.du_fo_inb_mode == kEicasPfd) display_units.du_fo_inb_mode = kNdEicas;
}

// Turned from end to end between two passes, the switch has still been through NORM.
void FollowPfdMfdSwitch() {
  PfdMfdSwitch& applied = glareshield.pfd_mfd_l_switch_pos;
  const auto position = static_cast<PfdMfdSwitch>(std::clamp(ReadNamedInt(kMainPfdMfdLeftSwitch), -1, 1));
  if (position == applied) return;
  if (applied != PfdMfdSwitch::Normal) EndReversion(applied);
  if (position == PfdMfdSwitch::Outboard) RevertToOutboard();
  if (position == PfdMfdSwitch::Inboard) RevertToInboard();
  applied = position;
}

void CopyCaptRangeKnob() {
  const int position = ReadNamedInt(kRangeKnobs.left);
  if (HasIndex(kNdRangesNm, position)) efis[Side::Capt].rng_knob = position;
}

void FollowNdMapKnob() {
  const double position = ReadNamed(kNdMapKnobs.left);
  if (position == efis[Side::Capt].ndmap_knob) return;
  efis[Side::Capt].ndmap_knob = std::clamp(Truncate(position), 0, kLastNdMenuItem);
  PlaceCaptCursorOnNdItem();
}

void PollStandbyBrightnessKeys() {
  if (ReadNamed(kMainStandbyPfdPlusButton) != 0) OnStbyBrightnessIncrease();
  if (ReadNamed(kMainStandbyPfdMinusButton) != 0) OnStbyBrightnessDecrease();
}

void PassOnCockpitCduKeys() {
  static constexpr PerSide<NamedVariable> kPresses{kCaptainCduKeypress, kFirstOfficerCduKeypress};
  for (const Side side : kSides) {
    const auto key = static_cast<CduKeyCode>(ReadNamedInt(kPresses[side]));
    if (key <= CduKeyCode::None) continue;
    if (IsLineKey(key) || IsKeyBarKey(key)) ClickCduKeyFromCockpit(side, key);
    WriteNamed(kPresses[side], 0);
  }
}

void ObeyChecklistCommands() {
  if (ReadNamed(kOpenChecklist) != 0) {
    OpenChecklist();
    WriteNamed(kOpenChecklist, 0);
  }
  if (const double item = ReadNamed(kChecklistItemToSet); item != 0) {
    ClickChecklistItem(Truncate(item));
    WriteNamed(kChecklistItemToSet, 0);
  }
}

}  // namespace k40::deck
