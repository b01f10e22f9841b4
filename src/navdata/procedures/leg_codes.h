#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/records.h"

// A leg that does not end at a fix is written as a code, such as "/RT/H300/IC270": an optional turn, a track, heading
// or course, and how the leg ends. These functions find where it ends.
namespace k40::deck {

// The FMC, the flight bag's charts and the reposition page lay out some legs differently.
enum class ProcedureUse { Fmc, Efb, Reposition };

// What a code is flown from.
struct CodedLegSetting {
  LatLon start;
  double course_before = 0;  // magnetic, before the code's turn; the runway's course for an approach
  LatLon fix;                // an intercepted course runs through it
  LatLon reference;          // a distance is measured from it
  double altitude_ft = 0;    // at which a climb ends
  double elevation_ft = 0;   // of the airport
  double magvar = 0;         // of the airport
};

// Nothing when the leg cannot be built. A distance that is never reached ends the leg at `fix`.
std::optional<LatLon> ParseSidStarLeg(std::string_view code, const CodedLegSetting& setting);

// The same for arrivals, which have no climbs.
std::optional<LatLon> ParseStarLegCode(std::string_view code, const CodedLegSetting& setting);

struct ProcedureTurnPoint {
  std::string ident;
  LatLon pos;
};

struct ApproachLegPath {
  std::vector<ProcedureTurnPoint> procedure_turn;  // two points to fly first, or none
  std::optional<LatLon> end;
};

ApproachLegPath ParseApproachLeg(std::string_view code, const CodedLegSetting& setting, ProcedureUse use);

// The turn that a word "/LT" or "/RT" names, in either case.
LegTurn TurnOfWord(std::string_view word);

// Whether `element`, such as "/UA", stands in the code at or after the index.
bool CodeHas(std::string_view code, std::string_view element, size_t from = 1);

// The code without its turn and its leading slash: "H300/IC270".
std::string_view PathOfCode(std::string_view code);

// "TR", "HD" or "CR" with the code's three digits; nothing when its path is none of these.
std::optional<std::string> PathLabel(std::string_view code);

// A leg of radar vectors, still without a position. A code with no heading or track leaves it `fallback_label`.
ProcedureLeg VectorLeg(std::string_view code, const std::string& fallback_label);

}  // namespace k40::deck
