/*
 * Shows the charts of the chosen airport as two columns of slots, page by page, and opens the one
 * whose key is pressed. A touch does no work itself: it raises a slot's key or stores a pick for
 * its side, and the next draw receives these in its frame. The draw applies them to the shared
 * efb_charts record first and paints afterwards, so the picture already shows the new list and
 * page. The list kind decides the heading, the icons and the lit airport cell alike.
 */
#include <algorithm>
#include <utility>

#include "common/config.h"
#include "efb/charts/selection.h"
#include "efb/charts/state.h"
#include "efb/pages.h"
#include "efb/pictures.h"
#include "navdata/airports.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kClipSourceRed{250, 0, 0};
constexpr Color kUnlitDiamond{9, 1, 1};
constexpr Color kGridBlack{0, 1, 1};
constexpr int kRowsPerColumn = 5;

// Ties a slot's key to its touch band. The position in kSlots is the slot number that EntryIndex
// and the drawing use, left column first, so the order of the rows matters.
struct ListSlot {
  EfbKey key;
  TouchBand band;
};
constexpr ListSlot kSlots[kChartsPerListPage] = {
    {EfbKey::L2, {5, 162, 82, 134}},    {EfbKey::L3, {5, 162, 136, 186}},   {EfbKey::L4, {5, 162, 190, 240}},
    {EfbKey::L5, {5, 162, 242, 294}},   {EfbKey::L6, {5, 162, 296, 348}},   {EfbKey::R2, {180, 339, 82, 134}},
    {EfbKey::R3, {180, 339, 136, 186}}, {EfbKey::R4, {180, 339, 190, 240}}, {EfbKey::R5, {180, 339, 242, 294}},
    {EfbKey::R6, {180, 339, 296, 348}},
};

// A picture in the images folder takes the place of the arrow that is drawn.
struct ChartIcon {
  const char* file;
  double arrow_angle;  // clockwise from level flight
  bool has_runway;
};
constexpr ChartIcon kDepartureIcon{"dep_charts_icon.jpg", -35, true};
constexpr ChartIcon kArrivalIcon{"arr_charts_icon.jpg", 20, false};
constexpr ChartIcon kApproachIcon{"app_charts_icon.jpg", 35, true};

bool ShowsDepartures() { return efb_charts.efb_chart_list_kind == ChartListKind::Departure; }
// Rounds up: at ten charts a page, 11 charts give (11 + 9) / 10 = 2. An empty list still counts as
// one page, which keeps the page number at 1 or more.
int PageCount() { return std::max(1, (Count(ShownChartList()) + kChartsPerListPage - 1) / kChartsPerListPage); }
// Pages count from 1 and slots from 0, so at ten charts a page, slot 3 of page 2 is entry 13.
int EntryIndex(int slot) { return (efb_charts.efb_chart_list_page - 1) * kChartsPerListPage + slot; }

void ActOnKeys(const EfbFrame& frame) {
  int& page = efb_charts.efb_chart_list_page;
  // The pick goes first, so that paging and slot keys in the same frame work from page 1 of the
  // new kind.
  if (frame.chart_list_pick != ChartListKind::None) {
    efb_charts.efb_chart_list_kind = frame.chart_list_pick;
    page = 1;
  }
  // Paging wraps round: back from page 1 goes to the last page, and forward from the last goes to
  // page 1. The exchange uses up the press, so it turns one page.
  if (std::exchange(efb.efb_pgup_pressed, false)) page = page > 1 ? page - 1 : PageCount();
  if (std::exchange(efb.efb_pgdn_pressed, false)) page = page < PageCount() ? page + 1 : 1;
  for (int slot = 0; slot < Count(kSlots); ++slot) {
    if (frame.key == kSlots[slot].key) OpenSelectedChart(EntryIndex(slot));
  }
}

void DrawHeading(const EfbFrame& frame) {
  frame.Text("TERMINAL CHARTS", {124, 0});
  frame.Text(Format("%d / %d", efb_charts.efb_chart_list_page, PageCount()), {250, 0});
  frame.Text("CHART CLIP", {130, 20}, 14);

  const bool is_generated = config.chart_source == ChartSource::Generated;
  frame.Text("CHART SOURCE:", {10, 40});
  frame.canvas.FillRectangle({10, 50, 75, 20}, is_generated ? EfbGrey() : EfbDimmed(kClipSourceRed));
  frame.Text(is_generated ? "ZXK40 OTF" : "USER CLIP", {10, 55});

  const Airport& origin = airports.efb_departure_airport;
  const Airport& airport = ShowsDepartures() ? origin : airports.efb_arrival_airport;
  if (airport.icao.empty()) return;
  const std::string label = airport.name + " (" + airport.icao + ")";
  // Centres the label about x = 170 by moving its start left 2.5 units for each character: 20
  // characters start at 120.
  frame.Text(label, {Truncate(170 - 2.5 * Count(label)), 60});
}

void DrawIcon(Canvas& canvas, const ChartIcon& icon, Point corner) {
  // The saved state is held in a named variable until the function returns, so the move and the
  // turn below stay within this icon.
  const auto scope = canvas.Save();
  canvas.Translate(corner);
  if (auto picture = EfbPicture(ProductPath(std::string("EFB\\Images\\") + icon.file))) {
    // The size has to be read before the move hands the picture over to the canvas.
    const Size size = picture->PixelSize();
    return canvas.Image(std::move(picture), {0, 0, size.width, size.height});
  }
  canvas.FillRoundedRectangle({0, 0, 20, 20}, 3, EfbCyan().Scaled(0.6));
  if (icon.has_runway) canvas.Line({3, 17}, {17, 17}, {EfbWhite(), 1.5});
  // Moves the origin to the middle of the icon first, so that the arrow turns about its own centre
  // and not about the corner. The arrow is drawn pointing right; a negative angle lifts its tip,
  // as for departures.
  canvas.Translate({10, 9});
  canvas.Rotate(icon.arrow_angle);
  canvas.FillPolygon({{-7, -1}, {2, -1}, {2, -4}, {8, 0}, {2, 4}, {2, 1}, {-7, 1}}, EfbWhite());
}

void DrawSlots(const EfbFrame& frame) {
  for (int slot = 0; slot < Count(kSlots); ++slot) {
    const TouchBand band = kSlots[slot].band;
    const bool is_left = slot < kRowsPerColumn;
    // Slot 7 falls in the right column at row 7 % 5 = 2, so its top is 83 + 53 * 2 = 189.
    const Rect box{band.left, 83 + 53 * (slot % kRowsPerColumn), 155, 50};
    frame.canvas.FillRectangle(box, EfbGrey());
    // The last page may be partly filled; a slot without an entry keeps its grey face and gets no
    // icon or text.
    if (HasIndex(ShownChartList(), EntryIndex(slot))) {
      const ChartFileEntry& entry = ShownChartList()[EntryIndex(slot)];
      // Outside the departure list, whatever is not a STAR counts as an approach and is labelled
      // by its runway instead of its name: kind "ILS" with runway "27L" reads "ILS RWY 27L".
      const bool is_approach = !ShowsDepartures() && entry.kind != "STAR";
      const ChartIcon& icon = ShowsDepartures() ? kDepartureIcon : is_approach ? kApproachIcon : kArrivalIcon;
      // Icons sit at the outer edge of their column, and the text offset below leaves room for
      // them on the left.
      DrawIcon(frame.canvas, icon, box.Corner() + Point{is_left ? 3 : 130, 15});
      frame.Text(entry.kind + (is_approach ? " RWY " + entry.runway : " " + entry.name),
                 box.Corner() + Point{is_left ? 25 : 5, 20});
    }
    frame.TouchOutline({band.left, band.top, 155, 50}, band);
  }
}

void DrawAirportCell(const EfbFrame& frame, Point top, const std::string& label, bool is_selected) {
  // The point passed in is the upper tip of the diamond, not the corner of the cell.
  const Point diamond[] = {top, top + Point{6, 6}, top + Point{0, 12}, top + Point{-6, 6}};
  frame.canvas.FillPolygon(diamond, is_selected ? EfbGreen() : EfbDimmed(kUnlitDiamond));
  if (is_selected) frame.canvas.Polygon(diamond, {EfbDimmed(kGridBlack), 2});
  frame.Text(label, top + Point{15, 1});
}

void DrawAirportsPanel(const EfbFrame& frame) {
  Canvas& canvas = frame.canvas;
  canvas.Rectangle({70, 352, 200, 100}, {EfbCyan(), 2});
  frame.Text("CHART CLIP AIRPORTS", {120, 357});
  canvas.FillRectangle({74, 372, 192, 75}, EfbGrey());
  const Pen grid{EfbDimmed(kGridBlack), 2};
  for (const int x : {138, 202, 266}) canvas.Line({x, 372}, {x, 447}, grid);
  canvas.Line({74, 410}, {266, 410}, grid);
  frame.TouchOutline({74, 372, 64, 38}, {74, 139, 372, 411});
  frame.TouchOutline({138, 372, 64, 38}, {140, 204, 372, 411});

  const std::string labels[] = {efb.efb_chart_origin, efb.efb_chart_destination, "ALT1", "ALT2", "ALT3", "ALT4"};
  for (int cell = 0; cell < Count(labels); ++cell) {
    // Cell 0 lights up for the kind whose value is 1, so the labels must stay in the order of the
    // ChartListKind values.
    const bool is_selected = cell + 1 == static_cast<int>(efb_charts.efb_chart_list_kind);
    // Three cells to a row: cell 4 lies at x = 84 + 64 = 148 and y = 384 + 40 = 424.
    DrawAirportCell(frame, {84 + 64 * (cell % 3), 384 + 40 * (cell / 3)}, labels[cell], is_selected);
  }
}

}  // namespace

void DrawEfbChartListPage(const EfbFrame& frame) {
  // The result is ignored, so after a back press this page still finishes drawing the present
  // frame.
  TakeEfbRedirect(EfbPage::TerminalCharts);
  ActOnKeys(frame);

  DrawHeading(frame);
  DrawSlots(frame);
  DrawAirportsPanel(frame);
  frame.InactiveButton({5, 357, 60, 30}, "EDIT\nCLIP", {5, 361}, 2);
  frame.InactiveButton({275, 357, 60, 30}, "ROUTE\nSETUP", {295, 361}, 2);
  frame.InactiveButton({5, 410, 60, 30}, "AIRPORT\nSEARCH", {5, 414}, 2);
  frame.InactiveButton({275, 410, 60, 30}, "      CHART\nUTILITIES", {285, 414}, 2);
}

void OnChartListTouch(const EfbClick& click) {
  for (const ListSlot& slot : kSlots) {
    if (click.In(slot.band)) RaiseEfbKey(click.side, slot.key);
  }
  ChartListKind& pick = efb.unit[click.side].chart_list_pick;
  // An airport that has not been named cannot be picked, which keeps its empty list from being
  // opened by touch.
  if (click.In({74, 139, 374, 411}) && !efb.efb_chart_origin.empty()) pick = ChartListKind::Departure;
  if (click.In({141, 202, 374, 411}) && !efb.efb_chart_destination.empty()) pick = ChartListKind::Arrival;
}

}  // namespace k40::deck
