#pragma once

#include "route/state.h"

namespace k40::deck {

// The leg of the active route belongs to a missed approach that is not being flown, and is shown in cyan.
inline bool IsMissedApproachAhead(int leg) {
  return ActiveLeg(leg).IsMissedApproach() && !ActiveLeg(route.stpos).IsMissedApproach() && route.stpos != FpCnt();
}

}  // namespace k40::deck
