#pragma once

namespace k40::deck {

// The leg that follows the top of climb, which also becomes toc_stpos; 0 when there is none.
int FindTocLegIndex();

// NM along the legs from the top of descent to the destination. Also sets tod_to_dest_course.
double ComputeTodToDestination();

}  // namespace k40::deck
