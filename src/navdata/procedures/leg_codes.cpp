#include "navdata/procedures/leg_codes.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

std::optional<LatLon> ParseSidStarLeg(std::string_view code, const CodedLegSetting& setting) {
  // PENDING
  return {};
}

std::optional<LatLon> ParseStarLegCode(std::string_view code, const CodedLegSetting& setting) {
  // PENDING
  return {};
}

ApproachLegPath ParseApproachLeg(std::string_view code, const CodedLegSetting& setting) {
  // PENDING
  return {};
}

}  // namespace k40::deck
