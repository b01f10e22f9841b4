#pragma once

#include <string>

#include "support/side.h"

namespace k40::deck {

enum class LegsPageMode {
  Normal = 0,
  Edited = 1,  // direct-to and intercept course are offered
  HoldAt = 2,
};

// What RTE, LEGS and SELECT DESIRED WPT remember between keys. Both CDUs share it.
struct RoutePages {
  LegsPageMode legs_page_mode = LegsPageMode::Normal;
  bool intc_crs_pending = false;  // LEGS offers the intercept-course entry
  int legs_dto_leg = 0;           // leg whose identifier was copied for a direct-to; 0 none
  int hold_at_leg = 0;            // leg picked as the HOLD AT fix; 0 none
  int hold_at_candidate = 0;      // waypoint candidate chosen for HOLD AT
  int selwpt_insert_index = 0;    // segment (RTE) or leg (LEGS) that SELECT DESIRED WPT completes; 0 none

  Side wind_uplink_cdu = Side::Capt;  // who asked for the winds on RTE DATA
};
inline RoutePages route_pages;

// How the SID column of DEPARTURES, or the STAR column of ARRIVALS, is shown.
enum class ProcedureListState {
  NoneChosen = 0,
  Chosen = 1,    // only the chosen one, over its transitions
  Relisted = 2,  // one is chosen, but all are listed again
};

struct DeparturesPage {
  ProcedureListState sid_list_state = ProcedureListState::NoneChosen;
  bool sid_trans_selected = false;
  bool dep_runway_selected = false;  // DEP on the index clears it while the runway stays chosen
};
inline DeparturesPage departures;

struct ArrivalsPage {
  ProcedureListState star_list_state = ProcedureListState::NoneChosen;
  bool star_trans_selected = false;
  bool arr_runway_selected = false;
  bool approach_selected = false;
  bool approach_trans_selected = false;
  int sel_approach_trans_row = 0;  // from 1; 0 none
  bool approach_changed = false;   // until the route is next executed
};
inline ArrivalsPage arrivals;

inline constexpr std::size_t kLongestFlightNumber = 10;

struct RteEntries {
  std::string fms_fltno;  // at most kLongestFlightNumber
};
inline RteEntries rte_entries;

}  // namespace k40::deck
