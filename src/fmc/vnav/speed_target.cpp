#include "fmc/vnav/speed_target.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateVnavSpeedTarget() {
  // PENDING
}

}  // namespace k40::deck
