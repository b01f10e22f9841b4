// "Send Output Where ?", which hands a performance page's results to the captain's CDU.
#include "cdu/performance_state.h"
#include "cdu/state.h"
#include "controls/state/sounds.h"
#include "efb/pages.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr TouchBand kSendToFmcBand{90, 255, 97, 117};
constexpr TouchBand kCompleteBand{87, 139, 147, 173};
constexpr TouchBand kCompleteOutlineBand{87, 143, 147, 173};  // a little wider than what presses it
constexpr TouchBand kCancelBand{150, 200, 147, 173};

// Reads efb_page to tell which results to send, so the caller must have put the return page back
// first. On another page nothing but the chime is requested.
void SendEfbPerformanceToFmc() {
  Cdu& cdu = cdus[Side::Capt];
  if (efb.efb_page == EfbPage::Takeoff) {
    const std::string& flaps = efb_takeoff.efb_to_flaps;
    takeoff_ref.takeoff_uplink_pending = true;
    // OPTIMUM carries no number, so the setting found by the calculation is sent in its place; a
    // choice of 15 is used as it stands.
    takeoff_ref.takeoff_uplink_flaps = LeadingInt(flaps == "OPTIMUM" ? efb_takeoff.efb_to_result_flaps : flaps);
    cdu.fms_page = CduPageId::TakeoffRef;
    cdu.takeoff_ref_page = 1;
  } else if (efb.efb_page == EfbPage::Landing) {
    approach_ref.ldg_uplink_pending = true;
    approach_ref.ldg_uplink_flaps = LeadingInt(efb_landing.efb_ldg_flaps);
    cdu.fms_page = CduPageId::ApproachRef;
  }
  sounds.click_sound_request = ClickCode::CrewAlertChime;
}

// These rows have no touch band and get no outline under the pointer.
void DrawInactiveDestination(const EfbFrame& frame, const char* name, int top) {
  frame.InactiveButton({90, top, 165, 20}, name, {110, top + 4});
  frame.canvas.Rectangle({92, top + 2, 16, 16}, EfbCyan());
}

// The long stroke ends at 94, which is 6 above the top of the box at 100.
void DrawEfbCheckMark(Canvas& canvas) { canvas.Lines({{93, 104}, {98, 109}, {108, 94}}, {EfbGreen(), 2}); }

void DrawSendToFmc(const EfbFrame& frame) {
  constexpr Rect kBox{90, 98, 165, 20};
  frame.Button(kBox, "Send To FMC", {110, 102});
  // The box is blacked out before the tick goes on, so it shows empty when unticked.
  frame.canvas.FillRectangle({92, 100, 16, 16}, kEfbBlack);
  if (efb.efb_send_to_fmc_checked) DrawEfbCheckMark(frame.canvas);
  frame.TouchOutline(kBox, kSendToFmcBand);
}

void DrawButton(const EfbFrame& frame, const char* label, Rect box, TouchBand band) {
  const Point label_at{box.x + 5, box.y + 8};
  // Only the look depends on the tick: without it both buttons are inactive in appearance and show
  // no outline.
  if (!efb.efb_send_to_fmc_checked) return frame.InactiveButton(box, label, label_at);
  frame.Button(box, label, label_at);
  frame.TouchOutline(box, band);
}

}  // namespace

void DrawEfbOutputPopup(const EfbFrame& frame) {
  TakeEfbRedirect(efb.efb_return_page);
  frame.canvas.Rectangle({60, 20, 220, 180}, EfbCyan());
  frame.Text("Send Output Where ?", {115, 32});
  DrawInactiveDestination(frame, "Send To Flight Deck Printer", 50);
  DrawInactiveDestination(frame, "Send To Storage", 74);
  DrawSendToFmc(frame);
  DrawInactiveDestination(frame, "Print Procedure Only", 122);
  DrawButton(frame, "COMPLETE", {85, 148, 55, 25}, kCompleteOutlineBand);
  DrawButton(frame, "CANCEL", {150, 148, 50, 25}, kCancelBand);
}

// The FMC is the only destination, so COMPLETE sends there whether it is ticked or not.
void OnOutputPopupTouch(const EfbClick& click) {
  if (click.In(kSendToFmcBand)) efb.efb_send_to_fmc_checked = !efb.efb_send_to_fmc_checked;
  // Either button clears the tick, so it does not carry over to the next output.
  if (click.In(kCompleteBand) || click.In(kCancelBand)) efb.efb_send_to_fmc_checked = false;
  if (click.In(kCompleteBand)) {
    // The send goes by efb_page, so the page has to change first.
    efb.efb_page = efb.efb_return_page;
    SendEfbPerformanceToFmc();
  }
}

}  // namespace k40::deck
