// The database's point files: each input stands in for all of them, and its first words are then looked up.
#include "navdata/airports.h"
#include "navdata/database.h"
#include "navdata/indexed_file.h"
#include "navdata/nearest.h"
#include "scratch_root.h"
#include "support/text.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  const std::string_view text = fuzz::AsText(data, size);
  for (const char* file : {"ints.txt", "awys.txt", "apts.txt", "navs.txt", "landmarks.txt"}) {
    fuzz::PutFile(std::string("Veltrane/ZXK40/Navdata/") + file, text);
  }
  LoadNavdata();
  std::string_view rest = text;
  const std::string word(TakeWord(rest));
  ReadAirway(word, TakeWord(rest));
  ReadAirport(ToUpper(word));
  FindAirportByIdent(word);
  const LatLon place{LeadingNumber(TakeWord(rest)), LeadingNumber(TakeWord(rest))};
  for (const PointList* list :
       {&navdata.intersection_list, &navdata.airway_fix_list, &navdata.airport_list, &navdata.navaid_list}) {
    list->Nearest(place);
    list->Within(place, 50);
  }
  FreeNavdata();
  return 0;
}

}  // namespace k40::deck
