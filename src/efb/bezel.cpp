#include "efb/bezel.h"

#include "efb/state.h"

namespace k40::deck {

Gauge EfbBezelGauge(Side /*side*/, EfbPlacement placement) {
  // PENDING: artwork and mouse rectangles
  Gauge gauge;
  gauge.size = {431, 555};
  if (placement != EfbPlacement::MouseOnly) gauge.screen = {45, 55, kEfbWidth, kEfbHeight};
  return gauge;
}

}  // namespace k40::deck
