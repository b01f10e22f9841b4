#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/surface/airport_surface.h"
#include "support/files.h"

// The host's airport export is not read as general XML: each tag and each attribute stands first on a line of its own,
// and only so many characters of a value count.
namespace k40::deck {

// An opening tag with its attributes, or a closing tag. It points into the text that it was read from.
class XmlTag {
 public:
  explicit XmlTag(std::string_view tag) : tag_(tag) {}

  void AddAttribute(std::string_view word) { attributes_.push_back(word); }

  bool Is(std::string_view tag) const;  // "<Runway" or "</Apron>", in either case
  bool Has(std::string_view attribute) const { return !Word(attribute).empty(); }

  // An attribute that the tag lacks is empty, or 0.
  std::string Text(std::string_view attribute, size_t width) const;
  double Number(std::string_view attribute, size_t width) const;
  int Whole(std::string_view attribute, size_t width) const;
  double Feet(std::string_view attribute, size_t width) const;  // written in feet, or in metres with an "M"
  LatLon Position(size_t width = 10) const;

 private:
  std::string_view Word(std::string_view attribute) const;

  std::string_view tag_;
  std::vector<std::string_view> attributes_;
};

std::vector<XmlTag> ReadXmlTags(std::string_view text);

// Nothing unless the tag is a parking place at a gate.
std::optional<SurfaceParking> GateOfTag(const XmlTag& tag);

// The path of a file or folder in the database's folder of airport layouts.
std::string AirportXmlPath(const std::string& name);
inline constexpr std::uint64_t kLargestAirportXml = 64 * kMegabyte;

}  // namespace k40::deck
