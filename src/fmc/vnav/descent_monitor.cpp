/*
 * Turns height, vertical speed and ground speed into a required descent rate and a watch for
 * excess speed. CheckDragRequired measures how far ahead the next level-off lies, then
 * WatchDescentSpeed posts or withdraws the message from that distance. The distance stays in
 * vnav.descent_distance_needed, which the speed restriction and speed target code also write, so
 * its value depends on the order of calls within a pass.
 */
#include "fmc/vnav/descent_monitor.h"

#include <cstdlib>

#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "common/sim_readers.h"
#include "controls/state/autoflight.h"
#include "fmc/state.h"
#include "fmc/vnav/speed_target.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kReturnToCruiseFpm = 1800;
constexpr double kAboveCruiseFt = 50;
constexpr double kAboveLevelOffFt = 300;
constexpr double kTooFastKt = 10;
constexpr double kBackOnSpeedKt = 5;
constexpr SimSeconds kDragMessageSeconds = 60_sim_s;

bool IsWellAbove(double altitude) { return flight.plane_alt > altitude + kAboveLevelOffFt; }

bool HasHeightToLose() {
  return IsWellAbove(vnav.cross_at_elev) || IsWellAbove(config.DescTransAltRest) ||
         (config.DesAltRest > 0 && IsWellAbove(config.DesAltRest));
}

double NextLevelOff() {
  // With limits of 10,000 and 4,000 ft and a crossing altitude of 3,000, the answer is 10,000 from
  // 12,000 ft, 4,000 from 9,000 and 3,000 from 3,500.
  for (const double restriction : {config.DescTransAltRest, config.DesAltRest}) {
    if (flight.plane_alt > restriction && restriction >= vnav.cross_at_elev) return restriction;
  }
  return vnav.cross_at_elev;
}

void ShowDragRequired(bool shown) {
  if (shown) {
    PostFmcAlert(kBothCdus, Message::DragRequired);
  } else {
    RemoveFmcMessage(kDragRequiredKey);
  }
  vnav.drag_required_shown = shown;
  // Stamped on removal as well as on posting, so the too-fast branch of WatchDescentSpeed waits
  // out the interval before either change.
  vnav.drag_required_time = ReadSimTime();
}

// While the aircraft stays too fast the message comes and goes by the minute.
void WatchDescentSpeed() {
  const double too_fast = vnav.vnav_target_speed + kTooFastKt;
  if (vnav.descent_distance_needed < kSlowDownNm && flight.indicated_airspeed > too_fast) {
    if (ReadSimTime() - vnav.drag_required_time <= kDragMessageSeconds) return;
    if (vnav.drag_required_shown) {
      ShowDragRequired(false);
    } else if (speed_cues.predicted_speed_short > too_fast) {
      ShowDragRequired(true);
    }
  } else if (vnav.drag_required_shown && flight.indicated_airspeed < vnav.vnav_target_speed + kBackOnSpeedKt) {
    for (const Side side : kSides) cdus[side].ClearMessage();
    ShowDragRequired(false);
  }
}

}  // namespace

double DistanceToDescendTo(double altitude) {
  // Whole feet per minute without the sign, so less than 1 fpm counts as level. Losing 3,000 ft at
  // 1,500 fpm takes 2 minutes, which is 10 NM at 300 kt.
  const int rate = std::abs(Truncate(flight.vert_spd));
  return rate == 0 ? kNeverReachedNm : (flight.plane_alt - altitude) / rate * flight.ground_speed / 60;
}

void UpdateDescentVerticalSpeed() {
  if (vnav.vnav_engaged && !(vnav.toc && vnav.init_tod)) return;
  if (vnav.tod && flight.plane_alt >= vnav.cross_at_elev) {
    // Losing 6,000 ft in 20 NM is 300 ft per NM, which at 400 kt needs 2,000 fpm, stored as a
    // positive number.
    const double feet_per_nm = DivideOr(flight.plane_alt - vnav.cross_at_elev, vnav.cross_at_nm, 0);
    vnav.vnav_required_vs = feet_per_nm * flight.ground_speed / 60;
  } else if (vnav.vnav_engaged && !vnav.tod && flight.plane_alt >= perf.cruise_alt + kAboveCruiseFt) {
    vnav.vnav_required_vs = kReturnToCruiseFpm;
  }
}

void CheckDragRequired() {
  if (!vnav.vnav_engaged || !vnav.tod || !HasHeightToLose()) {
    if (vnav.drag_required_shown) ShowDragRequired(false);
    vnav.descent_distance_needed = kNeverReachedNm;
    return;
  }
  vnav.descent_distance_needed =
      perf.cruise_alt > vnav.cross_at_elev ? DistanceToDescendTo(NextLevelOff()) : kNeverReachedNm;
  if (config.FmcDispDragReqMsg && vnav.vnav_target_speed != kNoSpeedTarget) WatchDescentSpeed();
}

}  // namespace k40::deck
