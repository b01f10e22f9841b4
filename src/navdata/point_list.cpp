#include "navdata/point_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>

#include "navdata/geodesy.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr uint32_t kNoPoint = UINT32_MAX;
constexpr int kBandCount = 180;
constexpr double kNmPerDegree = 60;
constexpr double kAntipodeNm = 180 * kNmPerDegree;

// Well above the error of a single-precision dot product. Points this close to a circle are measured exactly.
constexpr float kCosineMargin = 4e-6F;

int BandOf(double latitude) { return latitude > -90 ? static_cast<int>(std::min(latitude + 90, kBandCount - 1.0)) : 0; }

struct UnitVector {
  float x, y, z;
};

UnitVector UnitVectorOf(LatLon place) {
  const auto lat = static_cast<float>(Radians(place.lat));
  const auto lon = static_cast<float>(Radians(place.lon));
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// A damaged file can hold a latitude beyond the pole: this is where such a point lies on the sphere.
double TrueLatitude(double latitude) {
  return std::abs(latitude) <= 90 ? latitude : Degrees(std::asin(SinDeg(latitude)));
}

}  // namespace

PointList::PointList(std::vector<NavFix> points) : points_(std::move(points)) {
  IndexIdents();
  IndexPositions();
}

void PointList::IndexIdents() {
  bucket_heads_.assign(std::bit_ceil(size() + 1), kNoPoint);
  next_in_bucket_.resize(size());
  // From the back, so that each chain runs in file order.
  for (auto index = static_cast<uint32_t>(size()); index-- > 0;) {
    const size_t bucket = std::hash<std::string_view>{}(points_[index].ident) & (bucket_heads_.size() - 1);
    next_in_bucket_[index] = bucket_heads_[bucket];
    bucket_heads_[bucket] = index;
  }
}

void PointList::IndexPositions() {
  band_starts_.assign(kBandCount + 1, 0);
  for (const NavFix& point : points_) ++band_starts_[BandOf(TrueLatitude(point.pos.lat)) + 1];
  std::partial_sum(band_starts_.begin(), band_starts_.end(), band_starts_.begin());

  std::vector<uint32_t> next_free = band_starts_;
  directions_.resize(size());
  for (uint32_t index = 0; index < size(); ++index) {
    const LatLon pos = points_[index].pos;
    const auto [x, y, z] = UnitVectorOf(pos);
    directions_[next_free[BandOf(TrueLatitude(pos.lat))]++] = {x, y, z, index};
  }
}

uint32_t PointList::FirstInBucket(std::string_view ident) const {
  return empty() ? kNoPoint : bucket_heads_[std::hash<std::string_view>{}(ident) & (bucket_heads_.size() - 1)];
}

PointRefs PointList::WithIdent(std::string_view ident) const {
  PointRefs found;
  for (uint32_t index = FirstInBucket(ident); index != kNoPoint; index = next_in_bucket_[index]) {
    if (points_[index].ident == ident) found.push_back(&points_[index]);
  }
  return found;
}

const NavFix* PointList::Find(std::string_view ident) const {
  const PointRefs found = WithIdent(ident);
  return found.empty() ? nullptr : found.front();
}

PointRefs PointList::Within(LatLon centre, double radius_nm) const {
  if (empty()) return {};
  const double reach = std::min(radius_nm, kAntipodeNm) / kNmPerDegree;
  const double latitude = TrueLatitude(centre.lat);
  const uint32_t first = band_starts_[BandOf(latitude - reach - 0.01)];
  const uint32_t last = band_starts_[BandOf(latitude + reach + 0.01) + 1];
  const auto rim = static_cast<float>(CosDeg(reach));
  const UnitVector axis = UnitVectorOf(centre);

  // One bit for each point brings the hits back into file order without sorting.
  std::vector<uint64_t> hits(size() / 64 + 1);
  size_t count = 0;
  for (uint32_t entry = first; entry < last; ++entry) {
    const Direction& direction = directions_[entry];
    const float beyond_rim = direction.x * axis.x + direction.y * axis.y + direction.z * axis.z - rim;
    const bool inside = std::abs(beyond_rim) < kCosineMargin
                            ? DistanceNm(centre, points_[direction.point].pos) <= radius_nm
                            : beyond_rim > 0;
    hits[direction.point / 64] |= uint64_t{inside} << direction.point % 64;
    count += inside;
  }

  PointRefs found(count);
  auto out = found.begin();
  for (size_t word = 0; word < hits.size(); ++word) {
    for (uint64_t bits = hits[word]; bits != 0; bits &= bits - 1) *out++ = &points_[word * 64 + std::countr_zero(bits)];
  }
  return found;
}

const NavFix* PointList::Nearest(LatLon place) const {
  constexpr double kFirstRadiusNm = 15;
  constexpr double kWidening = 4;
  for (double radius = kFirstRadiusNm; radius < kAntipodeNm * kWidening; radius *= kWidening) {
    const PointRefs found = Within(place, radius);
    if (found.empty()) continue;
    return *std::ranges::min_element(found, {}, [place](const NavFix* point) { return DistanceNm(place, point->pos); });
  }
  return nullptr;
}

}  // namespace k40::deck
