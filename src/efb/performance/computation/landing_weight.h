#pragma once

namespace k40::deck {

// The gross weight at the destination, lb. The present one without a route.
double EstimateLandingWeight();

}  // namespace k40::deck
