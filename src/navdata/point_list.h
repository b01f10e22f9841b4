#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "navdata/records.h"
#include "navdata/text_pool.h"

namespace k40::deck {

class PointList;

// A point of a PointList, read where the list keeps it: its texts are the list's. It has the database's fields of a
// NavFix, and becomes one, with texts of its own, wherever a NavFix is wanted.
struct NavFixView {
  std::string_view ident;
  std::string_view name;
  LatLon pos;
  std::string_view kind;
  std::string_view freq;
  double longest_runway_ft = 0;
  std::string_view elevation_text;

  operator NavFix() const;
};

// Refers to a point of a PointList, or to none. Valid until that list is replaced. The points of a list order as
// they stand in it.
class PointRef {
 public:
  // What `->` gives: the view, for as long as the expression lasts.
  struct Arrow {
    NavFixView view;
    const NavFixView* operator->() const { return &view; }
  };

  PointRef() = default;
  PointRef(std::nullptr_t) {}
  PointRef(const PointList& list, uint32_t index) : list_(&list), index_(index) {}

  NavFixView operator*() const;
  [[gnu::always_inline]] Arrow operator->() const { return {**this}; }
  explicit operator bool() const { return list_ != nullptr; }
  bool operator==(const PointRef&) const = default;
  auto operator<=>(const PointRef&) const = default;

  // The point's place in its list, from 0, and that list.
  uint32_t index() const { return index_; }
  const PointList* list() const { return list_; }

 private:
  const PointList* list_ = nullptr;
  uint32_t index_ = 0;
};

// Points of one PointList, in the list's order: 32-bit numbers of points, beside the list that they number. Valid
// until that list is replaced.
class PointRefs {
 public:
  using value_type = PointRef;

  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = PointRef;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const PointList* list, const uint32_t* at) : list_(list), at_(at) {}
    PointRef operator*() const { return {*list_, *at_}; }
    PointRef operator[](difference_type offset) const { return *(*this + offset); }
    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      at_ += offset;
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(Iterator a, Iterator b) { return a.at_ - b.at_; }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    auto operator<=>(const Iterator& other) const { return at_ <=> other.at_; }

   private:
    const PointList* list_ = nullptr;
    const uint32_t* at_ = nullptr;
  };

  PointRefs() = default;
  PointRefs(std::initializer_list<PointRef> points);
  PointRefs(const PointList& list, std::vector<uint32_t> indexes) : list_(&list), indexes_(std::move(indexes)) {}

  Iterator begin() const { return {list_, indexes_.data()}; }
  Iterator end() const { return {list_, indexes_.data() + indexes_.size()}; }
  size_t size() const { return indexes_.size(); }
  bool empty() const { return indexes_.empty(); }
  PointRef operator[](size_t at) const { return {*list_, indexes_[at]}; }
  PointRef front() const { return (*this)[0]; }
  bool operator==(const PointRefs& other) const;

  // A point of another list takes the place of all that were held.
  void push_back(PointRef point);
  void clear() { indexes_.clear(); }

  void Erase(PointRef point) {
    EraseIf([point](PointRef held) { return held == point; });
  }
  void EraseIf(auto remove) {
    std::erase_if(indexes_, [&](uint32_t index) { return remove(PointRef(*list_, index)); });
  }

 private:
  const PointList* list_ = nullptr;
  std::vector<uint32_t> indexes_;
};

// Points in file order, indexed by identifier and by position. Every query answers as a scan of the list would.
// Each point takes a fixed record: its position, an identifier of up to seven characters, and offsets into one pool
// of texts; the indexes hold 32-bit numbers of points. Fields that only some lists have (frequencies, elevations,
// runway lengths) take room only in those lists.
class PointList {
 public:
  class Builder;

  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = PointRef;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const PointList& list, uint32_t index) : list_(&list), index_(index) {}
    PointRef operator*() const { return {*list_, index_}; }
    PointRef operator[](difference_type offset) const { return *(*this + offset); }
    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      index_ = static_cast<uint32_t>(index_ + offset);
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(Iterator a, Iterator b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }
    auto operator<=>(const Iterator& other) const { return index_ <=> other.index_; }

   private:
    const PointList* list_ = nullptr;
    uint32_t index_ = 0;
  };

  PointList() = default;
  explicit PointList(const std::vector<NavFix>& points);

  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, static_cast<uint32_t>(size())}; }
  size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  PointRef operator[](size_t index) const { return {*this, static_cast<uint32_t>(index)}; }
  NavFixView View(uint32_t index) const;

  // Identifiers are compared exactly. Find gives the first such point, or null.
  PointRefs WithIdent(std::string_view ident) const;
  PointRef Find(std::string_view ident) const;

  // A point exactly on the circle is within it.
  PointRefs Within(LatLon centre, double radius_nm) const;

  // The first of equally near points; null for an empty list.
  PointRef Nearest(LatLon place) const;

 private:
  // Up to seven characters inline; a longer identifier lies in the pool, and the first four bytes give its offset.
  struct PackedIdent {
    static constexpr uint8_t kInPool = UINT8_MAX;
    char chars[7];
    uint8_t size;
  };
  struct StoredPoint {
    LatLon pos;
    PackedIdent ident;
    uint32_t name;  // kSameAsIdent, or an offset into the pool
    uint32_t kind;
  };
  static constexpr uint32_t kSameAsIdent = UINT32_MAX;

  struct Direction {  // from the centre of the earth, of length 1
    float x, y, z;
    uint32_t point;
  };

  std::string_view IdentOf(const StoredPoint& point) const;
  uint32_t KindOffset(std::string_view kind);
  void IndexIdents();
  void IndexPositions();
  uint32_t FirstInBucket(std::string_view ident) const;

  std::vector<StoredPoint> points_;
  TextPool texts_;
  std::vector<uint32_t> freqs_;            // offsets, one for each point; empty when no point has a frequency
  std::vector<uint32_t> elevation_texts_;  // the same for elevations
  std::vector<double> longest_runways_;    // the same for runway lengths
  std::vector<std::pair<std::string, uint32_t>> kinds_;  // each kind once, while the list is built

  std::vector<uint32_t> bucket_heads_;  // a chained hash table of the identifiers
  std::vector<uint32_t> next_in_bucket_;
  std::vector<Direction> directions_;  // grouped in bands of one degree of latitude, from the south
  std::vector<uint32_t> band_starts_;
};

// Takes the points in order, then indexes them once; the list is only read from then on.
class PointList::Builder {
 public:
  explicit Builder(size_t expected_count);
  void Add(const NavFixView& point);
  PointList Finish() &&;

 private:
  PointList list_;
};

[[gnu::always_inline]] inline std::string_view PointList::IdentOf(const StoredPoint& point) const {
  const PackedIdent& ident = point.ident;
  if (ident.size != PackedIdent::kInPool) return {ident.chars, ident.size};
  uint32_t offset = 0;
  std::memcpy(&offset, ident.chars, sizeof offset);
  return texts_[offset];
}

// Always inline, so that reading one field of a point costs no more than that field.
[[gnu::always_inline]] inline NavFixView PointList::View(uint32_t index) const {
  const StoredPoint& point = points_[index];
  NavFixView view;
  view.ident = IdentOf(point);
  view.name = point.name == kSameAsIdent ? view.ident : texts_[point.name];
  view.pos = point.pos;
  view.kind = texts_[point.kind];
  if (!freqs_.empty()) view.freq = texts_[freqs_[index]];
  if (!longest_runways_.empty()) view.longest_runway_ft = longest_runways_[index];
  if (!elevation_texts_.empty()) view.elevation_text = texts_[elevation_texts_[index]];
  return view;
}

[[gnu::always_inline]] inline NavFixView PointRef::operator*() const { return list_->View(index_); }

}  // namespace k40::deck
