#include "route/plans/host_plan.h"

#include "route/plans/stored_files.h"
#include "support/files.h"
#include "support/pln_file.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestHostPlan = 16 * kMegabyte;  // some hundred bytes a waypoint

double DegreesAndMinutes(const std::string& text, size_t degree_digits) {
  const size_t minutes_at = 1 + degree_digits;
  const double minutes = LeadingInt(Slice(text, minutes_at, 2)) + LeadingInt(Slice(text, minutes_at + 3, 1)) / 10.0;
  return LeadingInt(Slice(text, 1, degree_digits)) + minutes / 60;
}

}  // namespace

bool ConvertHostFlightPlan(const std::string& name) {
  const std::optional<std::string> text = ReadFile(PlanLoadingPath(name), kLargestHostPlan);
  if (!text) return false;
  std::string converted = "[FlightPlan]\n";
  for (const PlnWaypoint& point : ParsePlnFile(*text)) {
    converted +=
        Format("%-8s %-3.5f %-3.5f  %s\n", point.ident.c_str(), point.pos.lat, point.pos.lon, point.kind.c_str());
  }
  return SaveFile(PlanLoadingPath(kConvertedPlanName), converted);
}

LatLon ParseDegMinCoordinates(const std::string& latitude, const std::string& longitude) {
  return {DegreesAndMinutes(latitude, 2), DegreesAndMinutes(longitude, 3)};
}

}  // namespace k40::deck
