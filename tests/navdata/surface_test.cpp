/*
 * Checks that an airport's XML layout is read into the one global airport_surface, and that a gate
 * is then found in a text list or in that layout. The tests write their files through the fixture,
 * load by role and identifier, and compare what the global holds. Load hands out a reference to
 * that global, so a second load changes what the first reference shows.
 */
#include <algorithm>

#include "navdata/surface/airport_surface.h"
#include "navdata/surface/gates.h"
#include "navdata_test.h"

namespace k40::deck {
namespace {

class AirportLayout : public NavdataFolder {
 protected:
  // Each word goes on a line of its own, with a blank line after it; single quotes become double ones.
  static void WriteXml(const char* name, const std::string& words) {
    std::string text;
    // Each space ends a line, so a tag's name and its attributes land on different lines, and no
    // attribute value in these tests can hold a space.
    for (const char c : "<FSData > " + words + " </FSData>") {
      text += c == ' ' ? "\r\n\r\n\t" : std::string(1, c == '\'' ? '"' : c);
    }
    Write(name, text);
  }

  static const AirportSurface& Load(const std::string& words) {
    WriteXml("APT Data/ZZAA.xml", "<Airport lat='0.5' lon='-122.3456789' magvar='-17.9'> " + words);
    LoadAirportXml(SurfaceRole::Origin, "ZZAA");
    return airport_surface;
  }
};

TEST_F(AirportLayout, AnAddOnFileComesBeforeTheStockOneAndThatBeforeThePlainOne) {
  const std::pair<const char*, double> files[] = {
      {"apt data/zzaa.xml", 1}, {"apt data/Stock/zzaa.xml", 2}, {"apt data/Addon/my_zzaa.xml", 3}};
  // A suffix after the identifier rules a file out: this latitude of 9 is never loaded, while the
  // prefix in my_zzaa.xml is accepted.
  WriteXml("apt data/Addon/ZZAA_2.XML", "<Airport lat='9'>");
  for (const auto& [name, latitude] : files) {
    WriteXml(name, "<Airport lat='" + std::to_string(latitude) + "'>");
    LoadAirportXml(SurfaceRole::Origin, "ZZAA");
    EXPECT_EQ(airport_surface.pos.lat, latitude) << name;
  }

  // No file was written for ZZBB, so the surface loaded before stays, yet the role still changes.
  LoadAirportXml(SurfaceRole::Destination, "ZZBB");
  EXPECT_EQ(airport_surface.ident, "ZZAA");
  EXPECT_EQ(airport_surface_role, SurfaceRole::Destination);
}

TEST_F(AirportLayout, RunwaysAreNamedAtBothEndsAndMeasuredInFeet) {
  const AirportSurface& surface = Load(
      "<Runway lat='0.6' heading='163.27' length='3000.0M' width='150F' number='16' designator='LEFT'> "
      "<OffsetThreshold end='SECONDARY' length='500' width='45.0M'/> </Runway> "
      "<OffsetThreshold end='PRIMARY' length='700'/> "
      "<Runway number='09' designator='CENTER'> </Runway> <Runway number='36' designator='NONE'> </Runway> "
      "</FSData> <Runway number='01' designator='NONE'>");
  // Extra digits are cut, not rounded: rounding would give -122.34568 and -18.
  EXPECT_EQ(surface.pos, (LatLon{0.5, -122.34567}));
  EXPECT_EQ(surface.magvar, -17);
  // A leading zero is dropped. The far end differs by 18 and swaps left and right: 16L gives 34R,
  // 36 gives 18.
  EXPECT_EQ(Joined(surface.runways, &SurfaceRunway::ident), "16L 9C 36");
  ASSERT_EQ(Joined(surface.runways, &SurfaceRunway::opposite_ident), "34R 27C 18");
  const SurfaceRunway& runway = surface.runways[0];
  EXPECT_NEAR(runway.length_ft, 9842.52, 0.01);
  EXPECT_EQ(runway.width_ft, 150);
  EXPECT_EQ(runway.heading, 163.2);
  EXPECT_EQ(runway.secondary_offset_length_ft, 500);
  EXPECT_EQ(runway.primary_offset_length_ft, 0);
  EXPECT_EQ(surface.runways[1].pos.lat, 0);

  EXPECT_TRUE(Load("").runways.empty());
}

TEST_F(AirportLayout, TaxiwaysTakeTheirNamesAndThoseToNowhereAreLeftOut) {
  const AirportSurface& surface = Load(
      "<TaxiwayPoint lat='1' lon='2'/> <TaxiName index='10' name='A'/> <TaxiName index='105' name='BCDE'/> "
      "<TaxiwayPath type='TAXI' start='0' end='1' name='105'/> <TaxiwayPath start='0' end='2' name='10'/> "
      "<TaxiwayPath start='-1' end='1' name='10'/> <TaxiwayPath type='runway' start='1' end='0' name='7'/> "
      "<TaxiName index='7' name='Z'/> <TaxiwayPoint lat='3' lon='4'/>");
  // Points 0 and 1 exist, so the paths to point 2 and from -1 go. Point 1 is written last, so
  // paths can only be judged once the whole file is read.
  ASSERT_EQ(surface.taxi_paths.size(), 2U);
  EXPECT_EQ(Joined(surface.taxi_paths, &SurfaceTaxiPath::name), "BCD");
  EXPECT_EQ(surface.taxi_paths[0].type_code, TaxiPathType::Taxiway);
  EXPECT_EQ(surface.taxi_paths[1].type_code, TaxiPathType::Runway);
  EXPECT_EQ(surface.taxi_points[surface.taxi_paths[0].end].pos, (LatLon{3, 4}));
}

TEST_F(AirportLayout, ApronsAndBuildingsKeepOnlyTheirOwnCorners) {
  const AirportSurface& surface = Load(
      "<Vertex lat='9'/> <Poly > <Point X='9'/> <Apron > <Vertex lat='1' lon='2'/> </Apron> <Vertex lat='9'/> "
      "<SceneryObject lat='0' lon='1' heading='90'> <Footprint > <Point X='9'/> "
      "<Poly > <Point X='926' Y='1852'/> </Poly> </Footprint> <Point X='9'/> </SceneryObject> "
      "<SceneryObject lat='2' lon='3'> <RectangularBuilding sizeX='40.9' sizeZ='25'/> </GenericBuilding>");
  ASSERT_EQ(surface.aprons.size(), 1U);
  EXPECT_EQ(surface.aprons[0].vertices, (std::vector<LatLon>{{1, 2}}));
  ASSERT_EQ(surface.buildings.size(), 2U);
  ASSERT_EQ(surface.buildings[0].polygons.at(0).points.size(), 1U);
  // 926 m is 0.5 nm and 1852 m is 1 nm. With the building turned to 090, X points south and Y
  // east, so from 60 nm east the corner lies at 61.
  EXPECT_TRUE(IsAt(surface.buildings[0].polygons[0].points[0], AtNm(-0.5, 61)));
  const SurfaceBuilding& box = surface.buildings[1];
  EXPECT_TRUE(box.is_rectangular);
  EXPECT_EQ(std::tuple(box.pos.lon, box.size_x, box.size_z, box.heading), std::tuple(3.0, 40.0, 25.0, 0.0));
}

TEST_F(AirportLayout, AGateIsSoughtInTheListAndThenInTheLayout) {
  Write("Parking.txt", "[zzaa]\nA12 1 1\nA12 2 3\nA13\n\n[ZZBB]\nB1 5 5\n");
  const AirportSurface& surface = Load(
      "<TaxiwayParking lat='8' lon='8' name='PARKING' number='7'/> "
      "<TaxiwayParking lat='4' lon='5' name='GATE_B' number='12'/> <TaxiwayParking name='GATE' number='1234'/>");
  EXPECT_EQ(Joined(surface.parkings, &SurfaceParking::number), "12 123");

  // A12 is listed twice and the later line wins, whatever the case of the letters. A13 has no
  // position in the list, nor 123 in the layout, yet both count as found.
  const std::pair<const char*, LatLon> gates[] = {{"A13", {}}, {"123", {}}, {"a12", {2, 3}}, {"12", {4, 5}}};
  for (const auto& [gate, pos] : gates) {
    EXPECT_TRUE(FindGatePosition("ZZAA", gate)) << gate;
    EXPECT_EQ(reference_gate.gate_name, gate);
    EXPECT_EQ(reference_gate.gate_pos, pos) << gate;
  }
  // B1 is listed under the other airport, and B12 shows that the letter in GATE_B is no part of
  // the number. A failed search leaves the last gate found in place.
  for (const char* unknown : {"B1", "B12", "7", ""}) EXPECT_FALSE(FindGatePosition("ZZAA", unknown)) << unknown;
  EXPECT_EQ(reference_gate.gate_name, "12");
}

}  // namespace
}  // namespace k40::deck
