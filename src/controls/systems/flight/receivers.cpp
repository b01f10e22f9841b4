/*
 * Makes two receivers serve up to three stations: the ILS holds the first, and the two VORs take
 * turns on the second when all three are wanted. Tuning and capturing are separate steps: a
 * frequency is sent in one call, and the station is read in a later one, once the receiver reports
 * that frequency and a signal. ChooseVorStations runs on a slower beat and renews the choice of
 * stations, while TuneNavigationReceivers works from the frequencies in ils_tuning and vor_tuning.
 */
#include <algorithm>
#include <utility>

#include "cdu/navigation_state.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/radios.h"
#include "controls/systems/flight/flight.h"
#include "fmc/radio_tuning.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "navdata/nearby.h"
#include "navdata/nearest.h"
#include "platform/key_events.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Side kFirstReceiver = Side::Left;
constexpr Side kSecondReceiver = Side::Right;
constexpr int kMostIlsAttempts = 11;
constexpr SimSeconds kRetuneAfter = 4_sim_s;  // without a capture, the second receiver moves on to the other VOR
constexpr std::size_t kLongestIdent = 19;
constexpr SimSeconds kAutoTuneSeconds = 30_sim_s;
constexpr double kRescanNm = 10;

Side vor_alternate_target = Side::Left;
SimStopwatch since_vor_retune;  // since the second receiver was last tuned
SimSeconds last_autotune_time;  // of the host's simulation time
[[maybe_unused]] const bool kept = start_values.Keep(vor_alternate_target, since_vor_retune, last_autotune_time);

bool Holds(Side receiver, int frequency) { return ReadNavFrequency(receiver) == frequency; }
double Signal(Side receiver) { return ReadSidedToken(receiver, Token::Nav1Reception, Token::Nav2Reception); }
std::string Ident(Side receiver) { return Slice(ReadNavIdent(receiver), 0, kLongestIdent); }

// False, with the last station left in place, while nothing is received.
bool Capture(Side receiver, VorStation& station) {
  if (Signal(receiver) <= 0) return false;
  // The bearing is turned round to point the other way and made magnetic: a reading of 90 with a
  // variation of 10 gives 90 - 10 - 1 + 180 = 259.
  station = {.ident = Ident(receiver),
             .bearing = Wrap360(ReadNavBearing(receiver) - flight.mgvar - 1 + 180),
             .dme_nm = ReadSidedToken(receiver, Token::Nav1Range, Token::Nav2Range),
             .signal = Signal(receiver),
             .is_localizer = IsNavLocalizer(receiver),
             .relative_bearing = ReadSidedToken(receiver, Token::Nav1OffNose, Token::Nav2OffNose)};
  return true;
}

// A first receiver found on another frequency is retuned only while a tune is pending. The ident
// keeps its last value while there is no signal.
void KeepIlsTuned() {
  IlsTuning& ils = ils_tuning;
  if (ils.ilsfreq <= 0) {
    ils.ils_tune_pending = false;
  } else if (Holds(kFirstReceiver, ils.ilsfreq)) {
    ils.ils_tune_pending = false;
    if (Signal(kFirstReceiver) > 0) receivers.ils_ident = Ident(kFirstReceiver);
  } else if (ils.ils_tune_pending) {
    TuneNavReceiver(kFirstReceiver, ils.ilsfreq);
    // The eleventh attempt makes the count 11 and ends the wait, so an ILS that never tunes cannot
    // hold up the VORs for good.
    ils.ils_tune_pending = ++ils.ils_tune_retries < kMostIlsAttempts;
  }
}

void KeepTuned(Side receiver, int frequency) {
  // Keeps the alternation's wait at zero while a receiver has one station to itself, so that the
  // alternation starts with a full wait.
  since_vor_retune.Reset();
  if (frequency <= 0) return;
  if (Holds(receiver, frequency)) {
    Capture(receiver, receivers.vor[receiver]);
  } else if (!receivers.tcp1_nav_ctrl) {
    TuneNavReceiver(receiver, frequency);
  }
}

// Each capture moves the second receiver on to the other VOR.
void AlternateBetweenVors() {
  Side& target = vor_alternate_target;
  since_vor_retune.Run(sim_clock.frame.Simulated(), kRetuneAfter);
  if (Holds(kSecondReceiver, vor_tuning[target].freq) && Capture(kSecondReceiver, receivers.vor[target])) {
    target = Other(target);
    // Fills the wait at once, so that the other VOR is tuned in this same call. Without a capture
    // the target stays, and its frequency is sent again after each four seconds.
    since_vor_retune.Run(kRetuneAfter, kRetuneAfter);
  }
  if (!since_vor_retune.Reached(kRetuneAfter) || receivers.tcp1_nav_ctrl) return;
  TuneNavReceiver(kSecondReceiver, vor_tuning[target].freq);
  since_vor_retune.Reset();
}

// The second test catches a short flight among close stations: 6 NM from the scan with the table's
// third VOR 5 NM away asks for a new scan before 10 NM are flown.
bool HasLeftLastScanBehind() {
  const double from_scan = DistanceNm(flight.plane_pos, nearby.nearby_vors.scan_pos);
  return from_scan > kRescanNm || from_scan > DistanceNm(flight.plane_pos, nearest.nearest_vor_table[2].pos);
}

}  // namespace

void TuneNavReceiver(Side receiver, int frequency) {
  // The decimal digits go out as hexadecimal ones: 110.30 MHz is 11030 here and is sent as
  // 0x11030.
  SendKeyEvent(receiver == kFirstReceiver ? KeyEvent::TuneNav1 : KeyEvent::TuneNav2,
               static_cast<int>(RebaseDigits(frequency, 10, 16)));
}

void TuneNavigationReceivers() {
  KeepIlsTuned();
  // The VORs wait until the ILS is tuned or given up.
  if (ils_tuning.ils_tune_pending) return;
  const PerSide<int> wanted{vor_tuning.left.freq, vor_tuning.right.freq};
  // With an ILS but no left VOR, KeepTuned does nothing for a frequency of 0, so the first
  // receiver stays on the ILS while the second serves the right VOR.
  if (ils_tuning.ilsfreq <= 0 || wanted.left <= 0) {
    for (const Side side : kSides) KeepTuned(side, wanted[side]);
  } else if (wanted.right <= 0) {
    KeepTuned(kSecondReceiver, wanted.left);
  } else {
    AlternateBetweenVors();
  }
}

void ChooseVorStations() {
  // Taken and cleared in one step, so a request is served once. It passes over the 30 s wait, the
  // tuning modes and the distance flown.
  const bool requested = std::exchange(receivers.autotune_request, false);
  if (!requested && ReadSimTime() - last_autotune_time <= kAutoTuneSeconds) return;
  const bool automatic =
      vor_tuning.left.tune_mode == VorTuneMode::Auto || vor_tuning.right.tune_mode == VorTuneMode::Auto;
  if (requested || (automatic && HasLeftLastScanBehind())) {
    CollectNearbyVors();
    UpdateNearestVorTable();
    VorForActiveLeg(HasActiveRoute() ? VorSearch::AlongActiveLeg : VorSearch::AlongHeading);
    AutoTuneVorFrequencies();
  }
  // Noted even when no search was needed, so the distances are measured again only after another
  // 30 s.
  last_autotune_time = ReadSimTime();
  nearby.map_navaids.scan_pos = kNeverScanned;
}

}  // namespace k40::deck
