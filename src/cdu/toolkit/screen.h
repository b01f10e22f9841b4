#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "cdu/state.h"
#include "cdu/toolkit/focus.h"
#include "displays/palette.h"

namespace k40::deck {

using CduAction = std::function<void(Cdu&)>;

struct LineKeyAction {
  CduKeyCode key;
  CduAction action;
  bool offered = true;  // otherwise the key is drawn inactive and does nothing
};

// The text grid. Rows count from 1.
constexpr int CduLabelY(int row) { return 35 + 28 * (row - 1); }
constexpr int CduDataY(int row) { return 48 + 28 * (row - 1); }

// One frame of one CDU, as its page sees it. The page moves the focus, names its keys and draws its lines; the frame
// around it then draws the twelve line-select keys and the scratchpad line.
class CduScreen {
 public:
  CduScreen(Canvas& target, Cdu& unit, CduKeyCode pending_key, CduNavCommand command)
      : canvas(target), cdu(unit), key(pending_key), nav(command) {}

  Canvas& canvas;
  Cdu& cdu;
  CduKeyCode key;     // the line-select key pressed since the last frame
  CduNavCommand nav;  // only ever a command while this CDU has the PC keyboard
  bool show_scratchpad = true;

  // Call it before the keys: ENTER may become this frame's `key`.
  void MoveFocus(const FocusRules& rules = {});
  // Takes PREV PAGE and NEXT PAGE, wrapping round, and keeps `page` within 1..count. True if either was pressed.
  bool StepPage(int& page, int count);

  // Each of these offers a key and runs its action if it is the one pressed.
  void OnKey(CduKeyCode line_key, const CduAction& action);
  void OnKeys(std::initializer_list<LineKeyAction> keys);
  void Prompt(CduKeyCode line_key, std::string_view text, const CduAction& action);  // also draws the text
  // For a key that looks active but has no action, or whose action the page runs itself on `key`.
  void Offer(CduKeyCode line_key, bool offered = true);
  bool IsOffered(CduKeyCode line_key) const;

  // Texts, placed by their top left corner.
  void Large(Point at, std::string_view text, Color color = White());  // titles and data
  void Small(Point at, std::string_view text, Color color = White());  // labels and units
  void Sized(Point at, std::string_view text, double size, Color color = White());
  void Dashes(Point at, std::string_view text);  // separators and dashed fields, in their own font
  // Large, but shrunk if it would run off the screen's right edge.
  void Fitted(Point at, std::string_view text, Color color = White());

  // Texts on the grid beside a line-select key: flush left for a left key, flush right for a right one.
  void Label(CduKeyCode line_key, std::string_view text, Color color = White());
  void Data(CduKeyCode line_key, std::string_view text, Color color = White());

  // Inverse video, for a value that waits for EXEC: large black text on a box that just holds it.
  void Inverse(Point at, std::string_view text);

  void EntryBox(Rect box);          // behind a field that takes an entry; draw it before the field's text
  void Cells(Point at, int count);  // an empty field that must be filled: 6 by 8 units a character

  void RouteStateWord(Point at);  // "ACT", an inverse "MOD", or nothing
  void StepSize(Point at);        // of the step climbs; inverse while a new one waits for EXEC
  void PageNumber(int page, int count, Point at = {230, 25});
  // The line above row 6: the green banner once the preflight is complete, until then dashes and `label`.
  void PreflightFooter(std::string_view label = "PRE-FLT");

 private:
  std::array<bool, kCduKeyCodes> offered_{};
};

// How many pages a list takes; at least 1.
constexpr int CduPageCount(int rows, int rows_per_page) {
  return rows <= rows_per_page ? 1 : (rows + rows_per_page - 1) / rows_per_page;
}

}  // namespace k40::deck
