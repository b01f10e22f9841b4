// Lamps and status colours. The lamp of a pump, a generator or a window is kept with the thing itself.
#pragma once

namespace k40::deck {

struct Annunciators {
  bool irs_on_bat_light = false;    // ZX_OH_Annun_BAT_IRS
  bool pfc_disc_light = false;      // ZX_OH_Annun_DISC_PFC
  bool ife_off_light = false;       // ZX_OH_Annun_OFF_IFE
  bool cab_util_off_light = false;  // ZX_OH_Annun_OFF_CAB
  bool pass_oxy_on_light = false;   // ZX_OH_Annun_POXY_ON

  bool master_caution_lit = false;
  bool master_caution_reset = false;  // acknowledged; the next new caution clears it
  bool mcp_caution_reset_request = false;
};
inline Annunciators annunciators;

// The values are palette numbers.
enum class SynopticStatus { Normal = 1, Abnormal = 8 };

// How the SYS menu colours its buttons.
struct SynopticStatuses {
  SynopticStatus elec_tab_colour = SynopticStatus::Normal;
  SynopticStatus hyd_tab_colour = SynopticStatus::Normal;
  SynopticStatus fuel_tab_colour = SynopticStatus::Normal;
  SynopticStatus door_tab_colour = SynopticStatus::Normal;
  SynopticStatus gear_tab_colour = SynopticStatus::Normal;
  SynopticStatus fctl_tab_colour = SynopticStatus::Normal;
};
inline SynopticStatuses synoptic_status;

}  // namespace k40::deck
