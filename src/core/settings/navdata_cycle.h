#pragma once

namespace k40::deck {

// Fills `navdata_cycle` from the AIRAC line of the navigation database, and compares its dates with today's.
void ReadNavdataCycle();

}  // namespace k40::deck
