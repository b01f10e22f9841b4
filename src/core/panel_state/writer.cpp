/*
 * Saves the present panel state as sections of `key=value` lines, built from the key table that
 * the loader also uses. PanelStateWrite settles the name, saves the text and reports to the CDU it
 * was given: a failure in any mode, a success only for a manual save.
 */
#include <chrono>

#include "common/messages.h"
#include "core/panel_state.h"
#include "core/panel_state/key_table.h"
#include "platform/system.h"
#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

std::string AutomaticName() {
  using namespace std::chrono;
  const year_month_day today = floor<days>(sys_seconds(seconds(host->system->WallClock())));
  const bool has_airport = route.route_origin != kNotSelected || route.route_destination != kNotSelected;
  const std::string subject = has_airport ? route.route_origin + route.route_destination : "SavPnl";
  // KSEA to KPDX gives KSEAKPDX, then an underscore and two digits each for year, month and day. A
  // second save that day gets the same name.
  return subject + Format("_%02d%02u%02u", static_cast<int>(today.year()) % 100, static_cast<unsigned>(today.month()),
                          static_cast<unsigned>(today.day()));
}

std::string PanelStateText() {
  // The route's keys refer to this object, so it must live until the last value is formatted.
  SavedRoute saved = CaptureRoute();
  std::string text;
  for (const PanelSection& section : PanelStateSections(saved)) {
    text += Format("%s%s\n", text.empty() ? "" : "\n", section.header);
    for (const PanelKey& key : section.keys) {
      // A key with no values, such as one left out by WrittenIf, adds no line.
      for (const std::string& value : key.values()) text += Format("%s=%s\n", key.name, value.c_str());
    }
  }
  return text;
}

}  // namespace

void PanelStateWrite(Side cdu, PanelSaveMode mode, const std::string& name) {
  // The extension is put into capitals with the rest.
  const std::string file = ToUpper((name.empty() ? AutomaticName() : name) + ".pnl");
  const FileOutcome saved = IsPlainFileName(file)
                                ? SaveStoredText(PanelStatePath(file), PanelStateText(), kLargestPanelState)
                                : FileOutcome{.done = false};
  if (!saved.done) {
    PostFmcMessage(cdu, Message::PanelStateNotSaved, saved.Told(file));
  } else if (mode == PanelSaveMode::Manual) {
    PostFmcMessage(cdu, Message::PanelStateSaved, file);
  }
}

}  // namespace k40::deck
