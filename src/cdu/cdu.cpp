/*
 * Draws one side's CDU and carries out its pending key in the same pass. DrawCdu takes the waiting
 * line key and keyboard command out of the shared state, puts them in a CduScreen, and lets the
 * page that kPages lists for fms_page act on them as it draws. The command is taken before the
 * page is looked up, because ENTER on the key bar can change the page.
 */
#include "cdu/cdu.h"

#include <algorithm>
#include <utility>

#include "cdu/frame/key_bar.h"
#include "cdu/frame/key_presses.h"
#include "cdu/frame/overlays.h"
#include "cdu/pages/pages.h"
#include "cdu/pc_keyboard.h"
#include "cdu/toolkit/screen.h"
#include "common/edge.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

struct PageEntry {
  CduPageId id;
  void (*draw)(CduScreen&);
  CduKeyCode default_key;  // gets the keyboard focus when the page is clicked up; None leaves the focus alone
};

constexpr PageEntry kPages[] = {
    {CduPageId::StoredPlans, DrawStoredPlansPage, L6},
    {CduPageId::PerfInit, DrawPerfInitPage, L2},
    {CduPageId::Legs, DrawLegsPage, L1},
    {CduPageId::SelectWpt, DrawSelectWptPage, L1},
    {CduPageId::Departures, DrawDeparturesPage, L1},
    {CduPageId::Arrivals, DrawArrivalsPage, L1},
    {CduPageId::ApproachRef, DrawApproachRefPage, L1},
    {CduPageId::Vnav, DrawVnavPage, L1},
    {CduPageId::StoredPanels, DrawStoredPanelsPage, L1},
    {CduPageId::Rte, DrawRtePage, L1},
    {CduPageId::InitRefIndex, DrawInitRefIndexPage, L6},
    {CduPageId::DepArrIndex, DrawDepArrIndexPage, L1},
    {CduPageId::Ident, DrawIdentPage, L6},
    {CduPageId::PosInit, DrawPosInitPage, L2},
    {CduPageId::TakeoffRef, DrawTakeoffRefPage, L1},
    {CduPageId::RefNavData, DrawRefNavDataPage, L1},
    {CduPageId::Progress, DrawProgressPage, L6},
    {CduPageId::FixInfo, DrawFixInfoPage, L6},
    {CduPageId::RteHold, DrawRteHoldPage, L3},
    {CduPageId::NavRadio, DrawNavRadioPage, L1},
    {CduPageId::Rte2, DrawRte2Page, L1},
    {CduPageId::AltnList, DrawAltnListPage, L1},
    {CduPageId::ThrustLim, DrawThrustLimPage, L1},
    {CduPageId::Altn, DrawAltnPage, L1},
    {CduPageId::PosReport, DrawPosReportPage, None},
    {CduPageId::RteData, DrawRteDataPage, None},
    {CduPageId::AnnouncementStatus, DrawAnnouncementStatusPage, None},
    {CduPageId::DescentForecast, DrawDescentForecastPage, None},
    {CduPageId::RteWind, DrawRteWindPage, None},
};

// The boxes must not overlap: this one ends at y = 22 + 180 = 202, just above the scratchpad's top
// at 205.
constexpr Rect kPageBox{30, 22, 224, 180};
constexpr Rect kScratchpadBox{43, 205, 202, 16};

// The pointer leads into the constant table and stays valid; an id without an entry gives null,
// which callers must test.
const PageEntry* FindPage(CduPageId id) {
  const auto page = std::ranges::find(kPages, id, &PageEntry::id);
  return page != std::end(kPages) ? page : nullptr;
}

// The command for the page. ENTER on the key bar is carried out here, so a new page shows in the same frame.
CduNavCommand TakePageCommand(Cdu& cdu) {
  // Returns before taking anything, so a CDU without the keyboard does not use up a command meant
  // for the one that has it.
  if (!cdu.keyboard_capture) return CduNavCommand::NoCommand;
  const CduNavCommand command = TakeCduNavCommand();
  if (command != CduNavCommand::Enter || !IsKeyBarKey(cdu.focus_key)) return command;
  EnterOnKeyBar(cdu);
  return CduNavCommand::NoCommand;
}

void DrawCase(Canvas& canvas, const Cdu& cdu) {
  canvas.FillRectangle({0, 0, kHalfWidth, kDuHeight}, PanelGrey());
  DrawCduKeyBar(canvas, cdu);
  canvas.FillRectangle(kPageBox, Black());
  canvas.Rectangle(kPageBox, EntryFrame());
  canvas.FillRectangle(kScratchpadBox, cdu.keyboard_capture ? EntryPurple() : Black());
  canvas.Rectangle(kScratchpadBox, EntryFrame());
}

void DrawLineKeys(const CduScreen& screen) {
  for (int row = 1; row <= kCduRows; ++row) {
    for (const CduKeyCode key : {LeftKey(row), RightKey(row)}) {
      DrawCduLineKey(screen.canvas, screen.cdu, key, screen.IsOffered(key));
    }
  }
}

void DrawScratchpadLine(CduScreen& screen) {
  const Cdu& cdu = screen.cdu;
  // Holds the canvas state until the function returns, so the clip does not affect what is drawn
  // afterwards.
  const auto scope = screen.canvas.Save();
  screen.canvas.Clip(kScratchpadBox);  // the PC keyboard knows no limit
  // A message hides the typed text without changing it; the text shows again once the message is
  // empty.
  screen.Large({45, 208}, cdu.scratchpad_message.empty() ? cdu.scratchpad : cdu.scratchpad_message);
}

}  // namespace

bool IsCduPage(CduPageId id) { return FindPage(id) != nullptr; }

void DrawCdu(Canvas& canvas, Side side, DuPoint cursor) {
  Cdu& cdu = cdus[side];
  // Must be read first, since the next two statements use up the command and the line key.
  const bool asked = cdu.lsk != None || HasCduNavCommand();
  const CduNavCommand command = TakePageCommand(cdu);
  // The exchange clears the key as it hands it over, so one press acts in one frame only.
  CduScreen screen(canvas, cdu, std::exchange(cdu.lsk, None), command);
  if (asked) edge.NoteChange();  // the page carries out its keys as it is drawn

  DrawCase(canvas, cdu);
  // With an unlisted id the page box stays black, and the key taken above is dropped.
  if (const PageEntry* page = FindPage(cdu.fms_page)) {
    page->draw(screen);
    DrawLineKeys(screen);
    if (screen.show_scratchpad) DrawScratchpadLine(screen);
  }
  // Cleared only now, so that the page and the line keys can still read it in this frame.
  cdu.clicked_lsk = None;
  // Comes before the focus frame is drawn, so a CDU that has the keyboard always has a key to
  // frame.
  if (cdu.keyboard_capture && cdu.focus_key == None) cdu.focus_key = L1;
  DrawCduMessage(canvas, cdu);
  DrawCduFocusFrame(screen, cursor);
}

// Moves only the focus and draws nothing: Legs gives L1, PosInit gives L2, and an unlisted page
// keeps the old key.
void PrimeCduPageKey(Side side) {
  const PageEntry* page = FindPage(cdus[side].fms_page);
  if (page && page->default_key != None) cdus[side].focus_key = page->default_key;
}

}  // namespace k40::deck
