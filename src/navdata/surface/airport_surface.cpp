/*
 * Finds the XML file of an airport and turns it into the shared `airport_surface`. The text
 * becomes a flat list of tags, and one pass offers each tag to a group of reading methods that add
 * runways, taxiways, aprons and buildings. Nesting is not kept in the list, so flags and the open
 * scenery object remember which parent a tag stands in, and the order of the tags matters. Checks
 * that need the complete list of taxi points wait until the pass is over.
 */
#include "navdata/surface/airport_surface.h"

#include <map>

#include "common/flight_data.h"
#include "navdata/geodesy.h"
#include "navdata/surface/airport_xml.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Empty when there is none.
std::string FindAddonAirportXml(const std::string& icao) {
  for (const std::string& name : ListFiles(AirportXmlPath("Addon"))) {
    // The code may stand anywhere before the extension, and the first match in the listing wins:
    // "MY_EDDF.xml" serves EDDF.
    if (Contains(ToUpper(name), icao + ".XML")) return name;
  }
  return {};
}

// An add-on file goes before a stock one, and a stock one before a file in the folder itself. That
// last path is returned unchecked, so the caller has to cope with a file that does not exist.
std::string FindAirportXml(const std::string& icao) {
  if (const std::string addon = FindAddonAirportXml(icao); !addon.empty()) return AirportXmlPath("Addon\\" + addon);
  const std::string stock = AirportXmlPath("Stock\\" + icao + ".xml");
  return FileExists(stock) ? stock : AirportXmlPath(icao + ".xml");
}

// The other end lies 18 numbers away with left and right swapped: 9 and "L" give "9L" and "27R",
// 36 and "C" give "36C" and "18C". An "N" stands for no letter.
void NameRunwayEnds(SurfaceRunway& runway, int number, std::string letter) {
  if (EqualsIgnoringCase(letter, "N")) letter.clear();
  const std::string opposite_letter = letter == "L" ? "R" : letter == "R" ? "L" : letter;
  runway.ident = std::to_string(number) + letter;
  runway.opposite_ident = std::to_string(number <= 18 ? number + 18 : number - 18) + opposite_letter;
}

TaxiPathType PathType(const std::string& word) {
  constexpr std::pair<const char*, TaxiPathType> kTypes[] = {{"RUN", TaxiPathType::Runway},
                                                             {"TAX", TaxiPathType::Taxiway},
                                                             {"PAR", TaxiPathType::Parking},
                                                             {"PAT", TaxiPathType::Path}};
  // The caller passes three letters at most, so "TAXI" arrives as "TAX"; a word not in the table
  // becomes Other.
  for (const auto& [name, type] : kTypes) {
    if (EqualsIgnoringCase(word, name)) return type;
  }
  return TaxiPathType::Other;
}

// A corner is given in metres from its building, before the building is turned to its heading.
LatLon FootprintCorner(const SurfaceBuilding& building, double east_m, double north_m) {
  constexpr double kMeridianRadiusM = 6367449.158993346;
  constexpr double kEquatorRadiusM = 6378137.050041738;
  const LatLon centre = building.pos;
  // Metres over a radius give radians. A circle of latitude shrinks with the cosine, so at 60
  // degrees north 100 m east is about twice as many degrees of longitude as on the equator.
  const LatLon unturned{centre.lat + Degrees(north_m / kMeridianRadiusM),
                        centre.lon + Degrees(DivideOr(east_m, kEquatorRadiusM * CosDeg(centre.lat), 0))};
  const auto [distance, course] = GreatCircleDistanceCourse(centre, unturned);
  // Turning keeps the distance and adds the heading to the course: a corner due north of a
  // building with heading 90 ends up due east of it.
  return PointFromCourseDistance(centre, course + building.heading, distance);
}

// A tag outside the parent that it needs is passed over.
class SurfaceReader {
 public:
  SurfaceReader(const std::string& icao, double magvar) {
    surface_.ident = icao;
    surface_.magvar = magvar;
  }

  AirportSurface Read(std::string_view text) {
    bool in_data = false;
    for (const XmlTag& tag : ReadXmlTags(text)) {
      if (tag.Is("</FSData>")) break;
      in_data = in_data || tag.Is("<FSData");
      if (!in_data) continue;
      // Every method sees every tag, because one tag can matter to two of them: "<SceneryObject"
      // may place the airport and also opens a building's parent.
      ReadAirportTag(tag);
      ReadRunwayTag(tag);
      ReadTaxiwayTag(tag);
      ReadApronTag(tag);
      ReadBuildingTag(tag);
    }
    DropLoosePaths();
    return std::move(surface_);
  }

 private:
  // A file of scenery alone lies where its first object does.
  void ReadAirportTag(const XmlTag& tag) {
    // An airport tag sets the position whenever it comes; a scenery object does so only while the
    // position is still 0, 0.
    if (!tag.Is("<Airport") && !(tag.Is("<SceneryObject") && surface_.pos == LatLon{})) return;
    surface_.pos = tag.Position();
    if (tag.Has("magvar")) surface_.magvar = tag.Whole("magvar", 4);
  }

  void ReadRunwayTag(const XmlTag& tag) {
    if (tag.Is("<Runway")) {
      SurfaceRunway& runway = surface_.runways.emplace_back();
      runway.pos = tag.Position();
      runway.heading = tag.Number("heading", 5);
      runway.length_ft = tag.Feet("length", 6);
      runway.width_ft = tag.Feet("width", 5);
      // Without a designator both names stay empty.
      if (tag.Has("designator")) NameRunwayEnds(runway, tag.Whole("number", 2), tag.Text("designator", 1));
      in_runway_ = true;
    } else if (tag.Is("<OffsetThreshold") && in_runway_) {
      // The flag guarantees that there is a last runway and that it is still open.
      SurfaceRunway& runway = surface_.runways.back();
      // Any other word counts as the secondary end.
      const bool primary = tag.Text("end", 7) == "PRIMARY";
      (primary ? runway.primary_offset_length_ft : runway.secondary_offset_length_ft) = tag.Feet("length", 6);
      (primary ? runway.primary_offset_width_ft : runway.secondary_offset_width_ft) = tag.Feet("width", 5);
    } else if (tag.Is("</Runway>")) {
      in_runway_ = false;
    }
  }

  void ReadTaxiwayTag(const XmlTag& tag) {
    if (tag.Is("<TaxiwayPoint")) {
      // Paths refer to points by their order here, so none may be skipped or sorted.
      surface_.taxi_points.push_back({tag.Position()});
    } else if (tag.Is("<TaxiName")) {
      // The first name given for an index is kept. A path looks its name up at once, so a name
      // that comes after the path leaves it unnamed.
      taxi_names_.try_emplace(tag.Whole("index", 3), tag.Text("name", 3));
    } else if (tag.Is("<TaxiwayPath")) {
      const auto name = tag.Has("name") ? taxi_names_.find(tag.Whole("name", 3)) : taxi_names_.end();
      surface_.taxi_paths.push_back({.start = tag.Whole("start", 4),
                                     .end = tag.Whole("end", 4),
                                     .width_ft = tag.Feet("width", 5),
                                     .type_code = PathType(tag.Text("type", 3)),
                                     .name = name == taxi_names_.end() ? "" : name->second});
    } else if (const std::optional<SurfaceParking> gate = GateOfTag(tag)) {
      surface_.parkings.push_back(*gate);
    }
  }

  void ReadApronTag(const XmlTag& tag) {
    if (tag.Is("<Apron")) {
      surface_.aprons.emplace_back();
      in_apron_ = true;
    } else if (tag.Is("<Vertex") && in_apron_) {
      surface_.aprons.back().vertices.push_back(tag.Position());
    } else if (tag.Is("</Apron>")) {
      in_apron_ = false;
    }
  }

  void ReadBuildingTag(const XmlTag& tag) {
    if (tag.Is("<SceneryObject")) {
      // Serves as a template: each building inside the object starts as a copy with this position
      // and heading.
      scenery_object_ = SurfaceBuilding{.pos = tag.Position(16), .heading = tag.Number("heading", 7)};
    } else if (tag.Is("</SceneryObject>")) {
      scenery_object_.reset();
    } else if (tag.Is("<RectangularBuilding") && scenery_object_) {
      SurfaceBuilding& building = surface_.buildings.emplace_back(*scenery_object_);
      building.is_rectangular = true;
      building.size_x = tag.Whole("sizeX", std::string::npos);
      building.size_z = tag.Whole("sizeZ", std::string::npos);
      // The last building is now a rectangular one, and must not receive the polygons of a
      // footprint left open.
      in_footprint_ = false;
    } else if (tag.Is("<Footprint") && scenery_object_) {
      surface_.buildings.push_back(*scenery_object_);
      in_footprint_ = true;
    } else if (in_footprint_) {
      ReadFootprintTag(tag, surface_.buildings.back());
    }
  }

  void ReadFootprintTag(const XmlTag& tag, SurfaceBuilding& building) {
    if (tag.Is("<Poly")) {
      building.polygons.emplace_back();
    } else if (tag.Is("<Point") && !building.polygons.empty()) {
      // The corner is turned at once, which works because the building got its position and
      // heading when the footprint opened.
      building.polygons.back().points.push_back(FootprintCorner(building, tag.Number("X", 16), tag.Number("Y", 16)));
    } else if (tag.Is("</Footprint>")) {
      in_footprint_ = false;
    }
  }

  // Runs last because a path may come before its points. With 5 points, indexes 0 to 4 are kept.
  void DropLoosePaths() {
    const auto is_point = [this](int index) { return index >= 0 && index < Count(surface_.taxi_points); };
    std::erase_if(surface_.taxi_paths,
                  [&](const SurfaceTaxiPath& path) { return !is_point(path.start) || !is_point(path.end); });
  }

  AirportSurface surface_;
  std::map<int, std::string> taxi_names_;          // those read so far
  std::optional<SurfaceBuilding> scenery_object_;  // the place and heading of the open one
  bool in_runway_ = false;
  bool in_apron_ = false;
  bool in_footprint_ = false;
};

}  // namespace

void LoadAirportXml(SurfaceRole role, const std::string& icao) {
  if (role != SurfaceRole::None) airport_surface_role = role;
  // The code becomes part of a path, so anything but a plain file name loads nothing, though the
  // role has already changed.
  if (!IsPlainFileName(icao)) return;
  if (const std::optional<std::string> text = ReadFile(FindAirportXml(icao), kLargestAirportXml)) {
    // The whole surface is replaced, so nothing of the previous airport remains. The aircraft's
    // variation holds unless the file gives its own.
    airport_surface = SurfaceReader(icao, flight.mgvar).Read(*text);
  }
}

}  // namespace k40::deck
