#pragma once

#include "fmc/predictions/prediction_model.h"

namespace k40::deck {

struct ClimbOutcome {
  int toc_leg = 0;       // the first leg beyond the top of climb
  int cruise_level = 0;  // ft, after the last step climb
  double last_wind = 0;  // kt of tailwind towards the last waypoint before the destination or the missed approach
};

// Gives every leg ahead the altitude and the speeds of the climb and the cruise, as though there were no descent, and
// sets the altitude of the first crossing.
ClimbOutcome PredictClimbLegs(const PredictedClimb& start, double toc_distance_nm);

// Gives the legs of the missed approach an altitude.
void PredictMissedApproachLegs(double tailwind);

}  // namespace k40::deck
