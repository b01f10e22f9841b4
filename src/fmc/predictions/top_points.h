#pragma once

#include <limits>

#include "fmc/predictions/prediction_model.h"

namespace k40::deck {

struct ClimbToTop {
  double distance_nm = 0;  // from the start of the climb
  double fuel_flow = 0;    // lb/h, the mean over the climb as the climb profile gives it; 0 without a climb
};

// Flies the climb along the route and places its top, though no farther along than `farthest_nm`. `estimate_nm` is
// the length of the same climb without constraints.
ClimbToTop PlaceTopOfClimb(PredictedClimb climb, double estimate_nm,
                           double farthest_nm = std::numeric_limits<double>::infinity());

// The highest cruise level of the route in feet. The legs beyond a step climb are given their level.
double ApplyStepAltitudes();

// Works out the descent rate, and flies the descent backwards from the destination up to that level.
void PlaceTopOfDescent(double ceiling_ft);

// Posts UNABLE CRZ ALT when the top of descent comes before the top of climb.
void CheckCruiseAltitudeIsReached();

// The leg that follows the top of climb, which also becomes toc_stpos; 0 when there is none.
int FindTocLegIndex();

// NM along the legs from the top of descent to the destination. Also sets tod_to_dest_course.
double ComputeTodToDestination();

}  // namespace k40::deck
