#pragma once

#include <array>
#include <optional>
#include <string>

#include "support/lat_lon.h"
#include "support/side.h"

// What the crew enters on the position, fix, radio and alternate pages.

namespace k40::deck {

struct PosInit {
  std::optional<LatLon> set_inertial_pos;
  double fms_rnp = 2.0;  // NM
};
inline PosInit pos_init;

// The record that REF NAV DATA shows.
struct RefNavData {
  std::string ref_nav_ident = "----";
  LatLon ref_nav_pos{};
  std::string ref_nav_type;
  std::string ref_nav_freq;
  std::string ref_nav_elevation;
};
inline RefNavData ref_nav;

struct FixInfoLine {
  double radial = 0;    // degrees; 0 none, north is 360
  double distance = 0;  // NM; 0 no circle
};

struct FixInfoEntry {
  std::string ident;  // empty: no fix
  LatLon pos{};
  std::string kind;  // as in the navigation database
  std::array<FixInfoLine, 3> lines{};
};
inline std::array<FixInfoEntry, 4> fix_info_entries;  // FIX INFO page 1 first

enum class VorTuneMode { Auto = 1, Manual = 2, Procedure = 3 };

struct VorTuning {
  VorTuneMode tune_mode = VorTuneMode::Auto;  // only the left receiver follows a procedure
  int freq = 0;                               // hundredths of a MHz; 0 none
};
inline PerSide<VorTuning> vor_tuning;

struct AltnInhibits {
  std::string altn_inhibit_1 = "----";
  std::string altn_inhibit_2 = "----";
};
inline AltnInhibits altn_inhibits;

}  // namespace k40::deck
