#include "efb/screen.h"

#include <utility>

#include "controls/state/electrical.h"
#include "core/state.h"
#include "efb/pages.h"

namespace k40::deck {

void DrawEfb(Canvas& canvas, Side side) {
  if (electrical.power_level < kMainBusPower || !airframe.aircraft_recognised) return;
  canvas.Clear({0, 0, 0});

  // A key pressed on a unit that is switched off is dropped.
  EfbUnit& unit = efb.unit[side];
  const EfbFrame frame{canvas, side, std::exchange(unit.key, {}), std::exchange(unit.chart_list_pick, {})};
  if (!unit.power) return;

  if (const EfbPageRoutines* page = CurrentEfbPage()) page->draw(frame);
  efb.efb_enter_pressed = false;
}

}  // namespace k40::deck
