/*
 * Works out which host the module runs in and which aircraft is loaded, from the names in the
 * host's root folder and from the installed Aircraft.cfg files. The aircraft's title picks one
 * section of one file, and that section's sim, model, panel and parking code fill the shared
 * airframe record. Text from those files is compared in lower case, so airframe.aircraft_title has
 * to be lower-cased before DetectAircraftVariant runs. The variant is adopted before the engines,
 * because the "ge" engine name is chosen by the variant.
 */
#include "core/server/detection.h"

#include <algorithm>
#include <optional>

#include "core/state.h"
#include "platform/system.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::string_view kStandardHostEntries[] = {"fsx.exe", "ace.exe", "simobjects", "Missions"};
constexpr int kEntriesThatProveStandardHost = 3;
constexpr std::uint64_t kLargestAircraftCfg = 4 * kMegabyte;  // some dozen liveries
constexpr std::string_view kProfessionalHostEntry = "Prepar3D.exe";

struct VariantNames {
  std::string_view model;
  std::string_view product_code;
  std::string_view arvon_engine;
};
constexpr VariantNames kVariants[] = {
    {"K40-8", "ZXK40-8", "ARVON-67"},
    {"K40-9", "ZXK40-9", "ARVON-70"},
    {"K40-10", "ZXK40-10", "ARVON-76"},
};

// What matters here of one section of an Aircraft.cfg, in lower case.
struct AircraftEntry {
  std::optional<std::string> title;
  std::optional<std::string> sim;
  std::optional<std::string> model;
  std::optional<std::string> panel;
  std::optional<std::string> atc_parking_codes;

  // A section counts once it has the wanted title and both a sim and a panel line; the values of
  // those two may still be empty here.
  bool Describes(const std::string& wanted_title) const { return title == wanted_title && sim && panel; }
  // These two keys are optional: finding both merely lets FindEntry stop reading early.
  bool IsComplete() const { return model && atc_parking_codes; }
};

constexpr std::pair<std::string_view, std::optional<std::string> AircraftEntry::*> kEntryKeys[] = {
    {"title=", &AircraftEntry::title},
    {"sim=", &AircraftEntry::sim},
    {"model=", &AircraftEntry::model},
    {"panel=", &AircraftEntry::panel},
    {"atc_parking_codes=", &AircraftEntry::atc_parking_codes},
};

// Lower case, and without the blanks around the "=", before a section's name or at the end.
std::string TidyLine(std::string_view raw) {
  // For example, "Title = K40-8 House" becomes "title=k40-8 house", which a plain prefix test
  // against kEntryKeys can match.
  std::string line = ToLower(raw);
  const std::size_t equals = line.find('=');
  if (equals != line.npos && line.find(' ') < equals) {
    line = ReplaceAll(Slice(line, 0, equals + 1), " ", "") + Slice(line, line.find_first_not_of(' ', equals + 1));
  }
  if (Contains(line, "[")) line.erase(0, line.find_first_not_of(" \t"));
  while (!line.empty() && IsBlank(line.back())) line.pop_back();
  return line;
}

std::optional<AircraftEntry> FindEntry(const std::vector<std::string>& lines, const std::string& title) {
  AircraftEntry entry;
  bool in_section = false;
  for (const std::string& raw : lines) {
    const std::string line = TidyLine(raw);
    if (line.starts_with('[')) {
      // The section just ended is judged before its values are cleared, so a match without a model
      // or a parking code is still kept.
      if (entry.Describes(title)) break;
      entry = {};
      in_section = true;
    }
    for (const auto& [key, value] : kEntryKeys) {
      if (in_section && line.starts_with(key)) entry.*value = line.substr(key.size());
    }
    if (entry.Describes(title) && entry.IsComplete()) break;
  }
  // The last section has no following header to end it, so it is judged here.
  return entry.Describes(title) ? std::optional(entry) : std::nullopt;
}

// Each installed aircraft's Aircraft.cfg, in the order of their folders, until `take` returns true.
template <typename Take>
void ForEachAircraftCfg(Take take) {
  const std::string airplanes = RootPath("SimObjects\\Airplanes");
  for (const std::string& folder : ListFolder(airplanes)) {
    const auto lines = ReadLines(airplanes + "\\" + folder + "\\Aircraft.cfg", kLargestAircraftCfg);
    if (lines && take(*lines)) return;
  }
}

std::optional<AircraftEntry> FindInstalledAircraft(const std::string& title) {
  std::optional<AircraftEntry> found;
  ForEachAircraftCfg(
      [&](const std::vector<std::string>& lines) { return (found = FindEntry(lines, title)).has_value(); });
  return found;
}

// Without a match every display stays dark, so the log says what was compared.
void LogUnknownAircraft(const std::string& title) {
  std::string titles;
  ForEachAircraftCfg([&](const std::vector<std::string>& lines) {
    for (const std::string& raw : lines) {
      const std::string line = TidyLine(raw);
      // The 6 is the length of "title="; the quotes and commas make a list such as "a", "b".
      if (line.starts_with("title=")) titles += (titles.empty() ? "\"" : ", \"") + line.substr(6) + "\"";
    }
    return false;
  });
  host->system->Log("No installed aircraft is titled \"" + title +
                    "\" with a sim and a panel; the titles found: " + (titles.empty() ? "none" : titles));
}

bool FolderHolds(const std::vector<std::string>& entries, std::string_view name) {
  return std::ranges::any_of(entries, [name](const std::string& entry) { return EqualsIgnoringCase(entry, name); });
}

void AdoptAirline(const std::string& code) {
  airframe.atc_parking_code = code;
  if (code.empty()) return;
  const bool has_announcements = FolderHolds(ListFolder(ProductPath("Sounds\\ZXPAS")), code);
  airframe.announcement_airline_folder = has_announcements ? code : "";
}

void AdoptVariant(const std::string& sim) {
  // The entry's text is lower case and the table's is upper case: "zxk40-9" is raised to
  // "ZXK40-9", which contains "K40-9".
  const auto named = [&](const VariantNames& variant) { return Contains(ToUpper(sim), variant.model); };
  const auto* variant = std::ranges::find_if(kVariants, named);
  if (variant == std::end(kVariants)) return;
  airframe.aircraft_model = variant->model;
  airframe.aircraft_product_code = variant->product_code;
}

bool AdoptEngines(const std::string& model) {
  if (model == "rr") {
    airframe.engine_type = "MORLAND 5";
  } else if (model == "ge") {
    const auto* variant = std::ranges::find(kVariants, airframe.aircraft_model, &VariantNames::model);
    // On a K40-9, "ge" gives ARVON-70; if aircraft_model matches no row, the first row's ARVON-67
    // is used.
    airframe.engine_type = (variant == std::end(kVariants) ? kVariants[0] : *variant).arvon_engine;
  } else {
    // Any other model fails the whole detection, although the airline and the variant have already
    // been adopted by then.
    return false;
  }
  return true;
}

}  // namespace

void DetectHostSim() {
  const std::vector<std::string> entries = ListFolder(host->system->RootFolder());
  const auto present = [&](std::string_view name) { return FolderHolds(entries, name); };
  // Checked first, so this entry decides even where three of the standard ones are present too;
  // with neither, the host type stays as it was.
  if (present(kProfessionalHostEntry)) {
    module_state.host_sim_type = HostSimType::Professional;
  } else if (std::ranges::count_if(kStandardHostEntries, present) >= kEntriesThatProveStandardHost) {
    module_state.host_sim_type = HostSimType::Standard;
  }
}

bool DetectAircraftVariant() {
  // The count goes up before the test, so this is true when it moves from 9 to 10 and on no later
  // call, which keeps the list of titles from being logged repeatedly.
  const bool last_attempt = ++airframe.detection_attempts == kMostDetectionAttempts;
  const std::optional<AircraftEntry> entry =
      airframe.aircraft_title.empty() ? std::nullopt : FindInstalledAircraft(airframe.aircraft_title);
  if (!entry || entry->sim->empty()) {
    if (last_attempt) LogUnknownAircraft(airframe.aircraft_title);
    return false;
  }

  if (entry->panel == "hires") airframe.hires_textures = true;
  AdoptAirline(ToUpper(entry->atc_parking_codes.value_or("")));
  AdoptVariant(*entry->sim);
  return AdoptEngines(entry->model.value_or(""));
}

}  // namespace k40::deck
