#pragma once

// The route and its working copy.
//
// Leg indexes count from 0, the origin. Everything else that has a number (holds, segments, candidates, rows,
// runway positions) counts from 1, with 0 for none, and lies at [number - 1] of a plain vector.

#include <array>
#include <string>
#include <vector>

#include "fmc/guidance_state.h"
#include "route/leg.h"
#include "support/lat_lon.h"

namespace k40::deck {

inline constexpr int kNoLeg = 999;                // stpos while there is no route
inline constexpr int kMostLegs = kNoLeg;          // so that every leg's index stays below kNoLeg
inline constexpr char kNotSelected[] = "------";  // no airport, runway, procedure or transition
inline constexpr char kNoCoRoute[] = "----------";
inline constexpr int kMaxHolds = 8;
inline constexpr int kLowestCruiseAltFt = 1000;
inline constexpr double kStandingStillKt = 5;  // below this ground speed a route edit starts the flight anew

// The element that has `number` in a list counted from 1, or null.
template <typename List>
auto* Numbered(List& list, int number) {
  return number >= 1 && number <= static_cast<int>(list.size()) ? &list[number - 1] : nullptr;
}

enum class RouteState { None = 0, Entered = 1, Activated = 2, Active = 3, Modified = 4 };  // stored in panel states

// One VIA/TO row of the RTE page.
struct RouteSegment {
  std::string to;
  std::string via;
  std::string via_type;
  int last_leg = 0;  // the TO leg in the modified route, as of the last rebuild

  bool operator==(const RouteSegment&) const = default;
};

enum class HoldTurn { Right = 1, Left = 2 };
enum class HoldLegMode { Timed = 1, Distance = 2 };

struct HoldPatternPoint {
  LatLon pos;
  std::string name;
  double course = 0;

  bool operator==(const HoldPatternPoint&) const = default;
};

struct HoldRecord {
  std::string fix;
  int active_leg = 0;  // in the active route; 0 while the hold exists only in the modification
  int leg = 0;         // in the modified route; 0 while it lies where it does in the active route
  HoldTurn turn_dir = HoldTurn::Right;
  double leg_dist = 0;  // NM
  double leg_time = 0;  // minutes
  double inbd_crs = 0;  // magnetic
  HoldLegMode leg_mode = HoldLegMode::Timed;
  int mag_var = 0;                            // degrees, east positive
  bool mag_var_stale = false;                 // asks the guidance to take mag_var afresh
  bool deleted = false;                       // by the pending modification; EXEC removes the hold
  std::array<HoldPatternPoint, 6> pattern{};  // point 0 is the fix; the guidance fills the rest

  int ModifiedLegIndex() const { return leg > 0 ? leg : active_leg; }
  bool operator==(const HoldRecord&) const = default;
};

struct Route {
  RouteState fms_fpln_active = RouteState::None;

  // Neither list is ever empty: leg 0 is the origin, blank until one is entered.
  RouteLegs active_route_legs = RouteLegs(1);
  int stpos = kNoLeg;  // the leg being flown
  int bod_pos = 0;     // the bottom-of-descent leg

  RouteLegs modified_route_legs = RouteLegs(1);  // insert and remove through route/editing/legs.h only
  int modified_stpos = kNoLeg;
  int modified_bod_pos = 0;
  LnavSegment modified_lnav_segment;  // modified_lnav_segments: From and To of its active leg
  int pending_stpos = 0;              // the modified leg that EXEC makes active; 0 = stpos stays
  int legs_edit_stpos = 0;            // the active leg as the LEGS page shows the modification
  int panel_state_stpos = 0;          // the active leg of a panel state being loaded

  std::vector<RouteSegment> route_segments;  // of the modified route
  std::vector<HoldRecord> hold_list;         // the guidance flies the first

  std::string route_origin = kNotSelected;
  std::string route_destination = kNotSelected;
  std::string modified_origin;       // entered for the modification; empty = none
  std::string modified_destination;  // likewise
  std::string co_route = kNoCoRoute;

  bool dir_intercept = false;    // the direct-to of the modification starts with an intercept heading
  bool route_built = false;      // built for an approach reposition and not executed yet
  bool route_built_ack = false;  // such a route was executed: the guidance starts from the aircraft
};
inline Route route;

inline int FpCnt() { return LastIndex(route.active_route_legs); }                         // fp_cnt
inline int ModifiedLegCount() { return LastIndex(route.modified_route_legs); }            // modified_leg_count
inline int RouteSegmentCount() { return static_cast<int>(route.route_segments.size()); }  // route_segment_count
inline int HoldCount() { return static_cast<int>(route.hold_list.size()); }               // hold_count, hold_page_count

inline const RouteLeg& ActiveLeg(int index) { return LegAt(route.active_route_legs, index); }
inline const RouteLeg& ModifiedLeg(int index) { return LegAt(route.modified_route_legs, index); }

inline bool HasActiveRoute() { return route.fms_fpln_active >= RouteState::Active; }
inline bool IsRouteModified() { return route.fms_fpln_active == RouteState::Modified; }
inline bool RouteAwaitsExec() { return route.fms_fpln_active == RouteState::Activated || IsRouteModified(); }

inline constexpr double kNoStepSizeEntry = -99.0;

// Entries that wait for EXEC, and that ERASE drops.
struct PendingEntries {
  int modified_cost_index = -1;                  // -1 = none
  double modified_step_size = kNoStepSizeEntry;  // feet, or a code as in fms_step_size
  int pending_step_to_alt = 0;                   // feet; 0 = none
  int plan_cruise_alt = 0;                       // feet, entered or from a loaded plan; 0 = none
  int saved_cruise_alt = 0;                      // the cruise altitude that ERASE returns to; 0 = none
  bool pending_hold_exit = false;                // EXIT HOLD is armed
};
inline PendingEntries pending_entries;

// What a loaded or imported flight plan leaves to be done.
struct LoadedPlan {
  bool plan_loaded = false;          // EXEC starts a new flight
  bool clear_holds_on_exec = false;  // and drops the holds of the old one
  double plan_fuel = 0;              // pounds
  bool plan_fuel_load_request = false;
  bool mcp_alt_set_request = false;
};
inline LoadedPlan loaded_plan;

// The approach of the active route.
struct ActiveApproach {
  std::string map_ident;          // the missed-approach point
  LatLon map_pos;                 // map_lat, map_lon
  double final_appr_crs = -1;     // magnetic; -1 = none
  std::string appr_freq;          // of the VOR that the approach is flown on
  std::string pending_appr_freq;  // the same for the approach awaiting EXEC; "---" = it has none
};
inline ActiveApproach active_approach;

}  // namespace k40::deck
