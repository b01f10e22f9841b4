#pragma once

#include <string>
#include <vector>

#include "support/lat_lon.h"

// Every vector of the navigation database counts from 0 and holds records only: no placeholder, no spares.
namespace k40::deck {

// An airport, navaid, intersection or airway fix.
struct NavFix {
  std::string ident;
  std::string name;
  LatLon pos;
  std::string kind;     // "APT", "V" VOR, "N" any other navaid, "I" intersection or airway fix
  std::string freq;     // navaids: as written in the file
  double distance = 0;  // NM from the aircraft, in the nearest tables
  double longest_runway_ft = 0;
  double course = 0;           // true, from the aircraft
  std::string airway;          // the airway on which the point was taken
  std::string elevation_text;  // airports: feet, as written in the file
};

// One end of a runway.
struct RunwayRecord {
  std::string designator;
  LatLon pos;  // threshold
  int length_ft = 0;
  std::string extra_text;
  std::string loc_frequency;
  double course = 0;      // magnetic
  double loc_course = 0;  // 0 when there is none
  double reciprocal_course = 0;
  bool right_pattern = false;
  std::string opposite_designator;
  LatLon opposite_pos;  // 0, 0 when the airport does not list the other end
};

enum class LegTurn { None = 0, Left = 1, Right = 2 };

struct ProcedureLeg {
  std::string transition;     // empty in the common part
  std::string ident;          // the fix, or a coded leg's label: "HD190", "(INTC)", "(1500)", "VECTORS"
  std::string role;           // "VECTOR" in SIDs and STARs; "IAF", "FAF", "MAF", "MAP" or any word in approaches
  std::string altitude_text;  // as written
  std::string runway;         // as written
  LatLon pos;                 // where the leg ends
  char extra_char_1 = 0;      // approaches
  char extra_char_2 = 0;
  std::string approach_type;
  std::string transition_marker;  // "*" where the fix also stands as a transition's name
  bool fly_over = false;
  LegTurn turn_direction = LegTurn::None;
  LatLon start;          // coded legs
  std::string leg_code;  // empty for a fix leg
  double altitude = 0;   // feet, of a leg that ends at an altitude; else 0 or -1
  double course = 0;     // magnetic
  LatLon ref;            // coded legs: the position on the leg's line
  LatLon ref2;           // coded legs: the point from which a distance is measured
};

// A SID, STAR or approach, with the legs of all its transitions in file order.
struct Procedure {
  std::string name;       // empty for approaches
  std::string type_text;  // approaches: "ILS", "GPS", ...
  std::string header_text;
  std::string runways;  // designators separated by commas, "---" or empty; an approach's one runway
  std::vector<ProcedureLeg> legs;
};

// A row of the DEPARTURES or ARRIVALS page.
struct IndexedRow {
  std::string text;
  int value = 0;
};

struct Airport {
  LatLon pos;
  std::string lat_text;  // degrees:minutes:seconds
  std::string lon_text;
  std::string icao;
  std::string name;
  int elevation_ft = 0;
  std::string elevation_text;  // as written in the file
  double magvar = 0;           // whole degrees, east positive: true course = magnetic course + magvar
  std::vector<RunwayRecord> runways;
};

struct DepartureAirport : Airport {
  std::vector<Procedure> sids;
  std::vector<IndexedRow> transition_rows;
  std::vector<std::string> sid_rows;
  std::vector<std::string> runway_rows;
};

struct ApproachAirport : Airport {
  std::vector<Procedure> approaches;
};

struct ArrivalAirport : ApproachAirport {
  std::vector<Procedure> stars;
  std::vector<IndexedRow> star_transition_rows;
  std::vector<IndexedRow> approach_transition_rows;
  std::vector<std::string> star_rows;
  std::vector<std::string> runway_rows;
  std::vector<std::string> star_names;      // each STAR, then "STAR.TRANSITION" for each of its transitions
  std::vector<std::string> approach_types;  // each type once
};

struct AlternateEntry {
  std::string ident;
  LatLon pos;
  bool crew_entered = false;
  std::string elevation_text;

  bool empty() const { return pos.lat == 0; }
};

struct Landmark {
  std::string name;
  LatLon pos;
};

}  // namespace k40::deck
