// The procedure files and the airports' radio frequencies, loaded for the sample airports by every user of the
// database, and drawn as charts.
#include "efb/charts/items.h"
#include "navdata/airports.h"
#include "navdata/database.h"
#include "route/procedures/fmc_airports.h"
#include "scratch_root.h"

namespace k40::deck {
namespace {

// What the flight bag's charts make of the procedures.
void DrawCharts() {
  for (const Procedure& sid : airports.efb_departure_airport.sids) BuildSidChartItems(sid);
  for (const Procedure& star : airports.efb_arrival_airport.stars) BuildStarChartItems(star);
  for (const Procedure& approach : airports.efb_arrival_airport.approaches) {
    BuildApproachChartItems(approach);
    BuildApproachChartHeader(airports.efb_arrival_airport, approach);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  const std::string_view text = fuzz::AsText(data, size);
  for (const char* file : {"sids.txt", "stars.txt", "apps.txt", "apt_additional_info.txt", "aptcomms.txt"}) {
    fuzz::PutFile(std::string("Veltrane/ZXK40/Navdata/") + file, text);
  }
  LoadNavdata();
  for (const std::string icao : {"KSEA", "KPDX", "KSFO"}) {
    LoadDepartureAirportFmc(icao);
    LoadArrivalAirportFmc(icao);
    LoadDepartureAirportEfb(icao);
    LoadArrivalAirportEfb(icao);
    LoadApproachAirportReposition(icao);
    LoadPerformanceRunways(PerformanceRunways::Takeoff, icao);
    LoadAirportAdditionalInfo(icao);
    DrawCharts();
  }
  FreeNavdata();
  airports = {};
  return 0;
}

}  // namespace k40::deck
