/*
 * Draws the departure report from the flight log, the thrust marks and the takeoff reference.
 * Values are formatted anew at each drawing, with dashes for times and fuel not yet recorded. The
 * pilot options and the two lower boxes are fixed.
 */
#include "cdu/performance_state.h"
#include "controls/state/engines.h"
#include "datalink/comm/pages.h"
#include "fmc/guidance_state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr FixedText kLabels[] = {
    {"OUT TIME:", {26, 95}},           {"OFF TIME:", {151, 95}},   {"FUEL ON BOARD:", {1, 115}},
    {"TKO N1:", {161, 135}},           {"TKO FLAPS:", {141, 155}}, {"TAKEOFF PILOT:", {61, 185}},
    {"SUPPLEMENTAL TEST:", {81, 290}},
};

constexpr FixedText kTakeoffPilots[] = {
    {"CAPTAIN:", {91, 205}},
    {"FIRST OFFICER 1:", {91, 225}},
    {"FIRST OFFICER 2:", {91, 245}},
    {"FIRST OFFICER 3:", {91, 265}},
};

// A negative hour means no time recorded. Zero is midnight and is shown: hour 0 and minute 5 give
// "00:05".
std::string TimeText(double hour, double minute) {
  return hour >= 0 ? Format("%02.0f:%02.0f", hour, minute) : " -- :-- ";
}

// Shows thousands with one decimal, so 24300 becomes "24.3"; zero and below give dashes.
std::string FuelText(double pounds) { return pounds > 0 ? Format("%.1f", pounds / 1000) : " ---.- "; }

}  // namespace

void DrawCommDepartureReport(CommScreen& screen) {
  screen.TimeAndTitle({99, 63}, "DEPARTURE REPORT");
  screen.Labels(kLabels);
  screen.EntryBox({91, 95, 30, 12}, TimeText(flight_log.pushback_hour, flight_log.pushback_minute));
  screen.EntryBox({201, 95, 30, 12}, TimeText(flight_log.takeoff_hour, flight_log.takeoff_minute));
  screen.EntryBox({91, 115, 30, 12}, FuelText(flight_log.pushback_fuel));
  screen.EntryBox({201, 135, 30, 12}, Format("%.1f", thrust_marks.fadec_amber_line));
  // B0 is the degree sign in the single-byte Latin character set.
  screen.EntryBox({201, 155, 15, 12}, Format("%d\xB0", takeoff_ref.to_flaps));

  screen.Labels(kTakeoffPilots);
  // The option takes its height from the label, so moving a label in kTakeoffPilots moves its
  // option along. None is shown as chosen.
  for (const FixedText& pilot : kTakeoffPilots) screen.Option({81, pilot.at.y}, false);
  for (const Rect box : {Rect{81, 305, 160, 12}, Rect{81, 325, 175, 12}}) {
    screen.EntryBox(box, "-------------------------");
  }
}

}  // namespace k40::deck
