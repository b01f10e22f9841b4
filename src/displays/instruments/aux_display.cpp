/*
 * Paints the auxiliary panel beside the flight displays: aircraft and flight identities, a time
 * row, an optional chronograph, a sound failure notice and an unread ATIS uplink. DrawAuxDisplay
 * lays the background and dividers first and then calls the block painters, which read shared
 * simulator and datalink state and change nothing but the canvas.
 */
#include "displays/instruments/aux_display.h"

#include <algorithm>

#include "cdu/route_pages_state.h"
#include "common/conversions.h"
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "controls/state/flight_phase.h"
#include "core/state.h"
#include "datalink/state.h"
#include "displays/palette.h"
#include "fmc/guidance_state.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kBackground{57, 53, 67};
constexpr Color kDivider{112, 108, 123};
constexpr Color kClockFace{0, 0, 1};

void DrawIdentities(Canvas& canvas, int x) {
  constexpr double kAddressSpaceGb = 4;
  const auto row = [&](int y, const char* label, const std::string& value, double size = 10) {
    canvas.Text(label, {x, y}, Bold(10, Cyan()));
    canvas.Text(value, {x + 40, y}, Bold(size));
  };
  row(5, "FLT #", rte_entries.fms_fltno);
  // Dashes stand in the value column when no flight number has been entered, where the row above
  // has drawn an empty text.
  if (rte_entries.fms_fltno.empty()) canvas.Text("----------", {x + 40, 5}, CourierFont(11));
  row(17, "MIC", "");
  row(29, "XPDR", Format("%04d", nav_signals.transponder_code));
  row(41, "SELCAL", airframe.selcal_code);
  row(53, "TAIL #", airframe.aircraft_atc_id);
  // Shown as a share of 4 GB: 3 GB used gives 75 %.
  const double used_gb = diagnostics.vas_used_gb;
  // Two units above the row pitch, so that its letters stand clear of the divider under the block.
  if (config.VASdisplay) row(63, "VAS", Format("%.1f GB /  %.0f %%", used_gb, used_gb / kAddressSpaceGb * 100), 8);
}

void DrawTimeRow(Canvas& canvas) {
  constexpr FixedText kTitles[] = {{"UTC TIME", {10, 77}}, {"DATE", {70, 77}}, {"ELAPSED TIME", {120, 77}}};
  DrawTexts(canvas, kTitles, Bold(8, Cyan()));
  canvas.Text(Format("%02.0f:%02.0f:%02.0f", sim_clock.zulu_hour, sim_clock.zulu_minute, sim_clock.clock_second),
              {1, 87}, Bold(10));
  canvas.Text("Z", {48, 89}, Bold(8));
  const DateText date = FormatSimDate();
  canvas.Text(Format("%02d %s %02d", date.day_of_month, date.month.c_str(), sim_clock.zulu_year % 100), {60, 87},
              Bold(10));
  // Without a recorded flight time or a current leg the elapsed field stays blank under its title.
  if (flight_log.fltsecs == kFlightTimeNotRecorded || route.stpos == kNoLeg) return;
  // Whole minutes, rounded down: 3725 s gives 62 minutes, shown as 01:02.
  const int minutes = Truncate(flight_log.fltsecs.value / 60);
  canvas.Text(Format("%02d:%02d", minutes / 60, minutes % 60), {130, 87}, Bold(10));
}

void DrawChronograph(Canvas& canvas, int x) {
  constexpr Rect kFace = Rect::Around({}, 25);
  canvas.Text(Format("%02d:%02d", sim_clock.et_minutes, Truncate(sim_clock.et_seconds.value)), {x - 15, 60}, Bold(11));
  // Undoes the shift and the rotation below at the end of the function. Without it, the notice and
  // the uplink drawn afterwards would be displaced and turned.
  const auto scope = canvas.Save();
  canvas.Translate({x, 30});
  canvas.FillEllipse(kFace, Dimmed(kClockFace));
  canvas.Ellipse(kFace, White());
  canvas.Ellipse(Rect::Around({}, 2), White());
  for (int angle = 0; angle < 360; angle += 30) {
    const Point direction{SinDeg(angle), CosDeg(angle)};
    canvas.Line(direction * 20, direction * 25, White());
  }
  // Six degrees for each whole second, so 15 s turns the hand by 90 degrees. Dropping the fraction
  // makes it step once a second.
  canvas.Rotate(6 * Truncate(sim_clock.et_seconds.value));
  canvas.FillPolygon({{-2, -2}, {-2, -20}, {0, -25}, {2, -20}, {2, -2}}, White());
}

void DrawNoSoundNotice(Canvas& canvas) {
  constexpr Frames kShown{2400};
  constexpr int kLitSlots = 8;
  // Both counters must still be under the limit. The slot test on the next line then lights the
  // notice for part of the cycle, so it flashes.
  const bool due = frames.navdata_warning_steps < kShown && frames.sound_warning_steps < kShown;
  if (module_state.sound_device_ready || !due || frames.display_frame_slot >= kLitSlots) return;
  canvas.Text("UNABLE TO INITIALIZE\nDIRECT SOUND\nZXK40 COCKPIT SOUNDS\nWILL NOT PLAY!", {0, 220},
              Bold(11, nominal::kYellow));
}

// The pages of a long uplink are read on the COMM format instead.
void DrawAtisUplink(Canvas& canvas) {
  constexpr int kMostLines = 12;
  const DatalinkMessage* uplink = CurrentAtisUplink();
  if (uplink == nullptr || uplink->acknowledged || uplink->is_uplink_page) return;
  // The frame grows by 24 units a line and stops at 12 lines: 3 lines give 72 units, 20 lines give
  // 288.
  canvas.Rectangle({5, 120, 162, 24 * std::min(uplink->line_count, kMostLines)}, White());
  canvas.Text(uplink->title, {50, 125}, Bold(11));
  canvas.Text(uplink->text, {10, 140}, Bold(11));
}

}  // namespace

// The chronograph stands on the side of the PFD.
void DrawAuxDisplay(Canvas& canvas, Half half) {
  canvas.FillRectangle({0, 0, kAuxWidth, 100}, Dimmed(kBackground));
  for (const int y : {75, 100}) canvas.Line({0, y}, {kAuxWidth, y}, {Dimmed(kDivider), 2});
  DrawIdentities(canvas, half == Half::Left ? 5 : 70);
  DrawTimeRow(canvas);
  // On the right half the face, 25 units in radius around 35, ends at 60 and so clears the
  // identities that start at 70.
  if (glareshield.capt_mcp_clock_mode != ClockMode::Reset) DrawChronograph(canvas, half == Half::Left ? 150 : 35);
  DrawNoSoundNotice(canvas);
  DrawAtisUplink(canvas);
}

}  // namespace k40::deck
