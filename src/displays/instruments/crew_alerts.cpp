/*
 * Keeps the four EICAS message lists in step with a catalogue of conditions. Each pass refreshes
 * the open door count, puts the first due message at the front of its list, takes off one ended
 * message, and then recounts the cautions and advisories still shown. Adding a warning or caution
 * also leaves a sound request in the shared sound state. Since a pass moves at most one message
 * each way, a burst of faults takes several passes to appear or clear.
 */
#include "displays/instruments/crew_alerts.h"

#include <algorithm>

#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/annunciators.h"
#include "controls/state/engines.h"
#include "controls/state/sounds.h"
#include "displays/instruments/alerts/catalogue.h"
#include "displays/instruments/alerts/conditions.h"
#include "displays/instruments/state.h"
#include "interface/own_aircraft.h"

namespace k40::deck {
namespace {

// Ordered from most to least urgent. The removal pass depends on this, because there the last
// match wins.
constexpr AlertLevel kLevels[] = {AlertLevel::Warning, AlertLevel::Caution, AlertLevel::Advisory, AlertLevel::Memo};

constexpr double kTakeoffInhibitN1 = 80;
constexpr double kTakeoffInhibitBelowFt = 400;
constexpr double kChimeAboveN2 = 67;

// Returns a reference into the shared state, so callers insert into and erase from the real list.
std::vector<EicasMessage>& ListOf(AlertLevel level) {
  switch (level) {
    case AlertLevel::Warning: return crew_alerts.eicas_warnings;
    case AlertLevel::Caution: return crew_alerts.eicas_cautions;
    case AlertLevel::Advisory: return crew_alerts.eicas_advisories;
    default: return crew_alerts.eicas_memos;
  }
}

bool IsInList(AlertLevel level, std::string_view text) {
  return std::ranges::count(ListOf(level), text, &EicasMessage::text) > 0;
}

// Empty entries are skipped and so match nothing. The replacing message may stand in any of the
// four lists, not just this message's own.
bool IsReplaced(const CrewAlert& message) {
  return std::ranges::any_of(message.replaced_by, [](auto text) { return !text.empty() && IsEicasPosted(text); });
}

// A cancelled message still stands in its list, so it does not come up as due again until it has
// been removed.
bool IsDue(const CrewAlert& message) {
  return message.arises() && !IsInList(message.level, message.text) && !IsReplaced(message);
}

// Where a message has its own end test, that test takes over: the message stays after its cause
// has gone, until `ends` says so.
bool IsRemovable(const CrewAlert& message) {
  return IsReplaced(message) || (message.ends != nullptr ? message.ends() : !message.arises());
}

// While either engine is starting, every level is held back, warnings too. At takeoff thrust only
// warnings pass: with both N1 at 85 and 200 ft a caution waits, but with 85 and 70 it does not.
bool IsInhibited(AlertLevel level) {
  const auto starting = [](Side engine) { return engine_controls[engine].start_seq != StartSequence::Idle; };
  const auto at_takeoff_thrust = [](Side engine) { return ReadEngineN1(engine) > kTakeoffInhibitN1; };
  if (std::ranges::any_of(kSides, starting)) return true;
  return level != AlertLevel::Warning && std::ranges::all_of(kSides, at_takeoff_thrust) &&
         flight.radio_altitude < kTakeoffInhibitBelowFt;
}

// A request that the sound manager has not yet taken up counts as the aural it asks for, so that when a frame holds
// more than one pass a later one does not put a chime in place of the warning that an earlier one asked for.
bool WarningSounds() {
  const AlertSound asked = sounds.alert_sound_class;
  return sounds.warning_sound_playing || asked == AlertSound::Warning || asked == AlertSound::AutopilotDisconnect;
}
bool CautionSounds() { return sounds.caution_sound_played || sounds.alert_sound_class == AlertSound::Caution; }

void AnnounceWarning(AlertAural aural) {
  if (aural == AlertAural::AutopilotWailer) {
    sounds.alert_sound_class = AlertSound::AutopilotDisconnect;
  } else if (aural == AlertAural::FireBell) {
    sounds.alert_sound_class = AlertSound::FireBell;
  } else if (!WarningSounds()) {
    // A caution sound gives way to the warning, even where the warning itself is silent.
    if (sounds.caution_sound_played) sounds.alert_sound_stop_request = true;
    sounds.caution_sound_played = false;
    if (aural != AlertAural::Silent) sounds.alert_sound_class = AlertSound::Warning;
  }
}

void AnnounceCaution(AlertAural aural) {
  const bool quiet = !WarningSounds() && !CautionSounds();
  // One engine is enough: N2 of 70 and 20 allows the chime, 50 and 50 does not. The reset flag
  // below is cleared either way.
  const bool running = std::max(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)) > kChimeAboveN2;
  if (quiet && running && aural != AlertAural::Silent) sounds.alert_sound_class = AlertSound::Caution;
  annunciators.master_caution_reset = false;
}

void AddFirstDueMessage() {
  const std::span<const CrewAlert> catalogue = CrewAlertCatalogue();
  const auto due = std::ranges::find_if(catalogue, IsDue);
  // Only the first due entry is considered. If it is inhibited, the pass adds nothing, so the
  // catalogue's order sets the priority.
  if (due == catalogue.end() || IsInhibited(due->level)) return;
  if (due->level == AlertLevel::Warning) AnnounceWarning(due->aural);
  if (due->level == AlertLevel::Caution) AnnounceCaution(due->aural);
  std::vector<EicasMessage>& list = ListOf(due->level);
  list.insert(list.begin(), {std::string(due->text)});
}

const CrewAlert* FindInCatalogue(AlertLevel level, std::string_view text) {
  for (const CrewAlert& message : CrewAlertCatalogue()) {
    if (message.level == level && message.text == text) return &message;
  }
  // A listed text that the catalogue does not hold gives null, and the removal pass then leaves
  // that entry alone.
  return nullptr;
}

// Of the messages that have ended, the least urgent goes first, and among equals the newest.
void RemoveOneEndedMessage() {
  const CrewAlert* choice = nullptr;
  for (const AlertLevel level : kLevels) {
    const std::vector<EicasMessage>& list = ListOf(level);
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
      const CrewAlert* message = FindInCatalogue(level, entry->text);
      if (message == nullptr || !IsRemovable(*message)) continue;
      // Runs for each ended message found, including those that stay listed until a later pass.
      if (message->on_end != nullptr) message->on_end();
      // Later finds overwrite earlier ones, which leaves the least urgent level and, within it,
      // the entry nearest the front.
      choice = message;
    }
  }
  if (choice == nullptr) return;
  // Erasing waits until the loops are done, since it would invalidate the iterators they walk
  // with.
  std::erase_if(ListOf(choice->level), [choice](const EicasMessage& entry) { return entry.text == choice->text; });
}

}  // namespace

void EvaluateEicasAlerts() {
  crew_alerts.open_door_count = alert::CountOpenDoors();
  AddFirstDueMessage();
  RemoveOneEndedMessage();
  CountUnrecalledEicasMessages();
}

// Counts entries whose cancelled flag is false: three cautions with one cancelled give 2. Warnings
// and memos have no such count.
void CountUnrecalledEicasMessages() {
  const auto shown = [](const std::vector<EicasMessage>& list) {
    return static_cast<int>(std::ranges::count(list, false, &EicasMessage::cancelled));
  };
  crew_alerts.shown_caution_count = shown(crew_alerts.eicas_cautions);
  crew_alerts.shown_advisory_count = shown(crew_alerts.eicas_advisories);
}

bool IsEicasPosted(std::string_view text) {
  return std::ranges::any_of(kLevels, [text](AlertLevel level) { return IsInList(level, text); });
}

}  // namespace k40::deck
