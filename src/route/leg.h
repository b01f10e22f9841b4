#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/records.h"
#include "route/wind_layer.h"
#include "support/lat_lon.h"

namespace k40::deck {

inline constexpr double kUnset = -999.0;  // an altitude or speed that a leg does not have
inline constexpr double kNoInterceptCourse = -1.0;

// Texts with a meaning of their own. Flight-plan files and panel states store them as they stand.
inline constexpr char kDiscontinuityId[] = "DISCO";
inline constexpr char kOpenAirwayId[] = "THEN";  // an airway whose exit fix is still to be entered
inline constexpr char kVectorsId[] = "VECTORS";
inline constexpr char kViaDirect[] = "DIRECT";  // also the From identifier of a direct-to
inline constexpr char kViaMissedApproach[] = "MISSED APPR";

// The numbers of these enums are stored in files too.
enum class Restriction { None = 0, Altitude = 1, Speed = 2, AltitudeAndSpeed = 3 };
enum class AltitudeRule { At = 0, AtOrAbove = 1, AtOrBelow = 2, Window = 3 };

// What the pending modification changed on a leg; the LEGS page shows it in inverse video.
enum class EditMark { None = 0, Inserted = 1, Altitude = 2, SpeedOrDeleted = 3, AltitudeAndSpeed = 4 };

// A waypoint, the way to it, and everything attached to it. What a walk along the route reads of every leg comes first,
// within a cache line or two.
inline constexpr int kLongestLegIdent = 8;  // as "VECTORS" or a user waypoint of a host plan; a file gives no more

struct RouteLeg {
  std::string id;
  LatLon pos;
  std::string via;       // an airway, a procedure, "MISSED APPR"; "DIRECT" or empty for a direct leg
  std::string type;      // "APT", "VOR" or "V", "NDB" or "N", "INT" or "I", "WPT", "O", "HOLD", "OAWY"
  std::string freq;      // of a navaid
  std::string via_type;  // "SID", "STAR", "SIDSTAR", "APPR", "AWY" or empty

  double alt = kUnset;        // predicted, feet
  double alt_restr = kUnset;  // feet; 0 for a window
  double alt_below = 0;       // upper limit of a window, feet
  double alt_above = 0;       // lower limit of a window, feet
  Restriction restr_code = Restriction::None;
  AltitudeRule restr_type = AltitudeRule::At;
  double ias_restr = kUnset;            // knots: the restriction if the leg has one, else the prediction
  double mach_restr = kUnset;           // predicted
  double rad_int = kNoInterceptCourse;  // course to intercept, magnetic; negative = none
  bool flyover = false;
  LegTurn dep_turn = LegTurn::None;
  int hold_pos = 0;     // number of the hold at this leg, 0 = none; kept by route/holds.h
  double step_alt = 0;  // step climb at this waypoint, feet

  // Geometry of a procedure leg that ends at no fix.
  std::string vector;    // its leg code
  double until_alt = 0;  // feet
  double from_hdg = 0;   // magnetic
  LatLon anchor;         // anchor_lat, anchor_lon: where the leg starts
  LatLon vector_pos;     // vector_lat, vector_lon
  LatLon vector_trk;     // vector_trk_lat, vector_trk_lon: the point that the code refers to

  std::string rwy;
  std::string appr_wpt_type;  // "IAF", "FAF" or "MAP"
  std::string actual_time;    // "hh:mm"
  EditMark restr_mod = EditMark::None;

  std::array<WindLayer, 4> wind_layers{};
  double leg_wind = 0;  // predicted component along the leg, knots
  int oat_alt = 0;      // feet
  double oat = 0;       // Celsius at oat_alt

  // As views, which compare their lengths first: the maps and the guidance ask of every leg on every pass, and most
  // identifiers are already longer or shorter than these words.
  bool IsDiscontinuity() const { return std::string_view(id) == kDiscontinuityId; }
  bool IsOpenAirway() const { return std::string_view(id) == kOpenAirwayId; }
  bool HasPosition() const { return !id.empty() && !IsDiscontinuity() && !IsOpenAirway(); }
  bool IsAirport() const { return std::string_view(type) == "APT"; }
  bool IsDirect() const { return via.empty() || std::string_view(via) == kViaDirect; }
  bool IsMissedApproach() const { return std::string_view(via) == kViaMissedApproach; }
  bool IsMissedApproachPoint() const { return std::string_view(appr_wpt_type) == "MAP"; }

  bool HasAltitudeRestriction() const {
    return restr_code == Restriction::Altitude || restr_code == Restriction::AltitudeAndSpeed;
  }
  bool HasSpeedRestriction() const {
    return restr_code == Restriction::Speed || restr_code == Restriction::AltitudeAndSpeed;
  }
  void SetRestricted(bool altitude, bool speed) {
    restr_code = static_cast<Restriction>((altitude ? 1 : 0) + (speed ? 2 : 0));
  }

  bool operator==(const RouteLeg&) const = default;
};

using RouteLegs = std::vector<RouteLeg>;

inline int LastIndex(const RouteLegs& legs) { return static_cast<int>(legs.size()) - 1; }

// Any index may be read: outside the route lies an empty leg.
inline const RouteLeg& LegAt(const RouteLegs& legs, int index) {
  static const RouteLeg kEmpty;
  return index >= 0 && index <= LastIndex(legs) ? legs[index] : kEmpty;
}

inline RouteLeg DiscontinuityLeg() {
  RouteLeg leg;
  leg.id = kDiscontinuityId;
  return leg;
}

}  // namespace k40::deck
