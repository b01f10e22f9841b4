/*
 * Draws the selected system page in a display window and turns clicks on its keys into page
 * changes. One table ties each page to its key, its click and hover zones and its draw function,
 * so drawing and clicking walk the same rows. The selection itself lives in display_units: the
 * click handler writes it there through a reference, and the next draw reads it back. MAINT and CB
 * show a single SYS MENU key instead of the tabs, and both paths ask HasSysMenuKey which of the
 * two applies.
 */
#include "displays/units/synoptics/format.h"

#include <algorithm>

#include "controls/state/annunciators.h"
#include "displays/units/buttons.h"
#include "displays/units/state.h"
#include "displays/units/synoptics/pages.h"

namespace k40::deck {
namespace {

struct SysTab {
  const char* label;
  SynopticPage page;
  void (*draw)(Canvas&);
  Rect key;
  // Zones are written as left, right, top, bottom, but Rects as left, top, width, height. The ELEC
  // key {49, 4, 43, 20} thus covers x 49 to 92, and its click zone {50, 91, 0, 22} nearly the same
  // span.
  DuZone click;
  DuZone hover;
  Rect hover_frame;
  // Null for a tab that has no status to show, such as STAT or AIR, so it must be tested before it
  // is used.
  SynopticStatus SynopticStatuses::*status = nullptr;
};

using Page = SynopticPage;
using Statuses = SynopticStatuses;

// clang-format off
constexpr SysTab kTabs[] = {
    {"STAT", Page::Stat, DrawStatPage,
     {2, 4, 43, 20}, {2, 41, 0, 24}, {2, 46, 3, 24}, {2, 4, 44, 22}},
    {"ELEC", Page::Elec, DrawElecSynoptic,
     {49, 4, 43, 20}, {50, 91, 0, 22}, {49, 94, 3, 24}, {49, 4, 44, 22}, &Statuses::elec_tab_colour},
    {"HYD", Page::Hyd, DrawHydSynoptic,
     {96, 4, 43, 20}, {97, 137, 0, 22}, {96, 141, 3, 24}, {96, 4, 44, 22}, &Statuses::hyd_tab_colour},
    {"FUEL", Page::Fuel, DrawFuelSynoptic,
     {143, 4, 43, 20}, {143, 184, 0, 22}, {143, 188, 3, 24}, {143, 4, 44, 22}, &Statuses::fuel_tab_colour},
    {"AIR", Page::Air, DrawAirSynoptic,
     {190, 4, 43, 20}, {191, 231, 0, 22}, {190, 234, 3, 24}, {190, 4, 44, 22}},
    {"DOOR", Page::Door, DrawDoorSynoptic,
     {237, 4, 43, 20}, {236, 278, 0, 22}, {237, 281, 3, 24}, {237, 4, 42, 22}, &Statuses::door_tab_colour},
    {"GEAR", Page::Gear, DrawGearSynoptic,
     {2, 28, 52, 20}, {2, 51, 30, 48}, {2, 56, 28, 50}, {2, 28, 53, 22}, &Statuses::gear_tab_colour},
    {"FCTL", Page::Fctl, DrawFctlSynoptic,
     {58, 28, 52, 20}, {58, 108, 30, 48}, {58, 112, 28, 50}, {58, 28, 53, 22}, &Statuses::fctl_tab_colour},
    {"EFIS/DSP", Page::EfisDsp, DrawEfisDspPage,
     {114, 28, 52, 20}, {114, 164, 30, 48}, {114, 168, 28, 50}, {115, 28, 52, 22}},
    {"MAINT", Page::Maint, DrawMaintPage,
     {170, 28, 53, 20}, {171, 221, 30, 48}, {170, 225, 28, 50}, {170, 28, 53, 22}},
    {"CB", Page::Cb, DrawCbPage,
     {227, 28, 53, 20}, {227, 277, 30, 48}, {227, 280, 28, 50}, {227, 28, 52, 22}},
};
// clang-format on

constexpr DuZone kSysMenuClick{2, 55, 0, 24};
constexpr DuZone kSysMenuHover{2, 55, 4, 24};

// These pages need the top of the half for keys of their own, and have only SYS MENU to lead back.
bool HasSysMenuKey(SynopticPage page) { return page == Page::Cb || page == Page::Maint; }

void DrawSysTabBar(Canvas& canvas, SynopticPage selected, DuWindow window) {
  for (const SysTab& tab : kTabs) {
    const bool abnormal = tab.status && synoptic_status.*tab.status == SynopticStatus::Abnormal;
    DrawMfdButton(canvas, tab.key, tab.label, {.selected = tab.page == selected, .amber = abnormal});
  }
  if (window.IsOutboard()) return;
  // A second pass, so that no key is drawn over the frame.
  for (const SysTab& tab : kTabs) {
    if (window.CursorIn(tab.hover)) canvas.Rectangle(tab.hover_frame, {nominal::kMagenta, 2});
  }
}

void DrawSysMenuKey(Canvas& canvas, SynopticPage page, DuWindow window) {
  DrawMfdButton(canvas, {2, 4, 52, 20}, "SYS MENU");
  const Point arrow[] = {{29, 6}, {43, 13}, {15, 13}};
  canvas.FillPolygon(arrow, Black());
  canvas.Polygon(arrow, {White(), page == Page::Maint ? 2 : 1});
  if (!window.IsOutboard()) DrawCursorFrame(canvas, window, kSysMenuHover, {2, 4, 53, 22});
}

}  // namespace

void DrawSynopticPage(Canvas& canvas, DuWindow window) {
  const SynopticPage page = display_units.SysPage(window);
  const SysTab* tab = std::ranges::find(kTabs, page, &SysTab::page);
  // A page without a row in the table gets neither keys nor content.
  if (tab == std::end(kTabs)) return;

  if (HasSysMenuKey(page)) {
    DrawSysMenuKey(canvas, page, window);
  } else {
    DrawSysTabBar(canvas, page, window);
  }
  tab->draw(canvas);
}

void OnSynopticTabBarClick(DuPoint point, DuWindow window) {
  SynopticPage& page = display_units.SysPage(window);
  if (HasSysMenuKey(page)) {
    // SYS MENU leads to STAT, whose tab bar then reaches the other pages. Clicks elsewhere are
    // ignored here, since the tabs are not on show.
    if (kSysMenuClick.Contains(point)) page = Page::Stat;
    return;
  }
  for (const SysTab& tab : kTabs) {
    // The click zones do not overlap, so at most one tab matches; a click between them keeps the
    // page.
    if (tab.click.Contains(point)) page = tab.page;
  }
}

}  // namespace k40::deck
