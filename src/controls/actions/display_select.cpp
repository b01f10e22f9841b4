#include "controls/actions/display_select.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnMfdKey(Side side, MfdHalf half) {
  // PENDING
}

void OnDspKey(Side side, FormatKey key) {
  // PENDING
}

void OnDspEicasKey() {
  // PENDING
}

void OnLowerMfdKey(Side side, FormatKey key) {
  // PENDING
}

}  // namespace k40::deck
