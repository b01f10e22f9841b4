/*
 * Finds the stored content, cursor or synoptic page that belongs to a unit or window. The lookups
 * return references into DisplayUnits, so callers can change the state through them.
 */
#include "displays/units/state.h"

namespace k40::deck {

DuContentCode& DisplayUnits::Content(DisplayUnit unit) {
  switch (unit) {
    case DisplayUnit::CaptOutboard: return du_capt_outb_mode;
    case DisplayUnit::CaptInboard: return du_capt_inb_mode;
    case DisplayUnit::FoInboard: return du_fo_inb_mode;
    case DisplayUnit::FoOutboard: return du_fo_outb_mode;
    // The lower unit, and any value not named above, ends here.
    default: return du_lower_mode;
  }
}

DuPoint& DisplayUnits::Cursor(DisplayUnit unit) {
  switch (unit) {
    case DisplayUnit::CaptOutboard: return capt_outb_rel;
    case DisplayUnit::CaptInboard: return c_rel;
    case DisplayUnit::FoInboard: return f_rel;
    case DisplayUnit::FoOutboard: return fo_outb_rel;
    default: return l_rel;
  }
}

SynopticPage& DisplayUnits::SysPage(DuWindow window) {
  const bool right = window.half == Half::Right;
  // Tested before the pilot's side because the lower unit has its own pair of pages. All other
  // units are told apart by side alone, which is how an outboard unit gets its inboard neighbour's
  // page.
  if (window.unit == DisplayUnit::Lower) return right ? du_lower_r_sys_page : du_lower_l_sys_page;
  if (window.PilotSide() == Side::Capt) return right ? du_capt_inb_r_sys_page : du_capt_inb_l_sys_page;
  return right ? du_fo_inb_r_sys_page : du_fo_inb_l_sys_page;
}

bool DisplayUnits::AnySysPageIs(SynopticPage page) const {
  return du_capt_inb_l_sys_page == page || du_capt_inb_r_sys_page == page || du_fo_inb_l_sys_page == page ||
         du_fo_inb_r_sys_page == page || du_lower_l_sys_page == page || du_lower_r_sys_page == page;
}

// Cursors are stored for the whole unit; Local turns the position into this window's coordinates.
DuPoint DuWindow::Cursor() const { return Local(display_units.Cursor(unit)); }

}  // namespace k40::deck
