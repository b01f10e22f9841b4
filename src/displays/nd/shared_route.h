#pragma once

#include "displays/nd/map/view.h"
#include "support/canvas.h"

namespace k40::deck {

// The active and modified routes of a PFD's map, as `DrawNdRoute` draws them. The two PFDs draw the same route at the
// same scale in render passes that follow one another; where the other side drew it in this round, with everything
// that the drawing reads the same, it is drawn again from that drawing instead of being worked out anew.
void DrawSharedNdRoute(Canvas& canvas, const NdMapView& view);

}  // namespace k40::deck
