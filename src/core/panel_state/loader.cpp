#include <algorithm>
#include <map>
#include <set>

#include "common/config.h"
#include "common/messages.h"
#include "common/setting_line.h"
#include "common/sim_readers.h"
#include "controls/actions/switch_effects.h"
#include "controls/state.h"
#include "core/panel_state.h"
#include "core/panel_state/key_table.h"
#include "core/panel_state/saved_route.h"
#include "core/state.h"
#include "fmc/performance_state.h"
#include "navdata/geodesy.h"
#include "route/modification.h"
#include "route/plans/new_route.h"
#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kSamePlaceNm = 2;
constexpr char kRouteSection[] = "[FLTPLN]";  // the saved route, and the flight along it

using Settings = std::vector<SettingLine>;

struct PanelFile {
  Settings settings;
  FileFault fault = FileFault::None;
};

// Whether any line names a key of the panel state, or marks it as a preset.
bool HasKnownKey(std::string_view text) {
  SavedRoute saved;
  std::set<std::string> names = {"PRESET"};
  for (const PanelSection& section : PanelStateSections(saved)) {
    for (const PanelKey& key : section.keys) names.insert(ToUpper(key.name));
  }
  return std::ranges::any_of(
      SplitLines(text), [&](std::string_view line) { return names.contains(ToUpper(ParseSettingLine(line).key)); });
}

// The writer ends every line, the last too, and so must a preset written by hand: a file without that end was cut
// off, though its last line may look whole (`FPLN=BTG,45.74`).
constexpr StoredKind kPanelStateFile = {.cut_off = LacksLineEnd,
                                        .empty = [](std::string_view text) { return !HasKnownKey(text); }};

// The whole file, or why it cannot be taken: before any of it is, since a load that fails changes nothing.
PanelFile ReadPanelFile(const std::string& file) {
  if (!IsPlainFileName(file)) return {.fault = FileFault::Missing};
  const StoredText read = ReadStoredText(PanelStatePath(file), kLargestPanelState, kPanelStateFile);
  if (read.fault != FileFault::None) return {.fault = read.fault};
  PanelFile panel;
  for (const std::string_view line : SplitLines(read.text)) panel.settings.push_back(ParseSettingLine(line));
  return panel;
}

std::string ValueOf(const Settings& settings, std::string_view key) {
  const auto line =
      std::ranges::find_if(settings, [&](const SettingLine& l) { return EqualsIgnoringCase(l.key, key); });
  return line != settings.end() ? line->value : "";
}

// Written by hand for starting a flight, and so tied to no aircraft and no place.
bool IsPreset(const Settings& settings) { return LeadingInt(ValueOf(settings, "preset")) != 0; }

bool WasSavedHere(const Settings& settings) {
  const LatLon saved{LeadingNumber(ValueOf(settings, "lat")), LeadingNumber(ValueOf(settings, "lon"))};
  return saved.lat != 0 && saved.lon != 0 && DistanceNm(saved, ReadPlanePosition()) < kSamePlaceNm;
}

std::optional<Message> FailedCheck(const std::string& file, const Settings& settings) {
  if (IsPreset(settings)) return std::nullopt;
  if (config.PanelLoadCheckAircraftMatch && ToLower(ValueOf(settings, "aircraft")) != airframe.aircraft_title) {
    return Message::PanelStateWrongModel;
  }
  const bool suits_any_place = file == "COLD & DARK.PNL" || file == "COLDANDDARK.PNL";
  if (config.PanelLoadCheckLatLonMatch && !suits_any_place && !WasSavedHere(settings)) {
    return Message::PanelStateWrongPosition;
  }
  return std::nullopt;
}

void ForgetPresentRoute() {
  if (route.fms_fpln_active == RouteState::None) return;
  ResetRouteAndPerformance();
  ClearModifiedLegs();
  route.modified_origin.clear();
  pending_entries = {};
  loaded_plan = {};
  mod_speeds = {};
}

// A saved route that cannot come back, as one longer than a route can be, leaves the route in the FMC as it is.
bool HoldsRouteThatCannotReturn(const Settings& settings) {
  RouteLegs legs;
  for (const SettingLine& line : settings) {
    if (!EqualsIgnoringCase(line.key, "FPLN") || line.value.empty()) continue;
    if (Count(legs) > kMostLegs) return true;
    legs.push_back(ParseSavedLeg(line.value));
  }
  return legs.size() >= 2 && !ArePlausibleLegs(legs);
}

void ApplySettings(const Settings& settings, SavedRoute& saved, bool keeps_route) {
  std::map<std::string, PanelKey> keys;
  for (const PanelSection& section : PanelStateSections(saved)) {
    if (keeps_route && std::string_view(section.header) == kRouteSection) continue;
    for (const PanelKey& key : section.keys) keys.emplace(ToUpper(key.name), key);
  }
  const LnavSegment segment = lnav.segment;
  for (const SettingLine& line : settings) {
    const auto key = keys.find(ToUpper(line.key));
    if (key != keys.end() && key->second.take) key->second.take(line.value);
  }
  if (keeps_route) lnav.segment = segment;
}

// Timers are not saved, so what was under way when the state was written starts over.
void ResumeAlignment() {
  for (const Side side : kSides) {
    if (irs[side].aligned) irs[side].align_timer.Stop();
    const bool waits_for_timer = !irs[side].aligned && !irs[side].align_timer.Running();
    if (!irs[side].knob || waits_for_timer) StartOrStopIrs(side);
  }
}

void ResumeApu() {
  const bool turning = apu.apu_rpm > 0;
  const bool wanted = apu.apu_switch != ApuSwitch::Off || !IsOnGround();  // in flight it also starts by itself
  apu.apu_start_active = turning && wanted && !apu.apu_pwr_avail;
  apu.apu_rundown = turning && !wanted;
}

}  // namespace

void PanelStateLoad(bool report, const std::string& file_name) {
  const std::string file = file_name.empty() ? "LastSavedPanelState.pnl" : file_name;
  const PanelFile panel = ReadPanelFile(file);
  const std::optional<Settings> settings =
      panel.fault == FileFault::None ? std::optional(panel.settings) : std::nullopt;
  if (!settings) {
    // At start-up a file that is not there is passed over in silence; one that is there and cannot be read is not.
    const bool tells = report ? !file_name.empty() : panel.fault != FileFault::Missing;
    // A file that is not there is one the crew has just picked from the list, and needs no name.
    if (tells) {
      const std::string file_named = panel.fault == FileFault::Missing ? "" : file + "\n";
      PostFmcMessage(kBothCdus, Message::PanelStateLoadFailed, file_named + "FILE " + FaultText(panel.fault));
    }
    return;
  }
  if (const std::optional<Message> refusal = FailedCheck(file, *settings)) {
    if (report) PostFmcMessage(kBothCdus, *refusal);
    return;
  }

  const bool keeps_route = HoldsRouteThatCannotReturn(*settings);
  if (!keeps_route) ForgetPresentRoute();
  SavedRoute saved;
  ApplySettings(*settings, saved, keeps_route);
  if (!keeps_route) RestoreRoute(saved);
  ResumeAlignment();
  ResumeApu();
  RestartFlightLogOnGround();
  if (report || !IsPreset(*settings)) PostFmcMessage(kBothCdus, Message::PanelStateLoaded, "PANEL STATE LOADED");
  if (keeps_route) PostFmcMessage(kBothCdus, Message::PlanNotLoaded, file);  // the newest, so the one shown
}

}  // namespace k40::deck
