#pragma once

#include <optional>
#include <string>

#include "fmc/estimates.h"
#include "navdata/records.h"

// What the list of alternates shares with the page of a single one.

namespace k40::deck {

class CduScreen;
struct Cdu;

struct AlternateEstimate {
  Eta eta;
  double fuel_lb = 0;
};

// Flying there directly, at the present ground speed and fuel flow. Nothing on the ground or for an empty entry.
std::optional<AlternateEstimate> EstimateAlternate(const AlternateEntry& alternate);

// An empty entry while none is selected.
const AlternateEntry& SelectedAlternate(const Cdu& cdu);

// The same keys look active on all these pages, whichever of them act.
void OfferAlternateKeys(CduScreen& screen);

}  // namespace k40::deck
