#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "navdata/indexed_file.h"
#include "navdata/point_list.h"
#include "navdata/records.h"
#include "root_only_host.h"
#include "support/files.h"

namespace k40::deck {

// An empty database folder, for the files that a test writes.
class NavdataFolder : public testing::Test {
 protected:
  ~NavdataFolder() override { std::filesystem::remove_all(host_.RootFolder()); }

  static void Write(const char* name, std::string_view text) { ASSERT_TRUE(SaveFile(NavdataPath(name), text)); }

 private:
  RootOnlyHost host_{testing::TempDir() + "k40-navdata-" + std::to_string(getpid())};
};

// Near 0 N 0 E the earth is flat enough to work positions out by hand, in NM north and east.
constexpr LatLon AtNm(double north, double east) { return {north / 60, east / 60}; }

inline testing::AssertionResult IsAt(std::optional<LatLon> seen, LatLon wanted, double within_nm = 0.02) {
  if (!seen) return testing::AssertionFailure() << "no position";
  if (std::hypot(seen->lat - wanted.lat, seen->lon - wanted.lon) * 60 <= within_nm) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at " << seen->lat * 60 << " NM north, " << seen->lon * 60 << " NM east";
}

// A point of a database list reads as the record that it shows.
inline NavFix AsRecord(PointRef point) { return *point; }
template <typename Record>
const Record& AsRecord(const Record& record) {
  return record;
}

// One text of each record, separated by blanks.
template <typename Records, typename Member>
std::string Joined(const Records& records, Member member) {
  std::string text;
  for (const auto& record : records) text.append(std::invoke(member, AsRecord(record))).append(" ");
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace k40::deck
