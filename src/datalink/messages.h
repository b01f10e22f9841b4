#pragma once

#include <string>

#include "datalink/state.h"
#include "support/side.h"

namespace k40::deck {

inline constexpr char kWeatherReportTitle[] = "WEATHER REPORT";
inline constexpr char kAtisUplinkTitle[] = "ATIS UPLINK";
inline constexpr char kReminderTitle[] = "   CREW\nREMINDER";
inline constexpr char kFirstReminderTitle[] = "  CREW\nREMINDER";  // of the first time reminder

std::string ZuluTimeStamp();

// Adds a new message, stamped with the present time, to one of the lists of `datalink`.
DatalinkMessage& AppendDatalinkMessage(std::vector<DatalinkMessage>& list, std::string title, std::string text);

// Removes an ATIS uplink by its number in the list, counted from 1.
void DeleteDatalinkMessage(int number);

void PurgeAcknowledgedMessages();

void SoundMessageChime();

// Turns that side's COMM format to the first of the new messages.
void OpenMessageViewer(Side side);

// Announces the report and shows it to the side that asked; an empty report is dropped.
void PostWeatherReport(Side side, std::string text);

}  // namespace k40::deck
