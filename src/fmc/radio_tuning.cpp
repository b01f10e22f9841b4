/*
 * Chooses frequencies for the navigation receivers. VOR receivers on automatic take theirs from a
 * slot in the nearest-station table, while the destination's localizer is sent to the simulator by
 * key events, with ils_autotune_done keeping that to one attempt.
 */
#include "fmc/radio_tuning.h"

#include "cdu/navigation_state.h"
#include "common/conversions.h"
#include "controls/state/radios.h"
#include "fmc/guidance_state.h"
#include "interface/own_aircraft.h"
#include "navdata/nearest.h"
#include "platform/key_events.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kIlsTuningRangeNm = 40;

bool UsesLocalizer(const ListRow& approach) {
  return approach.text.starts_with("ILS") || approach.text.starts_with("LOC");
}

void TuneLocalizer(const RunwayRecord& runway) {
  const int frequency = FrequencyFromText(runway.loc_frequency);
  // Without a usable frequency the present tuning stays untouched.
  if (frequency == 0) return;
  ils_tuning.ilsfreq = frequency;
  ils_tuning.ils_course = Truncate(runway.course);
  ils_tuning.ils_tune_pending = true;
  ils_tuning.ils_tune_retries = 0;
  receivers.ils_ident.clear();
  // The event takes the decimal digits as hexadecimal ones, so 1030 goes out as 0x1030.
  SendKeyEvent(KeyEvent::TuneNav1, static_cast<int>(RebaseDigits(frequency, 10, 16)));
  SendNavRadioEvent(Side::Left, ils_tuning.ils_course);
}

}  // namespace

void AutoTuneVorFrequencies() {
  const PerSide<int> slots = {nearest.autotune_vor1_slot, nearest.autotune_vor2_slot};
  for (const Side side : kSides) {
    if (vor_tuning[side].tune_mode != VorTuneMode::Auto || !HasIndex(nearest.nearest_vor_table, slots[side])) continue;
    const int frequency = FrequencyFromText(nearest.nearest_vor_table[slots[side]].freq);
    if (frequency != 0) vor_tuning[side].freq = frequency;
  }
}

void SendNavRadioEvent(Side receiver, int course) {
  SendKeyEvent(receiver == Side::Left ? KeyEvent::PutCourse1 : KeyEvent::PutCourse2, course);
}

void AutoTuneDestinationIls() {
  // The top of descent opens the way even when it lies farther out than 40 NM.
  if (ils_tuning.ils_autotune_done || (progress.dist_to_dest >= kIlsTuningRangeNm && !vnav.tod)) return;
  const ListRow* approach = SelectedApproach();
  // Returns before the flag is set, so an approach selected later is still tuned.
  if (!approach) return;
  const RunwayRecord* runway = DestinationRunway();
  if (runway && UsesLocalizer(*approach)) TuneLocalizer(*runway);
  // Set even when nothing was tuned, so an approach without a localizer is not looked at again.
  ils_tuning.ils_autotune_done = true;
}

}  // namespace k40::deck
