#include "navdata/alternates.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void BuildAlternateList() {
  // PENDING
}

bool EnterAlternate(int number, std::string_view ident) {
  // PENDING
  return {};
}

void RefreshAlternateList() {
  // PENDING
}

void ClearAlternatePageList() {
  // PENDING
}

}  // namespace k40::deck
