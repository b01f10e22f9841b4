#include "route/plans/host_plan.h"

#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/pln_file.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestHostPlan = 16 * kMegabyte;  // some hundred bytes a waypoint

// The simulator ends its lines, but a plan may come from another tool that leaves the last without an end. In XML every
// line ends in a tag's `>`; in key lines only a line cut before its value can be told.
bool EndsInCutHostPlanLine(std::string_view text) {
  if (!LacksLineEnd(text)) return false;
  if (!Contains(text, "<DepartureID>")) return EndsInCutKeyLine(text);
  const std::string_view last = LastLine(text);
  return !last.empty() && !last.ends_with('>');
}

constexpr StoredKind kHostPlanFile = {.cut_off = EndsInCutHostPlanLine};

double DegreesAndMinutes(const std::string& text, size_t degree_digits) {
  const size_t minutes_at = 1 + degree_digits;
  const double minutes = LeadingInt(Slice(text, minutes_at, 2)) + LeadingInt(Slice(text, minutes_at + 3, 1)) / 10.0;
  return LeadingInt(Slice(text, 1, degree_digits)) + minutes / 60;
}

}  // namespace

HostPlanConversion ConvertHostFlightPlan(const std::string& name) {
  const StoredText file = ReadStoredText(PlanLoadingPath(name), kLargestHostPlan, kHostPlanFile);
  if (file.fault != FileFault::None) return {.plan = file, .written = {.done = false}};
  HostPlanConversion conversion = {.plan = {.text = "[FlightPlan]\n"}};
  for (const PlnWaypoint& point : ParsePlnFile(file.text)) {
    conversion.plan.text +=
        Format("%-8s %-3.5f %-3.5f  %s\n", point.ident.c_str(), point.pos.lat, point.pos.lon, point.kind.c_str());
  }
  conversion.written = SaveStoredText(PlanLoadingPath(kConvertedPlanName), conversion.plan.text, kLargestHostPlan);
  return conversion;
}

LatLon ParseDegMinCoordinates(const std::string& latitude, const std::string& longitude) {
  return {DegreesAndMinutes(latitude, 2), DegreesAndMinutes(longitude, 3)};
}

}  // namespace k40::deck
