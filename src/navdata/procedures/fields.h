#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/lat_lon.h"

namespace k40::deck {

// A line of a procedure file as a fixed number of fields, counted from 1. Those that the line lacks are empty.
class Fields {
 public:
  Fields(std::string_view line, size_t count);

  std::string& operator[](size_t field) { return fields_[field - 1]; }
  const std::string& operator[](size_t field) const { return fields_[field - 1]; }

  double Number(size_t field) const;
  int Whole(size_t field) const;
  LatLon Position(size_t latitude_field) const;
  bool IsCode(size_t field) const { return (*this)[field].starts_with('/'); }
  bool Is(size_t field, std::string_view word) const;  // in either case

  // A comment, or the header of a block.
  bool IsRemark() const;

  // The fields behind move up; the last becomes empty.
  void Remove(size_t field);
  // The fields behind move back; the last is lost.
  void Insert(size_t field, std::string text);

 private:
  std::vector<std::string> fields_;
};

}  // namespace k40::deck
