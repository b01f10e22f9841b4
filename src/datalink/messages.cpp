/*
 * Adds, removes and announces datalink messages, and turns a side's COMM format to the viewer that
 * shows them.
 */
#include "datalink/messages.h"

#include "common/flight_data.h"
#include "controls/state/sounds.h"
#include "datalink/comm/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {

std::string ZuluTimeStamp() { return Format("%02.0f%02.0f", sim_clock.zulu_hour, sim_clock.zulu_minute); }

DatalinkMessage& AppendDatalinkMessage(std::vector<DatalinkMessage>& list, std::string title, std::string text) {
  // The returned reference points into the vector, so it can be relied on only until the list next
  // grows or loses elements.
  DatalinkMessage& message = list.emplace_back();
  message.time_stamp = ZuluTimeStamp();
  message.title = std::move(title);
  message.text = std::move(text);
  return message;
}

void DeleteDatalinkMessage(int number) {
  auto& uplinks = datalink.atis_uplinks;
  // Number 3 removes element 2, and the later uplinks each move down by one; a number outside the
  // list does nothing.
  if (HasIndex(uplinks, number - 1)) uplinks.erase(uplinks.begin() + number - 1);
}

void PurgeAcknowledgedMessages() {
  std::erase_if(datalink.datalink_messages, [](const DatalinkMessage& message) { return message.acknowledged; });
}

void SoundMessageChime() { sounds.click_sound_request = ClickCode::CrewAlertChime; }

void OpenMessageViewer(Side side) {
  comm.sides[side].comm_page = CommPageId::MessageViewer;
  comm.sides[side].comm_msg = {};
}

void PostWeatherReport(Side side, std::string text) {
  if (text.empty()) return;
  AppendDatalinkMessage(datalink.datalink_messages, kWeatherReportTitle, std::move(text));
  OpenMessageViewer(side);
  SoundMessageChime();
}

}  // namespace k40::deck
