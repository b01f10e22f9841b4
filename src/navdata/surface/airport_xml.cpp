/*
 * Splits airport XML into a flat list of tags with their attributes, and reads text, numbers,
 * lengths and positions out of those attributes on request.
 */
#include "navdata/surface/airport_xml.h"

#include "navdata/indexed_file.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {

bool XmlTag::Is(std::string_view tag) const { return EqualsIgnoringCase(tag_, tag); }

std::string_view XmlTag::Word(std::string_view attribute) const {
  for (const std::string_view word : attributes_) {
    // The "=" must follow at once, so "lat" does not match "latitude=".
    if (word.starts_with(attribute) && word.substr(attribute.size()).starts_with('=')) return word;
  }
  return {};
}

// The width counts from after the opening quote, and a closing quote within it ends the value
// earlier: width 3 turns name="A" into A.
std::string XmlTag::Text(std::string_view attribute, size_t width) const {
  constexpr std::string_view kBeforeValue = "=\"";
  const std::string value = Slice(Word(attribute), attribute.size() + kBeforeValue.size(), width);
  return value.substr(0, value.find('"'));
}

double XmlTag::Number(std::string_view attribute, size_t width) const { return LeadingNumber(Text(attribute, width)); }

int XmlTag::Whole(std::string_view attribute, size_t width) const { return LeadingInt(Text(attribute, width)); }

double XmlTag::Feet(std::string_view attribute, size_t width) const {
  // The unit is sought in the whole word, since the width may have cut it off: "3000.0M" read with
  // width 6 is still taken as metres.
  return Number(attribute, width) * (Contains(Word(attribute), "M") ? kFeetPerMetre : 1);
}

LatLon XmlTag::Position(size_t width) const { return {Number("lat", width), Number("lon", width)}; }

std::vector<XmlTag> ReadXmlTags(std::string_view text) {
  std::vector<XmlTag> tags;
  bool takes_attributes = false;
  ForEachLine(text, [&](std::string_view line) {
    const std::string_view word = TakeWord(line);
    if (word.starts_with('<')) {
      tags.emplace_back(word);
      takes_attributes = true;
    } else if (takes_attributes) {
      tags.back().AddAttribute(word);
    }
    // Comes after the word is stored, so an attribute that also closes the tag is kept.
    if (Contains(word, ">")) takes_attributes = false;
  });
  return tags;
}

std::optional<SurfaceParking> GateOfTag(const XmlTag& tag) {
  // Four letters are compared, so "GATE_A" is a gate too.
  if (!tag.Is("<TaxiwayParking") || tag.Text("name", 4) != "GATE") return std::nullopt;
  return SurfaceParking{tag.Text("number", 3), tag.Position()};
}

std::string AirportXmlPath(const std::string& name) { return NavdataPath("APT Data\\" + name); }

}  // namespace k40::deck
