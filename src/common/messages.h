#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/side.h"

namespace k40::deck {

// The message catalogue. Most entries are a help text shown under a title that the caller gives.
enum class Message {
  PlanSaved = 1,  // the caller gives the file name
  ReservesHelp = 2,
  CostIndexHelp = 4,
  RefAirportHelp = 5,
  AirportNotFound = 6,
  CompanyRouteNotFound = 7,
  EntryNotAllowed = 8,
  RouteNotFound = 9,
  FixRadialHelp = 10,
  TakeoffCgHelp = 11,
  NavDataOutOfDate = 12,
  RnpHelp = 13,
  LatLonHelp = 14,
  AltnInhibitHelp = 15,
  FlightNumberHelp = 16,
  FlexTempHelp = 17,
  TakeoffWeightHelp = 18,
  GateNotFound = 19,
  CruiseAltitudeHelp = 20,
  InvalidIlsEntry = 21,  // has its own title
  TransitionLevelHelp = 22,
  InertialOriginDisagree = 23,
  UnableCruiseAltitude = 24,
  DragRequired = 25,          // has its own title
  PanelStateSaved = 26,       // the caller gives the file name
  PanelStateLoaded = 28,      // the caller gives the file name
  PanelStateLoadFailed = 29,  // the caller gives the text
  PanelStateWrongModel = 30,  // 30 to 33 have their own title
  PanelStateWrongPosition = 31,
  PanelStateWrongAltitude = 32,
  PanelStateWrongHeading = 33,
  WindCorrectionHelp = 34,
  CruiseCgHelp = 35,
  AccelHeightHelp = 36,
  ThrustReductionHelp = 37,
  InertialPositionHelp = 38,
  FuelWeightHelp = 39,
  ZeroFuelWeightHelp = 40,
  OriginHelp = 41,
  DestinationHelp = 42,
  SpeedHelp = 43,
  StepSizeHelp = 44,
  ConfigSaved = 45,  // the caller gives the first line of the text
  DragFuelFlowHelp = 46,
  StepAboveMaxAltitude = 47,
  WindAltitudeHelp = 48,
  WeatherDataNotFound = 50,
  AntiIceAltitudeHelp = 51,
  VrefHelp = 52,
  WindHelp = 53,
  TooManyWindAltitudes = 54,
  WindAltitudeOatHelp = 55,
  WindUplinkCompleted = 56,  // the caller gives the text
  WindUplinkReady = 57,      // has its own title
  RateLimited = 58,          // has its own title; the caller gives the text
  RateRestored = 59,         // the same

  // The scratchpad messages, each with its own title.
  ResetMcpAlt = 101,
  NoActiveGpsRoute,
  NoActiveFlightPlan,
  InvalidEntry,
  NotInDatabase,
  InvalidDelete,
  VerifyRnpEntry,

  // A file could not be written or read; the caller gives its name.
  PlanNotSaved = 201,
  PanelStateNotSaved,
  ConfigNotSaved,
  PlanNotLoaded,
  ConfigNotRead,
  FuelFileNotLoaded,  // the caller gives the name and the reason
};

inline constexpr char kDragRequiredKey[] = "DRAG REQUIRED";
inline constexpr char kRateLimitedKey[] = "SIM RATE LIMITED";
inline constexpr char kRateRestoredKey[] = "SIM RATE RESTORED";

enum class MessageClass {
  Plain = 0,
  Alert = 1,  // queued only once, and kept above the others
  Amber = 99,
  Red = 100,
};

struct FmcMessage {
  std::string key;   // the title line, and the message's identity
  std::string text;  // lines parted by "\n"
  MessageClass message_class = MessageClass::Plain;

  bool operator==(const FmcMessage&) const = default;
};

struct MessageQueues {
  PerSide<std::vector<FmcMessage>> fms_messages;  // each CDU shows the last of its own
  bool scratchpad_message_posted = false;
};
inline MessageQueues message_queues;

// Who gets a message: a side, or kBothCdus.
struct MessageTarget {
  constexpr MessageTarget() = default;
  constexpr MessageTarget(Side side) { includes[Other(side)] = false; }  // NOLINT(google-explicit-constructor)

  PerSide<bool> includes{true, true};
};
inline constexpr MessageTarget kBothCdus{};

void PostFmcMessage(MessageTarget target, Message message, std::string_view key = "INVALID ENTRY",
                    MessageClass message_class = MessageClass::Plain);

// Posts a message that has its own title as an alert.
void PostFmcAlert(MessageTarget target, Message message);

// Whether the captain's queue holds a message with this title.
bool FindFmcMessage(std::string_view key);

bool AnyFmcMessage();

// Takes the oldest message with this title out of each queue.
void RemoveFmcMessage(std::string_view key);

// CLR MSG: takes away the message that this side shows, and the other side's copy of it.
void ClearNewestFmcMessage(Side side);

}  // namespace k40::deck
