/*
 * Draws the lower ND blocks for navigation: the turn log counter, RNP and ANP, and the two VOR
 * receivers. Their places are relative to the base line that the caller has already moved the
 * canvas to. Text goes through DrawMaskedText, as the blocks lie over the map.
 */
#include "cdu/navigation_state.h"
#include "common/flight_data.h"
#include "controls/state/radios.h"
#include "displays/nd/data_blocks/sections.h"
#include "fmc/lnav/leg_geometry.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kTurnLogAboveKt = 100;
constexpr double kTurnLogAboveFt = 400;
constexpr double kActualPerformanceNm = 0.05;
constexpr double kFullSizeRnpNm = 2;

// Each place holds the mask's rectangle first and then the point where the text starts; the two
// may differ, as for the right DME.
struct VorBlockLayout {
  MaskedPlace label, ident, dme_label, dme;
};

constexpr PerSide<VorBlockLayout> kHalfVorBlocks{
    {{{-140, -1, 34, 11}, {-140, 0}},
     {{-140, 11, 28, 11}, {-140, 11}},
     {{-140, 23, 22, 9}, {-140, 23}},
     {{-123, 22, 28, 10}, {-123, 22}}},
    {{{105, -1, 35, 11}, {105, 0}},
     {{105, 11, 35, 11}, {105, 11}},
     {{90, 23, 22, 9}, {85, 23}},
     {{111, 22, 28, 10}, {105, 22}}},
};

constexpr PerSide<VorBlockLayout> kFullVorBlocks{
    {{{-280, 0, 28, 11}, {-280, 0}},
     {{-280, 11, 22, 11}, {-280, 11}},
     {{-280, 24, 22, 10}, {-280, 23}},
     {{-263, 22, 22, 11}, {-263, 22}}},
    {{{240, 0, 28, 11}, {240, 0}},
     {{240, 11, 22, 11}, {240, 11}},
     {{240, 22, 22, 11}, {222, 23}},
     {{256, 22, 22, 11}, {240, 22}}},
};

void DrawVorBlock(Canvas& canvas, Side receiver, const VorBlockLayout& block) {
  const VorStation& station = receivers.vor[receiver];
  const bool left = receiver == Side::Left;
  // printf takes this as the least width: a three-letter ident gets two leading spaces on the
  // right and none on the left. Longer text is not cut.
  const int width = left ? 0 : 5;  // the right block is right-aligned
  // A localizer shows no name or ident here, but the DME test below is separate, so its distance
  // can still appear.
  if (station.signal > 0 && !station.is_localizer) {
    DrawMaskedText(canvas, left ? "VOR L" : "VOR R", block.label, Bold(11, Green()));
    DrawMaskedText(canvas, Format("%*s", width, station.ident.c_str()), block.ident, Bold(11, Green()));
  }
  if (station.dme_nm > 0) {
    DrawMaskedText(canvas, "DME", block.dme_label, Bold(9, Green()));
    DrawMaskedText(canvas, Format("%*.1f", width, station.dme_nm), block.dme, Bold(11, Green()));
  }
}

}  // namespace

// The first column of the waypoint-turn log, so that screen and log can be matched.
void DrawTurnLogCounter(Canvas& canvas) {
  if (!config.LogWptTurnData || !HasActiveLeg()) return;
  // Both limits must be exceeded, so the counter stays away during the take-off roll and just
  // after lift-off.
  if (flight.indicated_airspeed <= kTurnLogAboveKt || flight.radio_altitude <= kTurnLogAboveFt) return;
  DrawMaskedText(canvas, Format("[%d]", frames.wpt_log_cycle), {{-23, 4, 22, 10}, {-65, 4}}, Bold(9, Amber()));
}

void DrawNavigationPerformance(Canvas& canvas, const NdMapView& view) {
  const TextStyle style = Bold(9, Green());
  // The full-size display shows a fixed 2.00, so a change of fms_rnp is seen on the half-size one.
  const double required = view.full_size ? kFullSizeRnpNm : pos_init.fms_rnp;
  DrawMaskedText(canvas, "RNP", {{-23, 14, 22, 10}, {-23, 14}}, style);
  DrawMaskedText(canvas, Format("%.2f", required), {{-25, 24, 22, 10}, {-25, 24}}, style);
  DrawMaskedText(canvas, "ANP", {{5, 14, 22, 10}, {5, 14}}, style);
  DrawMaskedText(canvas, Format("%.2f", kActualPerformanceNm), {{5, 24, 22, 10}, {5, 24}}, style);
}

void DrawVorBlocks(Canvas& canvas, const NdMapView& view) {
  for (const Side receiver : kSides) {
    // A receiver must be both selected for this view and tuned. If it then receives nothing,
    // DrawVorBlock leaves its place empty.
    if (!view.settings().ShowsVor(receiver) || vor_tuning[receiver].freq <= 0) continue;
    DrawVorBlock(canvas, receiver, (view.full_size ? kFullVorBlocks : kHalfVorBlocks)[receiver]);
  }
}

}  // namespace k40::deck
