/*
 * Prints raw values from the electrical, flight, autoflight, guidance and weather radar state as
 * two columns of name=value text. Two builders return finished strings, and DrawColumn sets them
 * from the top down, so a line's place on the page follows from its position in the list. Nothing
 * is kept between calls: each drawing reads the shared state again.
 */
#include "displays/instruments/debug_page.h"

#include <string>
#include <vector>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/electrical.h"
#include "displays/nd/state.h"
#include "displays/units/state.h"
#include "fmc/fuel.h"
#include "fmc/guidance_state.h"
#include "interface/own_aircraft.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The page is laid out in these units and stretched to the display unit when drawn. Twenty lines
// at a pitch of 15 take 300 of the 310 units of height, so a column has no room for another full
// line.
constexpr double kPageWidth = 330;
constexpr double kPageHeight = 310;
constexpr int kLinePitch = 15;
constexpr TextStyle kStyle{{255, 255, 0}, 14, true, "Arial"};

// Shared by both columns: it ends the left one and heads the right one.
std::string CursorRowsLine() { return Format("c_rely=%d, f_rely=%d", display_units.c_rel.y, display_units.f_rel.y); }

// Each conversion in a format has to fit the type of its value, so a field that changes type needs
// its format changed too.
std::vector<std::string> PowerAndPositionLines() {
  return {
      Format("BATT=%.0f", ReadToken(Token::BatteryOn)),
      Format("APU_GEN=%d", electrical.apu_gen_pwr),
      Format("GEN_L1=%d", electrical.gen.left[0].pwr),
      Format("GEN_L2=%d", electrical.gen.left[1].pwr),
      Format("GEN_R1=%d", electrical.gen.right[0].pwr),
      Format("GEN_R2=%d", electrical.gen.right[1].pwr),
      Format("EXT_PWR=%d", electrical.ext_ac_pwr),
      Format("power_level=%d", electrical.power_level),
      Format("AC_PWR=%d", electrical.ac_pwr),
      Format("ENG_GENS=%d", electrical.eng_gens),
      Format("Ext_PWR_Avail=%d", electrical.fwd_ext_pwr_avail),
      Format("vert_spd=%.0f", flight.vert_spd),
      Format("grwt=%.0f", PresentGrossWeight()),
      Format("mgvar=%.2f", flight.mgvar),
      Format("plane_alt=%.0f", flight.plane_alt),
      Format("plane_hdg=%.3f", flight.plane_hdg),
      Format("plane_lat=%.6f", flight.plane_pos.lat),
      Format("plane_lon=%.6f", flight.plane_pos.lon),
      Format("c_relx=%d ,f_relx=%d", display_units.c_rel.x, display_units.f_rel.x),
      CursorRowsLine(),
  };
}

// A line with nothing of its own to tell repeats the one before it.
std::vector<std::string> GuidanceAndRadarLines() {
  const std::string heading_or_track = Format("mcp_hdg_trk=%d", autoflight.mcp_hdg_trk);
  // Guards the leg lookup below. The conditional operator calls ActiveLeg only when this holds;
  // otherwise the heading line is repeated, and the rows beneath keep their places.
  const bool has_route = route.stpos != kNoLeg && route.fms_fpln_active == RouteState::Active;
  return {
      CursorRowsLine(),
      Format("el_secs=%.0f", ReadSimTime().value),
      Format("vnav_vert_dev=%d", autoflight.vnav_vert_dev),
      Format("cross_at_nm=%.1f", vnav.cross_at_nm),
      Format("dist_from_bod=%.1f", vnav.dist_from_bod),
      heading_or_track,
      has_route ? Format("bp=%d/%s", route.bod_pos, ActiveLeg(route.bod_pos).id.c_str()) : heading_or_track,
      Format("desc_grad_alt=%.0f", vnav.desc_grad_alt),
      Format("vnav_lset_code=%d", static_cast<int>(vnav.vnav_lset_code)),
      Format("lnav_hdg=%03.0f", autoflight.lnav_hdg),
      Format("Tot-FOB=%.1f", FmcFuelWeight()),
      Format("FF=%.1f", flight.engines_fuel_flow),
      Format("vnav_spd_mode=%d", static_cast<int>(vnav.vnav_spd_mode)),
      Format("wxr_callbk_flg=%d", static_cast<int>(weather_radar.wxr_callbk_flg)),
      Format("wxr_sweep_angle=%d", weather_radar.wxr_sweep_angle),
      Format("wxr_sweep_dir=%d", weather_radar.wxr_sweep_dir),
      Format("l1_wxr_hdg=%03.0f", weather_radar.l1_wxr_hdg),
      Format("l2_wxr_hdg=%03.0f", weather_radar.l2_wxr_hdg),
      Format("upd_wxr_hdg=%03.0f", weather_radar.upd_wxr_hdg),
      Format("l2_wxr_sh_upd_cnt=%d", weather_radar.l2_wxr_sh_upd_cnt),
  };
}

void DrawColumn(Canvas& canvas, int x, const std::vector<std::string>& lines) {
  int y = 0;
  for (const std::string& line : lines) {
    // This one line starts 10 units further left, at 160 in the right column. It is found by its
    // text, so renaming the label in the list would lose the shift.
    canvas.Text(line, {line.starts_with("vnav_lset_code") ? x - 10 : x, y}, kStyle);
    y += kLinePitch;
  }
}

}  // namespace

void DrawDebugPage(Canvas& canvas) {
  const auto scope = canvas.Save();
  // The scale has to be set before the columns are drawn, as their positions are in page units.
  // The saved scope puts the canvas back on return.
  canvas.Scale(kDuWidth / kPageWidth, kDuHeight / kPageHeight);
  DrawColumn(canvas, 0, PowerAndPositionLines());
  DrawColumn(canvas, 170, GuidanceAndRadarLines());
}

}  // namespace k40::deck
