/*
 * Lists the departure and arrival procedures of the loaded airports and looks for an image of
 * each. Images are recognised by their file names, read at fixed positions after a four-letter
 * airport code. The folder is read once per call of ListChartFiles, and both listers search the
 * same names.
 */
#include "efb/charts/chart_files.h"

#include <algorithm>

#include "efb/charts/state.h"
#include "navdata/airports.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::string_view kImageSuffixes[] = {".BMP", ".PNG", ".JPG", ".JPEG"};

// Where the parts of an image's name begin. Any character may part them.
constexpr size_t kKindAt = 5;
constexpr size_t kApproachTypeAt = 9;
// In KSEA_APP_ILS_16L.bmp the kind begins at 5, the approach type at 9 and the runway at 13.
constexpr size_t kRunwayAt = 13;

std::vector<std::string> ChartImageNames() {
  std::vector<std::string> names = ListFiles(ChartImagePath(""));
  std::erase_if(names, [](const std::string& name) {
    // Capitals are used for the ending alone, so ".png" passes too. The later comparisons take the
    // name as it is written.
    return std::ranges::none_of(kImageSuffixes, [&](auto suffix) { return ToUpper(name).ends_with(suffix); });
  });
  return names;
}

// "PUGET1" gives "PUGET", and "BPK7F" gives "BPKF".
std::string WithoutRevisionDigit(std::string name) {
  if (!name.empty() && IsDigit(name.back())) return name.erase(name.size() - 1);
  if (name.size() >= 2 && IsDigit(name[name.size() - 2])) name.erase(name.size() - 2, 1);
  return name;
}

// A procedure's name always has a revision, last or last but one.
std::string WithoutRevision(std::string name) {
  if (!name.empty() && IsDigit(name.back())) return name.erase(name.size() - 1);
  // Drops the last but one character whatever it is, where WithoutRevisionDigit drops it only if
  // it is a digit.
  if (name.size() >= 2) name.erase(name.size() - 2, 1);
  return name;
}

// An image of another revision of the procedure serves too.
bool IsImageOfRoute(const std::string& image, const ChartFileEntry& entry) {
  if (image.find(entry.kind) != kKindAt) return false;
  // Skips the kind and one separator: for KSEA_SID_PUGET1.png, 5 + 3 + 1 = 9.
  const size_t name_at = kKindAt + entry.kind.size() + 1;
  // If the text occurs in the name at all, its place decides, and other revisions are not tried.
  if (Contains(image, entry.match_text)) return image.find(entry.match_text) == name_at;
  const size_t dot = image.find('.');
  const std::string name = Slice(image, name_at, dot >= name_at ? dot - name_at : std::string::npos);
  // An image named PUGET2 fits the procedure PUGET1, as both come down to PUGET.
  return WithoutRevisionDigit(name) == WithoutRevision(entry.match_text);
}

// An image serves every approach to its runway.
bool IsImageOfApproach(const std::string& image, const ChartFileEntry& entry) {
  // A name without "ILS" in it has to have "RNV" at the type's position.
  return image.find("APP") == kKindAt && image.find(Contains(image, "ILS") ? "ILS" : "RNV") == kApproachTypeAt &&
         image.find(entry.runway) == kRunwayAt;
}

// Holds references, so the list, the code and the image names must outlive it.
struct ChartLister {
  std::vector<ChartFileEntry>& list;
  const std::string& icao;
  const std::vector<std::string>& images;

  void Add(ChartFileEntry entry, bool (*is_its_image)(const std::string&, const ChartFileEntry&)) const {
    for (const std::string& image : images) {
      // The search goes on after a match, so the last of several fitting images is kept. A
      // procedure without one is still listed.
      if (image.starts_with(icao) && is_its_image(image, entry)) entry.image_file = image;
    }
    list.push_back(std::move(entry));
  }

  void AddRoutes(const char* kind, const std::vector<Procedure>& procedures) const {
    for (int index = 0; index < Count(procedures); ++index) {
      const Procedure& procedure = procedures[index];
      Add({kind, procedure.name, procedure.header_text, procedure.runways, "", index}, IsImageOfRoute);
    }
  }

  void AddApproaches(const std::vector<Procedure>& approaches) const {
    for (int index = 0; index < Count(approaches); ++index) {
      const Procedure& approach = approaches[index];
      Add({approach.type_text, approach.name, approach.runways, approach.runways, "", index}, IsImageOfApproach);
    }
  }
};

}  // namespace

std::string ChartImagePath(std::string_view file_name) { return ProductPath("EFB\\Charts\\" + std::string(file_name)); }

void ListChartFiles() {
  const std::vector<std::string> images = ChartImageNames();
  const DepartureAirport& origin = airports.efb_departure_airport;
  const ArrivalAirport& destination = airports.efb_arrival_airport;
  // The listers only append, so without clearing, a second call would list the procedures twice.
  efb_charts.efb_departure_chart_files.clear();
  efb_charts.efb_arrival_chart_files.clear();

  const ChartLister departures{efb_charts.efb_departure_chart_files, origin.icao, images};
  departures.AddRoutes("SID", origin.sids);
  const ChartLister arrivals{efb_charts.efb_arrival_chart_files, destination.icao, images};
  arrivals.AddRoutes("STAR", destination.stars);
  arrivals.AddApproaches(destination.approaches);
}

}  // namespace k40::deck
