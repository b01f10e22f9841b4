#pragma once

#include <set>
#include <vector>

#include "host/gauges/mouse.h"
#include "host/window/screen.h"
#include "host/window/views.h"

namespace k40::sim {

// The part of the window that shows gauges: one view, or one enlarged gauge. Points are the window's pixels.
class Stage {
 public:
  Stage(Panel& panel, SDL_Renderer* renderer) : panel_(panel), renderer_(renderer) {}
  ~Stage() { Clear(); }

  int view() const { return view_; }
  void ShowView(int view);
  bool IsEnlarged() const { return !enlarged_.empty(); }
  int display_pictures_shown() const { return display_pictures_shown_; }
  // Enlarges the gauge under the pointer, or goes back to the view.
  void ToggleEnlarged();
  void Shrink() { Enlarge({}); }

  // Shows the panel windows that a module or a script has opened, and leaves those that it has closed.
  void FollowPanelWindows();
  void Draw(Rect room);

  void MovePointer(Point at);
  Point pointer() const { return pointer_; }
  void Press(MouseFlags button, bool is_double_click);
  void Hold(double seconds) { mouse_.Hold(seconds); }
  void Release();
  void TurnWheel(bool up);
  Cursor CursorAtPointer() const;
  std::string_view TooltipAtPointer() const;

 private:
  // A pane with its pixels. The elements are rasterised here when they change, the screen by its render thread.
  struct Picture {
    Pane pane;
    Recording recorded;
    Texture elements;
    Texture screen;
  };

  void Enlarge(std::string_view gauge);
  void OpenOnlyShownWindows();
  void Clear();
  void LayOut();
  void Add(const Slot& slot);
  void Draw(Picture& picture);
  void Scroll(double pixels);
  std::optional<Pane> PaneAtPointer() const;

  Panel& panel_;
  SDL_Renderer* const renderer_;
  int view_ = 0;
  std::string_view enlarged_;
  std::set<int> open_windows_;

  Rect room_;
  bool laid_out_ = false;
  Texture backdrop_;
  Point backdrop_corner_;
  std::vector<Picture> pictures_;
  double scrolled_ = 0;

  Mouse mouse_;
  Point pointer_;
  std::optional<Pane> pressed_;
  int display_pictures_shown_ = 0;
};

}  // namespace k40::sim
