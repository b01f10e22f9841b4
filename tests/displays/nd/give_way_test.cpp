#include <string>
#include <vector>

#include "common/check_modes.h"
#include "common/edge.h"
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "displays/nd/state.h"
#include "displays/units/composition.h"
#include "displays/units/content.h"
#include "displays/units/state.h"
#include "fixture/flight_deck.h"
#include "navdata/database.h"
#include "navdata/nearby.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr LatLon kPlanCentre{47, -122};
constexpr int kAirportRows = 20;  // in a square a minute apart, all on the map: more than a pass looks at between parts

// The captain's ND in PLAN around a place far from the aircraft, on the whole inboard unit; the first officer's map
// lies around the aircraft.
class PlanMapGivingWay : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    irs.left.aligned = irs.right.aligned = true;
    std::vector<NavFix> airports;
    for (int row = 0; row < kAirportRows; ++row) {
      for (int column = 0; column < kAirportRows; ++column) {
        const LatLon at{kPlanCentre.lat + (row - kAirportRows / 2) / 60.0,
                        kPlanCentre.lon + (column - kAirportRows / 2) / 60.0};
        airports.push_back({.ident = Format("A%03d", row * kAirportRows + column), .pos = at, .kind = "APT"});
      }
    }
    navdata.airport_list = PointList(airports);
    nearby = {};                                                 // as cut from the database before
    flight.plane_pos = {kPlanCentre.lat - 30, kPlanCentre.lon};  // 1800 NM away
    NdSettings& captain = nd_settings[Side::Capt];
    captain.nd_mode = NdMode::Plan;
    captain.nd_map_center = kPlanCentre;
    captain.nd_apt_on = true;
    efis[Side::Capt].rng_nm = 40;
    display_units.du_capt_inb_mode = kFullNdContent;
  }

  // The airports' names, as a render pass draws them.
  static std::vector<std::string> AirportsDrawn() {
    std::vector<std::string> names;
    edge.EnterToDraw("test pass", [&] {
      Canvas canvas;
      canvas.Begin({kDuWidth, kDuHeight});
      DrawDisplayUnit(canvas, DisplayUnit::CaptInboard);
      const Recording& drawn = canvas.recording();
      for (const Recording::Text& text : drawn.texts) {
        const std::string name = drawn.characters.substr(text.characters.first, text.characters.count);
        if (name.size() == 4 && name.starts_with('A') && name.find_first_not_of("0123456789", 1) == name.npos) {
          names.push_back(name);
        }
      }
    });
    return names;
  }
};

// Another map's pass that comes in between groups of airports rebuilds the map list around its own centre: the pass
// goes on from where it was in a list for its own.
TEST_F(PlanMapGivingWay, EveryAirportIsDrawnThoughAnotherMapRebuildsTheListMeanwhile) {
  check_modes.give_way = false;
  const std::vector<std::string> undisturbed = AirportsDrawn();
  ASSERT_EQ(undisturbed.size(), kAirportRows * kAirportRows);  // far from the aircraft as near it
  check_modes.give_way = true;
  EXPECT_EQ(AirportsDrawn(), undisturbed);
}

}  // namespace
}  // namespace k40::deck
