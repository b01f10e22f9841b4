/*
 * Builds the messages for the two sides from a fixed catalogue and keeps them in one queue per
 * side, in the shared message_queues. A post looks up the entry, settles the title, picks the
 * wording for each side and unit, fills in the placeholders and inserts the result below or among
 * the alerts. The back of a queue is its top, the message shown. The title is what finding and
 * removing go by, while clearing takes the top message whatever its title and also resets the VNAV
 * drag state when that message was the drag warning.
 */
#include "common/messages.h"

#include <algorithm>

#include "common/config.h"
#include "common/sim_readers.h"
#include "fmc/guidance_state.h"
#include "navdata/nearest_state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Marks an entry without a title of its own: PostFmcMessage then uses the caller's key as the
// title.
constexpr const char* kCallersKey = nullptr;

// In a text, {key} stands for what the caller gives and {airport} for the reference airport.
struct CatalogueEntry {
  Message message;
  // Also the message's identity in the queues. Entries may share a title, as the "PANEL STATE LOAD
  // FAIL" ones do, and a search or removal by title can't tell those apart. When a title is set
  // here, the caller's key still fills {key} in the text: PlanSaved shows the file name under
  // "FLIGHT PLAN SAVED".
  const char* key;
  const char* text;
};

// Searched from the top by message number, so the rows need not follow the order of the enum. A
// message without a row here is dropped silently when posted.
constexpr CatalogueEntry kCatalogue[] = {
    {Message::PlanSaved, "FLIGHT PLAN SAVED", "{key}\nSaved"},
    {Message::ReservesHelp, kCallersKey, "FUEL RESERVES\nRANGE: 0.0 TO 210\nFORMAT:\n 5.321  10.45  123.5"},
    {Message::CostIndexHelp, kCallersKey,
     "COST INDEX\nRANGE -1 AND 999\nENTER COST INDEX BEFORE\nBEING WITHIN 10 MILES\nOF THE TOP OF DESCENT"},
    {Message::RefAirportHelp, kCallersKey, "REFERENCE AIPORT\nFORMAT:4 CHARACTERS\nEGLL   VHHH\nRJAA   KJFK"},
    {Message::AirportNotFound, kCallersKey, "AIRPORT CODE NOT FOUND\nIN DATABASE"},
    {Message::CompanyRouteNotFound, kCallersKey, "COMPANY ROUTE NOT FOUND\nIN DATABASE"},
    {Message::EntryNotAllowed, kCallersKey, "ENTRY NOT ALLOWED\nON SELECTED LINE"},
    {Message::RouteNotFound, kCallersKey, "ROUTE NOT FOUND\nIN DATABASE"},
    {Message::FixRadialHelp, kCallersKey,
     "ENTER FIX Radial / Range\nRANGE: 0.0 To 1250.0\nFORMAT:Radial (optional)/Distance\n/20.0\n210/20.0"},
    {Message::TakeoffCgHelp, kCallersKey, "CG\nRANGE: 8 TO 39"},
    {Message::NavDataOutOfDate, kCallersKey, "CURRENT DATE NOT IN\nDATA BASE RANGE"},
    {Message::RnpHelp, kCallersKey, "REQUIRED NAV PERFORMANCE\nRANGE: 0.01 TO 99.90\nFORMAT: 0.1\n  0.12  99.0"},
    {Message::LatLonHelp, kCallersKey, "LAT LONG\nFORMAT: N3337.7W11120.0"},
    {Message::AltnInhibitHelp, kCallersKey, "ALTN INHIBIT AIRPORT\nFORMAT: APT1  APT1/APT2  /APT2"},
    {Message::FlightNumberHelp, kCallersKey, "ENTER FLIGHT NUMBER\nMAX 10 CHARACTERS"},
    {Message::FlexTempHelp, kCallersKey, "FLEX TEMP\nRANGE: 0 TO 99\nFORMAT: 0 55  99"},
    {Message::TakeoffWeightHelp, kCallersKey, "TOGW\nRANGE: 100.0 TO 600.0"},
    {Message::GateNotFound, kCallersKey, "REF GATE NOT FOUND\nFOR AIRPORT '{airport}'"},
    {Message::CruiseAltitudeHelp, kCallersKey,
     "CRUISE ALTITUDE\nRANGE: 1000 To FL431\nFORMAT: 280  FL280\nFORMAT: 15000  9000  0800  0050"},
    {Message::InvalidIlsEntry, "INVALID ILS ENTRY",
     "ILS FREQ\nRANGE: 108.10 TO 111.95\nFORMAT: .10 .15 .30 .95\nCRS\nRANGE: 000  TO  359\nFORMAT: 108.10/258   "
     "111.95/325"},
    {Message::TransitionLevelHelp, kCallersKey,
     "TRANSITION LVL\nRANGE: 1000 To FL431\nFORMAT: 280  FL280\nFORMAT: 15000  9000  0800  0050"},
    {Message::InertialOriginDisagree, kCallersKey, "INERTIAL/ORIGIN DISAGREE"},
    {Message::UnableCruiseAltitude, kCallersKey, "COMPUTED TOP OF DESCENT\nIS BEFORE TOP OF CLIMB"},
    {Message::DragRequired, kDragRequiredKey,
     "UNABLE TO MAINTAIN VNAV\nDESCENT SPEED\nEXTEND SPEEDBRAKES AS\nREQUIRED"},
    {Message::PanelStateSaved, "PANEL STATE SAVED", "{key}\nOK"},
    {Message::PanelStateLoaded, "LOAD PANEL STATE", "{key}\nOK"},
    {Message::PanelStateLoadFailed, "PANEL STATE LOAD FAIL", "{key}"},
    {Message::PanelStateWrongModel, "PANEL STATE LOAD FAIL", "AIRCAFT MODEL DOES NOT MATCH\nPANEL SAVE"},
    {Message::PanelStateWrongPosition, "PANEL STATE LOAD FAIL", "AIRCAFT NOT WITHIN\n2 NM OF PANEL SAVE POSITION"},
    {Message::PanelStateWrongAltitude, "PANEL STATE LOAD FAIL", "AIRCAFT ALTITUDE NOT WITHIN 200 FT OF\nPANEL SAVE"},
    {Message::PanelStateWrongHeading, "PANEL STATE LOAD FAIL", "AIRCAFT HEADING NOT WITHIN\n12 DEGREES OF PANEL SAVE"},
    {Message::WindCorrectionHelp, kCallersKey, "WIND CORR\nRANGE: 0 To 20"},
    {Message::CruiseCgHelp, kCallersKey, "ENTER CRZ CG\nBETWEEN 6.0 AND 39.5"},
    {Message::AccelHeightHelp, kCallersKey, "ENTER ACCEL HT\nBETWEEN 400 AND 9999"},
    {Message::ThrustReductionHelp, kCallersKey, "ENTER THRUST REDUCTION ALT\nBETWEEN 400 AND 9999"},
    {Message::InertialPositionHelp, kCallersKey, "SET INERTIAL POSITION\nFORMAT:\nLAT/LON- N4722.5W12208.3"},
    {Message::FuelWeightHelp, kCallersKey,
     "FUEL WEIGHT\nRANGE: 0.0 TO 235.0\nOR ENTRY EXCEEDS\nMAX GWT OF 595.0\nFORMAT: 67   54.1\n120   215.6"},
    {Message::ZeroFuelWeightHelp, kCallersKey,
     "ZERO FUEL WEIGHT\nZFW RANGE: 242.0 TO 420.0\nOR ENTRY EXCEEDS\nMAX GWT OF 595.0\nFORMAT: 245   394.8"},
    {Message::OriginHelp, kCallersKey, "ORIGIN AIPORT\nFORMAT:4 CHARACTERS\nEGLL   VHHH\nRJAA   KJFK"},
    {Message::DestinationHelp, kCallersKey, "DESTINATION AIRPORT\nFORMAT:4 CHARACTERS\nEGLL   VHHH\nRJAA   KJFK"},
    {Message::SpeedHelp, kCallersKey,
     "SPEED\nCAS RANGE: 100 TO 400\nMACH RANGE:  .100 TO .990\nFORMAT\n280  280/.80 .810"},
    {Message::StepSizeHelp, kCallersKey, "STEP SIZE\nRANGE: 0 TO 9000 FT:\n1000 FT INCREMENTS"},
    {Message::ConfigSaved, "SAVE CONFIG", "{key}\nOK"},
    {Message::DragFuelFlowHelp, kCallersKey,
     "ENTER ARM\nTO ENABLE ENTRY\nRANGE: -9.9 To +9.9\nFORMAT:\n-1.2/+5.1\n/-4.7  -6.2  +8.5"},
    {Message::StepAboveMaxAltitude, kCallersKey, "STEP ALT Cannot Exceed MAX ALT"},
    {Message::WindAltitudeHelp, kCallersKey,
     "WIND ALTITUDE\nRANGE: 1000 To FL431\nFORMAT: 280  FL280\nFORMAT: 15000  9000  0800  0050"},
    {Message::WeatherDataNotFound, kCallersKey,
     "ACTIVESKY WEATHER DATA NOT FOUND\n\nwx_station_list.txt\n\ncurrent_wx_snapshot.txt"},
    {Message::AntiIceAltitudeHelp, kCallersKey,
     "TAI/ON ALTITUDE\nRANGE: 1000 To FL431\nFORMAT: 280  FL280\nFORMAT: 15000  9000  0800  0050"},
    {Message::VrefHelp, kCallersKey, "VREF\nRANGE: 100 To 240 Kts\nFORMAT: 155  139"},
    {Message::WindHelp, kCallersKey, "Wind Direction/Speed\nFORMAT: 210/15"},
    {Message::TooManyWindAltitudes, kCallersKey, "Max Four Wind Altiude Items\nDelete Item to enter new item"},
    {Message::WindAltitudeOatHelp, kCallersKey,
     "WIND ALT/OAT\nRANGE: 1000 To FL431/-99 to 60\nFORMAT: 280/210  FL280/-21\nFORMAT: 15000  9000  0800  0050\n-99 "
     "-15 5"},
    {Message::WindUplinkCompleted, "WIND DATA UPLINK COMPLETED", "{key}"},
    {Message::WindUplinkReady, "WIND DATA UPLINK READY", "LOAD ON\nRTE DATA PAGE"},
    {Message::RateLimited, kRateLimitedKey, "{key}"},
    {Message::RateRestored, kRateRestoredKey, "{key}"},

    {Message::ResetMcpAlt, "RESET MCP ALT",
     "MCP ALTITUDE IS SET TO\nCRUISE ALT\n SET LOWER ALTITUDE TO\nENABLE VNAV DESCENT"},
    {Message::NoActiveGpsRoute, "NO ACTIVE GPS RTE", "NO ACTIVE FLIGHTPLAN\nIN FS PLANNER"},
    {Message::NoActiveFlightPlan, "NO ACTIVE FLIGHT PLAN", "A FLIGHT PLAN MUST BE ACTIVE\nIN ORDER TO BE SAVED"},
    {Message::InvalidEntry, "INVALID ENTRY", "INVALID ENTRY"},
    {Message::NotInDatabase, "NOT IN DATABASE", "NOT IN DATABASE"},
    {Message::InvalidDelete, "INVALID DELETE", "SELECTED LINE CAN NOT\nBE DELETED"},
    {Message::VerifyRnpEntry, "VERIFY RNP ENTRY",
     "ENTERED VALUE\nGREATER THAN DEFAULT\nRNP OR LESS THAN ANP\nCONFIRM RNP"},

    {Message::PlanNotSaved, "FLIGHT PLAN SAVE FAIL", "{key}\nNOT SAVED"},
    {Message::PanelStateNotSaved, "PANEL STATE SAVE FAIL", "{key}\nNOT SAVED"},
    {Message::PlanNotLoaded, "FLIGHT PLAN LOAD FAIL", "{key}\nNOT LOADED"},
    {Message::ConfigNotSaved, "SAVE CONFIG FAIL", "{key}\nNOT SAVED"},
    {Message::ConfigNotRead, "CONFIG LOAD FAIL", "{key}\nSTART VALUES IN USE\nFILE KEPT AS IT IS"},
    {Message::FuelFileNotLoaded, "FUEL FILE LOAD FAIL", "{key}\nTANKS AND UNIT AS THEY ARE\nFILE KEPT AS IT IS"},
};

// Other wordings, for the first officer's CDU or for weights in kilograms. The first that fits is used.
struct Wording {
  Message message;
  // False in either flag means no restriction, not the opposite: a row with kilograms_only alone
  // serves both sides.
  bool first_officer_only;
  bool kilograms_only;
  const char* text;
};

// Where a message has several rows, the narrowest must come first. For ZeroFuelWeightHelp the
// first officer in kilograms takes the first row, in pounds the second; the captain in kilograms
// takes the third, and in pounds falls back to the catalogue. With the first two swapped, the
// first officer would read the range in pounds while using kilograms.
constexpr Wording kWordings[] = {
    {Message::ReservesHelp, false, true, "FUEL RESERVES\nRANGE: 0.0 TO 95\nFORMAT:\n 5.321  10.45  123.5"},
    {Message::RnpHelp, true, false, "RNP\nRANGE: 0.01 TO 99.90\nFORMAT: 0.50  0.75  1.50  4.00"},
    {Message::FuelWeightHelp, false, true,
     "FUEL WEIGHT\nRANGE: 0.0 TO 106.5\nOR ENTRY EXCEEDS\nMAX GWT OF 270.0\nFORMAT: 67   54.1\n120   215.6"},
    {Message::ZeroFuelWeightHelp, true, true,
     "ZERO FUEL WEIGHT\nZFW RANGE: 110.0 TO 190.0\nOR ENTRY EXCEEDS\nMAX GWT OF 269.0\nFORMAT: 145   194.8"},
    {Message::ZeroFuelWeightHelp, true, false,
     "ZERO FUEL WEIGHT\nZFW RANGE: 244.0 TO 420.0\nOR ENTRY EXCEEDS\nMAX GWT OF 595.0\nFORMAT: 145   194.8"},
    {Message::ZeroFuelWeightHelp, false, true,
     "ZERO FUEL WEIGHT\nZFW RANGE: 110.0 TO 190.0\nOR ENTRY EXCEEDS\nMAX GWT OF 269.0\nFORMAT: 145   174.8"},
    {Message::DestinationHelp, true, false, "DESTINATION AIPORT\nFORMAT:4 CHARACTERS\nEGLL   VHHH\nRJAA   KJFK"},
    {Message::VrefHelp, true, false, "VREF\nRANGE: 100 To 240\nFORMAT: 155  139"},
};

// Chosen for each side separately, so one post to both sides can queue two different texts under
// the same title, as RnpHelp does.
const char* TextFor(const CatalogueEntry& entry, Side side) {
  for (const Wording& wording : kWordings) {
    // Each condition is an implication: a flag that is not set passes at once, and one that is set
    // asks for its side or unit. The unit is read at the time of posting, so a message already
    // queued keeps its old wording.
    const bool fits = (!wording.first_officer_only || side == Side::Fo) && (!wording.kilograms_only || UsesKilograms());
    if (wording.message == entry.message && fits) return wording.text;
  }
  return entry.text;
}

bool IsScratchpadMessage(Message message) {
  // Relies on the enum's numbers: the scratchpad messages run without a gap from 101 to 107. A new
  // one has to stand between these two names to be recognised.
  return message >= Message::ResetMcpAlt && message <= Message::VerifyRnpEntry;
}

// Alerts stay above all other messages; within each kind the newest is on top.
void Enqueue(std::vector<FmcMessage>& queue, FmcMessage message) {
  // An alert goes to the very end, anything else just before the first alert, or to the end if
  // there is none. With plain A and alert X queued, a plain B gives A, B, X and then an alert Y
  // gives A, B, X, Y. Amber and Red have higher numbers than Alert but are placed like Plain,
  // since the class is compared for equality only.
  const auto place = message.message_class == MessageClass::Alert
                         ? queue.end()
                         : std::ranges::find(queue, MessageClass::Alert, &FmcMessage::message_class);
  queue.insert(place, std::move(message));
}

}  // namespace

void PostFmcMessage(MessageTarget target, Message message, std::string_view key, MessageClass message_class) {
  const auto* entry = std::ranges::find(kCatalogue, message, &CatalogueEntry::message);
  if (entry == std::end(kCatalogue)) return;
  // The key parameter has a default, so a help text posted without a key appears under "INVALID
  // ENTRY".
  const std::string title(entry->key ? entry->key : key);
  // Matches by title alone, and returns before either queue or the scratchpad flag is touched.
  // Messages of the other classes skip this check and can be queued repeatedly.
  if (message_class == MessageClass::Alert && FindFmcMessage(title)) return;

  for (const Side side : kSides) {
    if (!target.includes[side]) continue;
    const std::string text = ReplaceAll(TextFor(*entry, side), "{airport}", nearest.nearest_airport_ident);
    // The caller's key goes in last, so that a file name which happens to contain {airport} is
    // shown as it is and not replaced.
    Enqueue(message_queues.fms_messages[side], {title, ReplaceAll(text, "{key}", key), message_class});
  }
  // Depends only on the message number, not on the target or the class, and is set once however
  // many sides received the message.
  if (IsScratchpadMessage(message)) message_queues.scratchpad_message_posted = true;
}

// The key passed is empty, so this suits entries that have a title and no {key} in their text.
void PostFmcAlert(MessageTarget target, Message message) { PostFmcMessage(target, message, {}, MessageClass::Alert); }

bool FindFmcMessage(std::string_view key) {
  const auto& queue = message_queues.fms_messages[Side::Capt];
  return std::ranges::find(queue, key, &FmcMessage::key) != queue.end();
}

bool AnyFmcMessage() {
  return !message_queues.fms_messages[Side::Capt].empty() || !message_queues.fms_messages[Side::Fo].empty();
}

void RemoveFmcMessage(std::string_view key) {
  for (const Side side : kSides) {
    auto& queue = message_queues.fms_messages[side];
    // The search starts at the front, the bottom of the queue, and only one match goes: A, B, A
    // becomes B, A. A queue without the title is left alone. Unlike ClearNewestFmcMessage, this
    // does not touch the VNAV drag state.
    const auto oldest = std::ranges::find(queue, key, &FmcMessage::key);
    if (oldest != queue.end()) queue.erase(oldest);
  }
}

void ClearNewestFmcMessage(Side side) {
  auto& own = message_queues.fms_messages[side];
  // back() and pop_back() below need a queue that is not empty.
  if (own.empty()) return;
  auto& other = message_queues.fms_messages[Other(side)];
  // A copy has to match in title, text and class. The search runs from the top down, so of several
  // equal messages the newest goes.
  const auto copy = std::find(other.rbegin(), other.rend(), own.back());
  // A reverse iterator's base() lies one place after the element it stands for, so std::prev steps
  // back to it: with A, B, C and a match at B, base() is at C.
  if (copy != other.rend()) other.erase(std::prev(copy.base()));

  // The top message is still needed here and in the search above, so it is taken off only at the
  // end. Clearing the drag warning marks it as no longer shown and notes the simulator time at
  // which that happened.
  if (own.back().key == kDragRequiredKey) {
    vnav.drag_required_shown = false;
    vnav.drag_required_time = ReadSimTime();
  }
  own.pop_back();
}

}  // namespace k40::deck
