/*
 * Stores wind layers on legs of the modified route and works out the wind along legs of the active
 * one. A layer whose altitude is not above 0 is an empty slot. Adding a layer sorts the slots
 * again, and WindAlongRoute prefers the descent forecast to the leg's own layers if a forecast
 * level is in use.
 */
#include "route/leg_winds.h"

#include <algorithm>
#include <span>

#include "cdu/performance_state.h"
#include "common/flight_data.h"
#include "common/messages.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

bool InUse(const WindLayer& layer) { return layer.wind_alt > 0; }

// Winds are not interpolated: the nearest layer applies unchanged.
double Tailwind(std::span<const WindLayer> layers, double altitude_ft, int from_leg, int to_leg) {
  const auto gap = [altitude_ft](const WindLayer& layer) { return std::abs(altitude_ft - layer.wind_alt); };
  const WindLayer* nearest = nullptr;
  for (const WindLayer& layer : layers) {
    if (InUse(layer) && (nearest == nullptr || gap(layer) < gap(*nearest))) nearest = &layer;
  }
  if (nearest == nullptr) return 0;

  const LatLon from = to_leg == route.stpos ? flight.plane_pos : ActiveLeg(from_leg).pos;
  // Positive is a tailwind: on a course of 090, 50 knots from 270 give -50 * cos(180) = +50.
  return -nearest->wind_spd * CosDeg(nearest->wind_dir - TrueCourse(from, ActiveLeg(to_leg).pos));
}

}  // namespace

void AddLegWindLayer(int leg, int altitude_ft, Side side) {
  if (!HasIndex(route.modified_route_legs, leg)) return;
  auto& layers = route.modified_route_legs[leg].wind_layers;
  // Searched from the back, so in a sorted list the empty slot next to the layers in use is taken.
  const auto slot = std::find_if_not(layers.rbegin(), layers.rend(), InUse);
  if (slot == layers.rend()) return PostFmcMessage(side, Message::TooManyWindAltitudes);
  slot->wind_alt = altitude_ft;
  SortLegWindLayers(leg);
}

void SortLegWindLayers(int leg) {
  if (!HasIndex(route.modified_route_legs, leg)) return;
  auto& layers = route.modified_route_legs[leg].wind_layers;

  // A layer never moves up past an empty slot, so the empty ones stay on top.
  const auto out_of_order = [](const WindLayer& below, const WindLayer& above) {
    return InUse(above) && below.wind_alt > above.wind_alt;
  };
  const auto next_pair = [&] { return std::adjacent_find(layers.rbegin(), layers.rend(), out_of_order); };
  // In reverse order, so lower altitudes end up at the back: 0, 30000, 35000, 20000 becomes 0,
  // 35000, 30000, 20000.
  for (auto pair = next_pair(); pair != layers.rend(); pair = next_pair()) std::iter_swap(pair, pair + 1);

  // Not before the sort: as 0 it would be an empty slot that the layers below could not pass.
  for (WindLayer& layer : layers) {
    if (layer.wind_alt == kDeletedWindLayerAlt) layer.wind_alt = 0;
  }
}

double WindAtLegAltitude(int from_leg, int to_leg) {
  const RouteLeg& from = ActiveLeg(from_leg);
  // On the leg being flown the aircraft's present altitude counts, not a prediction.
  return Tailwind(from.wind_layers, to_leg == route.stpos ? flight.plane_alt : from.alt, from_leg, to_leg);
}

double WindAlongRoute(int from_leg, int to_leg) {
  std::array<WindLayer, 4> forecast;
  // The forecast may have at most four levels, since the copy does not check the room.
  std::ranges::transform(descent_forecast.desc_forecast_winds, forecast.begin(), [](const DescForecastWind& level) {
    return WindLayer{level.altitude, level.direction, level.speed};
  });
  if (std::ranges::none_of(forecast, InUse)) return WindAtLegAltitude(from_leg, to_leg);
  return Tailwind(forecast, ActiveLeg(from_leg).alt, from_leg, to_leg);
}

}  // namespace k40::deck
