#pragma once

#include "displays/units/content.h"
#include "displays/units/window.h"

namespace k40::deck {

// Stored in panel states. Any other number shows nothing.
enum class SynopticPage {
  Air = 1,
  Cb = 2,
  Door = 3,
  EfisDsp = 4,
  Elec = 5,
  Fctl = 6,
  Fuel = 7,
  Gear = 8,
  Hyd = 9,
  Maint = 10,
  Stat = 11,
};

struct DisplayUnits {
  DuContentCode du_capt_outb_mode = kAuxPfdContent;
  DuContentCode du_capt_inb_mode = 83;  // PFD | EICAS
  DuContentCode du_fo_inb_mode = kFullNdContent;
  DuContentCode du_fo_outb_mode = kPfdAuxContent;
  DuContentCode du_lower_mode = 3;  // CDU | CDU

  SynopticPage du_capt_inb_l_sys_page = SynopticPage::Stat;
  SynopticPage du_capt_inb_r_sys_page = SynopticPage::Stat;
  SynopticPage du_fo_inb_l_sys_page = SynopticPage::Stat;
  SynopticPage du_fo_inb_r_sys_page = SynopticPage::Stat;
  SynopticPage du_lower_l_sys_page = SynopticPage::Stat;
  SynopticPage du_lower_r_sys_page = SynopticPage::Stat;

  // Cursor positions on each unit's whole canvas.
  DuPoint capt_outb_rel;
  DuPoint c_rel;  // captain inboard
  DuPoint f_rel;  // first officer inboard
  DuPoint fo_outb_rel;
  DuPoint l_rel;  // lower

  DuContentCode& Content(DisplayUnit unit);
  DuPoint& Cursor(DisplayUnit unit);

  // An outboard unit shares the page of the same half of its inboard neighbour.
  SynopticPage& SysPage(DuWindow window);

  // Whether any half has this page selected, shown or not.
  bool AnySysPageIs(SynopticPage page) const;
};
inline DisplayUnits display_units;

}  // namespace k40::deck
