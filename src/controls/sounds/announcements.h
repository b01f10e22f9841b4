// The voices of the crew. Two sequences follow the flight, and advance whether or not they are heard.
#pragma once

#include "cdu/pages/init/announcement_conditions.h"
#include "common/flight_data.h"
#include "route/procedures/selection.h"

namespace k40::deck {

void PlayCrewCallouts();
void PlayCabinAnnouncements();

// A row of a sequence: it is taken in any mode from `first_mode` up to the one before `next_mode`.
struct SequenceStep {
  int first_mode;
  int next_mode;
  bool (*is_due)();
  const char* sound;
  RealSeconds holdoff = 3_real_s;
  bool (*is_spoken)() = [] { return true; };  // otherwise the sequence moves on in silence
};

// Takes the first step that is due. Null when there is none, or it has nothing to say.
inline const SequenceStep* AdvanceSequence(const auto& steps, int& mode) {
  for (const SequenceStep& step : steps) {
    if (mode < step.first_mode || mode >= step.next_mode || !step.is_due()) continue;
    mode = step.next_mode;
    return step.is_spoken() ? &step : nullptr;
  }
  return nullptr;
}

inline bool IsParkedWithBrakeSet() { return flight.on_ground && gear_and_flaps.parking_brake_pos != 0; }
inline bool IsBoarding() { return IsParkedWithBrakeSet() && IsEntryDoorOpen() && route.stpos != kNoLeg; }

inline bool IsTaxiingNearRunway(double within_nm) {
  if (!flight.on_ground || flight.ground_speed <= 5 || flight.ground_speed >= 70) return false;
  const RunwayRecord* runway = DepartureRunway();
  return runway && NmToRunway(*runway) < within_nm;
}

}  // namespace k40::deck
