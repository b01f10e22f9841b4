// The procedure files, for the sample airports, loaded for every user of the database.
#include "navdata/airports.h"
#include "navdata/database.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  const std::string_view text = fuzz::AsText(data, size);
  for (const char* file : {"sids.txt", "stars.txt", "apps.txt", "apt_additional_info.txt"}) {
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
  }
  FreeNavdata();
  airports = {};
  return 0;
}

}  // namespace k40::deck
