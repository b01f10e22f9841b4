#include "route/procedures/reposition.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void BuildRepositionApproachList() {
  // PENDING
}

void BuildRepositionTransitionList() {
  // PENDING
}

}  // namespace k40::deck
