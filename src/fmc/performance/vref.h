#pragma once

namespace k40::deck {

// Fills the three proposals of APPROACH REF for the present gross weight.
void ComputeVref();

// Knots for landing flaps 20, 25 or 30, from the table row nearest the weight; 0 for any other flaps.
double LookupVref(int flaps, double weight_lb);

}  // namespace k40::deck
