/*
 * Finds where a gate stands, first in the list of gates and then in the airport's XML layout, and
 * remembers it in `reference_gate`. An empty name, or a gate found in neither, leaves the old
 * `reference_gate` in place, so callers must go by the returned bool.
 */
#include "navdata/surface/gates.h"

#include "navdata/indexed_file.h"
#include "navdata/surface/airport_xml.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Of two lines for one gate the later holds.
std::optional<LatLon> ListedGate(const std::string& icao, const std::string& gate) {
  std::optional<LatLon> found;
  for (std::string_view line : navdata_files.gates.FirstSection(ToUpper(icao))) {
    if (!EqualsIgnoringCase(TakeWord(line), gate)) continue;
    // Braces evaluate from left to right, so the first word taken is the latitude and the second
    // the longitude.
    found = LatLon{LeadingNumber(TakeWord(line)), LeadingNumber(TakeWord(line))};
  }
  return found;
}

std::optional<LatLon> GateInLayout(const std::string& icao, const std::string& number) {
  if (!IsPlainFileName(icao)) return std::nullopt;
  const std::string text = ReadFile(AirportXmlPath(icao + ".xml"), kLargestAirportXml).value_or("");
  for (const XmlTag& tag : ReadXmlTags(text)) {
    if (const auto gate = GateOfTag(tag); gate && gate->number == number) return gate->pos;
  }
  return std::nullopt;
}

}  // namespace

bool FindGatePosition(const std::string& icao, const std::string& gate) {
  if (gate.empty()) return false;
  std::optional<LatLon> pos = ListedGate(icao, gate);
  if (!pos) pos = GateInLayout(icao, gate);
  if (pos) reference_gate = {gate, *pos};
  return pos.has_value();
}

}  // namespace k40::deck
