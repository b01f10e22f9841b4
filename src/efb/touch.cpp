/*
 * Touches go straight to the current page's handler, while line keys wait for DrawEfb.
 */
#include "efb/touch.h"

#include "controls/state/sounds.h"
#include "efb/pages.h"

namespace k40::deck {

void OnEfbClick(int x, int y, Side side, EfbTouch mode) {
  if (const EfbPageRoutines* page = CurrentEfbPage()) page->touch({x, y, side, mode});
}

void RaiseEfbKey(Side side, EfbKey key) {
  // Overwrites a key still pending.
  efb.unit[side].key = key;
  sounds.click_sound_request = ClickCode::LineSelectKey;
}

}  // namespace k40::deck
