/*
 * Stores navigation points in compact records and answers queries by identifier and by position.
 * The Builder appends points, and its Finish closes the text pool and builds two indexes: a
 * chained hash table of identifiers, and unit vectors grouped by bands of latitude. Queries return
 * numbers of points beside a pointer to the list, in file order. Nearest rests on Within, which
 * narrows the search to a few bands and compares cosines before it measures any distance.
 */
#include "navdata/point_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "navdata/geodesy.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// Marks an empty bucket and the end of a chain, so no point may have this number.
constexpr uint32_t kNoPoint = UINT32_MAX;
constexpr int kBandCount = 180;
constexpr double kNmPerDegree = 60;
// Half the way round the earth, 10800 NM: no two points lie farther apart.
constexpr double kAntipodeNm = 180 * kNmPerDegree;

// Well above the error of a single-precision dot product. Points this close to a circle are measured exactly.
constexpr float kCosineMargin = 4e-6F;

// Band 0 begins at the south pole, so latitude 51.5 falls in band 141. Values beyond either pole
// are held to the end bands, which lets Within pass limits such as 95; 90 itself belongs to band
// 179.
int BandOf(double latitude) { return latitude > -90 ? static_cast<int>(std::min(latitude + 90, kBandCount - 1.0)) : 0; }

struct UnitVector {
  float x, y, z;
};

// The dot product of two such vectors is the cosine of the angle between them.
UnitVector UnitVectorOf(LatLon place) {
  const auto lat = static_cast<float>(Radians(place.lat));
  const auto lon = static_cast<float>(Radians(place.lon));
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// A damaged file can hold a latitude beyond the pole: this is where such a point lies on the sphere.
double TrueLatitude(double latitude) {
  // A latitude of 100 becomes 80, which agrees with the unit vector of the same point. Left alone
  // it would be filed in band 179, where a search around its true place might not look.
  return std::abs(latitude) <= 90 ? latitude : Degrees(std::asin(SinDeg(latitude)));
}

// A field that only some points have takes room once one of them has it: the points before it are given `none`.
template <typename Value>
void AddToColumn(std::vector<Value>& column, size_t index, Value value, Value none) {
  // While no point has the field the column stays empty, and View leaves the field at its default.
  if (column.empty() && value == none) return;
  // If point 5 is the first with a value, five fillers go in before it. From then on the column
  // has one entry per point and this does nothing.
  column.resize(index, none);
  column.push_back(value);
}

}  // namespace

// Copies the texts, so the result may outlive the list.
NavFixView::operator NavFix() const {
  return {.ident = std::string(ident),
          .name = std::string(name),
          .pos = pos,
          .kind = std::string(kind),
          .freq = std::string(freq),
          .longest_runway_ft = longest_runway_ft,
          .elevation_text = std::string(elevation_text)};
}

PointRefs::PointRefs(std::initializer_list<PointRef> points) {
  for (const PointRef point : points) push_back(point);
}

// Numbers mean the same points only within one list, but two empty sets are equal whatever lists
// they came from.
bool PointRefs::operator==(const PointRefs& other) const {
  return indexes_ == other.indexes_ && (empty() || list_ == other.list_);
}

void PointRefs::push_back(PointRef point) {
  if (point.list() != list_) {
    indexes_.clear();
    list_ = point.list();
  }
  // Nothing is sorted here. The caller has to add points in list order, which the intersection in
  // NearbyList::Within relies on.
  indexes_.push_back(point.index());
}

PointList::Builder::Builder(size_t expected_count) { list_.points_.reserve(expected_count); }

void PointList::Builder::Add(const NavFixView& point) {
  const size_t index = list_.points_.size();
  // Checked before the record is added, so that no point is given the number reserved for
  // kNoPoint.
  if (index == kNoPoint) throw std::length_error("more navigation points than a list can number");
  StoredPoint& stored = list_.points_.emplace_back();
  stored.pos = point.pos;
  constexpr size_t kInlineIdent = sizeof stored.ident.chars;
  // Seven characters fit in the record, without a terminator since the size is kept. An eighth
  // sends the whole identifier to the pool, and the size byte then holds the marker 255.
  if (point.ident.size() <= kInlineIdent) {
    std::memcpy(stored.ident.chars, point.ident.data(), point.ident.size());
    stored.ident.size = static_cast<uint8_t>(point.ident.size());
  } else {
    const uint32_t offset = list_.texts_.Add(point.ident);
    std::memcpy(stored.ident.chars, &offset, sizeof offset);
    stored.ident.size = PackedIdent::kInPool;
  }
  stored.name = point.name == point.ident ? kSameAsIdent : list_.texts_.Add(point.name);
  stored.kind = list_.KindOffset(point.kind);
  AddToColumn(list_.freqs_, index, list_.texts_.Add(point.freq), TextPool::kEmpty);
  AddToColumn(list_.elevation_texts_, index, list_.texts_.Add(point.elevation_text), TextPool::kEmpty);
  AddToColumn(list_.longest_runways_, index, point.longest_runway_ft, 0.0);
}

// Moves the list out, so the builder is finished after this call. The indexes come last because
// they need the final points and their identifiers.
PointList PointList::Builder::Finish() && {
  PointList& list = list_;
  const size_t count = list.points_.size();
  list.points_.shrink_to_fit();
  list.texts_.Seal();
  for (std::vector<uint32_t>* column : {&list.freqs_, &list.elevation_texts_}) {
    if (!column->empty()) column->resize(count, TextPool::kEmpty);
    column->shrink_to_fit();
  }
  if (!list.longest_runways_.empty()) list.longest_runways_.resize(count, 0.0);
  list.longest_runways_.shrink_to_fit();
  // Needed by KindOffset only while points are being added.
  list.kinds_ = {};
  list.IndexIdents();
  list.IndexPositions();
  return std::move(list);
}

PointList::PointList(const std::vector<NavFix>& points) {
  Builder builder(points.size());
  for (const NavFix& point : points) {
    builder.Add(
        {point.ident, point.name, point.pos, point.kind, point.freq, point.longest_runway_ft, point.elevation_text});
  }
  *this = std::move(builder).Finish();
}

// Few lists hold more than a handful of kinds, and each is kept once.
uint32_t PointList::KindOffset(std::string_view kind) {
  constexpr size_t kKindsKept = 16;
  for (const auto& [text, offset] : kinds_) {
    if (text == kind) return offset;
  }
  const uint32_t offset = texts_.Add(kind);
  // Once sixteen kinds are remembered, further ones go to the pool at each use. That keeps the
  // search above short, and their offsets are just as valid.
  if (kinds_.size() < kKindsKept) kinds_.emplace_back(kind, offset);
  return offset;
}

void PointList::IndexIdents() {
  // A power of two above the number of points, so that a mask can pick the bucket: 1000 points get
  // 1024 buckets, and 1024 points get 2048.
  bucket_heads_.assign(std::bit_ceil(size() + 1), kNoPoint);
  next_in_bucket_.resize(size());
  // From the back, so that each chain runs in file order.
  for (auto index = static_cast<uint32_t>(size()); index-- > 0;) {
    const size_t bucket = std::hash<std::string_view>{}(IdentOf(points_[index])) & (bucket_heads_.size() - 1);
    // Each point goes in at the head of its chain, ahead of the later ones already there. This is
    // why Find may stop at its first match.
    next_in_bucket_[index] = bucket_heads_[bucket];
    bucket_heads_[bucket] = index;
  }
}

// A counting sort. Both passes must derive the band in the same way, or a point would be written
// into a neighbouring band's range.
void PointList::IndexPositions() {
  band_starts_.assign(kBandCount + 1, 0);
  // Counts are stored one place up, so that the running sum turns them into starts. Bands of 2, 0
  // and 3 points give 0, 2, 2, 5, and each band ends where the next begins.
  for (const StoredPoint& point : points_) ++band_starts_[BandOf(TrueLatitude(point.pos.lat)) + 1];
  std::partial_sum(band_starts_.begin(), band_starts_.end(), band_starts_.begin());

  // A copy, because the positions advance as the bands fill while the starts must remain.
  std::vector<uint32_t> next_free = band_starts_;
  directions_.resize(size());
  for (uint32_t index = 0; index < size(); ++index) {
    const LatLon pos = points_[index].pos;
    const auto [x, y, z] = UnitVectorOf(pos);
    directions_[next_free[BandOf(TrueLatitude(pos.lat))]++] = {x, y, z, index};
  }
}

uint32_t PointList::FirstInBucket(std::string_view ident) const {
  // A default-constructed list has no buckets, and the mask would then be taken from a size of 0.
  return empty() ? kNoPoint : bucket_heads_[std::hash<std::string_view>{}(ident) & (bucket_heads_.size() - 1)];
}

PointRefs PointList::WithIdent(std::string_view ident) const {
  std::vector<uint32_t> found;
  for (uint32_t index = FirstInBucket(ident); index != kNoPoint; index = next_in_bucket_[index]) {
    // A chain can hold other identifiers that fall in the same bucket.
    if (IdentOf(points_[index]) == ident) found.push_back(index);
  }
  return {*this, std::move(found)};
}

PointRef PointList::Find(std::string_view ident) const {
  for (uint32_t index = FirstInBucket(ident); index != kNoPoint; index = next_in_bucket_[index]) {
    if (IdentOf(points_[index]) == ident) return {*this, index};
  }
  return nullptr;
}

PointRefs PointList::Within(LatLon centre, double radius_nm) const {
  if (empty()) return {};
  // The radius as an angle: 600 NM is 10 degrees. It is capped at 180, beyond which the cosine
  // would rise again and shrink the circle.
  const double reach = std::min(radius_nm, kAntipodeNm) / kNmPerDegree;
  const double latitude = TrueLatitude(centre.lat);
  // The extra 0.01 degree keeps rounding from losing a band at the edge. Around latitude 50 with
  // 600 NM, the bands from 129 to 150 are searched, at all longitudes, so a circle across a pole
  // needs no special case.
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
    // A larger cosine means a smaller angle, so a positive difference lies inside. Near the rim
    // single precision cannot decide, and the exact distance does, with the circle itself
    // included.
    const bool inside = std::abs(beyond_rim) < kCosineMargin
                            ? DistanceNm(centre, points_[direction.point].pos) <= radius_nm
                            : beyond_rim > 0;
    hits[direction.point / 64] |= uint64_t{inside} << direction.point % 64;
    count += inside;
  }

  // The exact size is known because each point has one entry in `directions_`, so no hit is
  // counted twice.
  std::vector<uint32_t> found(count);
  auto out = found.begin();
  for (size_t word = 0; word < hits.size(); ++word) {
    // Clears the lowest set bit each time round, which yields ascending numbers: bit 3 of word 1
    // is point 67.
    for (uint64_t bits = hits[word]; bits != 0; bits &= bits - 1) {
      *out++ = static_cast<uint32_t>(word * 64 + std::countr_zero(bits));
    }
  }
  return {*this, std::move(found)};
}

PointRef PointList::Nearest(LatLon place) const {
  constexpr double kFirstRadiusNm = 15;
  constexpr double kWidening = 4;
  // The radii run 15, 60, 240, 960, 3840 and 15360 NM. The last exceeds 10800 and takes in the
  // whole earth, so the search comes up empty only for an empty list.
  for (double radius = kFirstRadiusNm; radius < kAntipodeNm * kWidening; radius *= kWidening) {
    const PointRefs found = Within(place, radius);
    if (found.empty()) continue;
    // Any point outside the circle is farther than those in it, so the first circle with a hit
    // contains the nearest. Of equal distances the first in file order wins.
    return *std::ranges::min_element(found, {},
                                     [&](PointRef point) { return DistanceNm(place, points_[point.index()].pos); });
  }
  return nullptr;
}

}  // namespace k40::deck
