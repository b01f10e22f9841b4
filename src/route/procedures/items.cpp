#include "route/procedures/items.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

ChartItem ChartItemFromLeg(const ProcedureLeg& leg) {
  ChartItem item;
  item.ident = leg.ident;
  item.alt_text = leg.altitude_text;
  item.position = leg.pos;
  item.flyover = leg.fly_over;
  item.dep_turn = leg.turn_direction;
  item.anchor = leg.start;
  item.vector_pos = leg.ref;
  item.vector_trk = leg.ref2;
  item.vector = leg.leg_code;
  item.until_alt = leg.altitude;
  item.from_hdg = leg.course;
  return item;
}

void BuildSidPreviewItems() {
  // PENDING
}

void BuildApproachPreviewItems() {
  // PENDING
}

}  // namespace k40::deck
