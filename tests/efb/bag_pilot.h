/*
 * Turns key names, screen points and chart labels into mouse clicks on the captain's flight bag,
 * so that tests can work it as a pilot would. Screen positions go through OnBezel first, since
 * clicks are given in bezel units.
 */
#pragma once

#include "efb/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {

// Works the captain's flight bag with the mouse.
class BagPilot : public FlightDeck {
 protected:
  static constexpr char kBag[] = "efb_capt";
  static constexpr Point kMenu{75, 25};
  static constexpr Point kBack{130, 25};
  static constexpr Point kPageUp{185, 25};
  static constexpr Point kPageDown{240, 25};
  static constexpr Point kXfr{295, 25};
  static constexpr Point kPower{410, 45};
  static constexpr Point kZoomIn{75, 530};
  static constexpr Point kZoomOut{130, 530};
  static constexpr Point kRightArrow{355, 530};

  // From the screen's units to the bezel's.
  static Point OnBezel(double x, double y) { return {45 + (x + 0.5) * 338 / 340, 55 + (y + 0.5) * 446 / 448}; }

  void Press(Point key) { Click(kBag, key.x, key.y); }
  // Keys stand in two columns of eight, 52.7 apart. Key value 3 gives index 2, at (20, 216.4);
  // value 9 gives index 8 and starts the right column at (410, 111).
  void Press(EfbKey key) {
    const int index = static_cast<int>(key) - 1;
    Press(Point{index < 8 ? 20 : 410, 111 + 52.7 * (index % 8)});
  }
  void Touch(int x, int y) { Press(OnBezel(x, y)); }

  void ListCharts(const std::string& origin, const std::string& destination) {
    Press(kMenu);
    Press(EfbKey::L3);
    Press(EfbKey::L1);
    // The entry has to be in place before the key that takes it is pressed, so it is set again for
    // the destination.
    efb.efb_entry = origin;
    Press(EfbKey::R1);
    efb.efb_entry = destination;
    Press(EfbKey::R4);
  }

  // Touches the row of the chart list that reads so.
  void OpenChartNamed(std::string_view label) {
    // Tries the list as it stands, then a touch at (170, 390), then the next page. If the label is
    // still not there, value() throws and the test fails.
    if (!FindText(kBag, label)) Touch(170, 390);
    if (!FindText(kBag, label)) Press(kPageDown);
    const Point at = FindText(kBag, label).value().at;
    Press(OnBezel(at.x, at.y));
  }
};

}  // namespace k40::deck
