/*
 * Shows a view of the cockpit, or one gauge enlarged, and takes the mouse to the gauges. Changing
 * what is shown only marks the layout as stale; the next Draw lays out the pictures for its room.
 * Those pictures then serve both the drawing and the search for the pane under the pointer.
 * open_windows_ holds the panel windows that the stage wants open: OpenOnlyShownWindows applies it
 * to the panel, and FollowPanelWindows takes a difference from it as a request to show something
 * else.
 */
#include "host/window/stage.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr int kMainPanelWindow = 0;  // never opened: it would put out the cockpit's displays
constexpr double kMargin = 8;
constexpr double kScrollStep = 90;

// Already as tall as the stage in its view, so it is enlarged to the stage's width, and scrolls.
constexpr std::string_view kScrollingGauge = "OVERHEAD";

// Their knobs know only the left click that turns them down and the right one that turns them up.
constexpr std::string_view kKnobPanels[] = {"DSP_CAPT", "DSP_FO", "STBY_PFD", "CAPT_DU_MODE", "GEAR_AUTOBRAKE"};

// At least one pixel each way, so that a tiny box still gives an image.
Size PixelSizeOf(Rect box) { return {std::max(Round(box.width), 1), std::max(Round(box.height), 1)}; }

// A box of a canvas of that size, when the canvas is stretched over the area.
Rect Within(Rect area, Size canvas, Rect box) {
  // One scale for both directions, so the area must have the canvas's proportions. With a canvas
  // 1000 wide on an area 500 wide at x = 100, a box at x = 200 lands at 200, half as wide.
  const double scale = area.width / canvas.width;
  return {area.x + box.x * scale, area.y + box.y * scale, box.width * scale, box.height * scale};
}

Rect ScreenOf(const Pane& pane) { return Within(pane.area, pane.gauge->gauge().size, pane.gauge->gauge().screen); }

// Draws the whole area, but shifted so that the corner of `shown` falls on the image's first
// pixel. With the area at x = 100 and `shown` at 120, drawing starts at -20 and the first 20
// pixels are cut off.
Image Rasterised(const Recording& recording, Rect area, Rect shown) {
  Image image(PixelSizeOf(shown));
  Rasterise(recording, image, area.Moved(shown.Corner() * -1));
  return image;
}

struct Click {
  Point at;
  MouseFlags button;
};

// 0 inside the box. A point 3 to the right of it and 4 below is 5 away.
double DistanceOutside(Rect box, Point at) {
  const double dx = std::max({box.x - at.x, 0.0, at.x - box.Right()});
  const double dy = std::max({box.y - at.y, 0.0, at.y - box.Bottom()});
  return std::hypot(dx, dy);
}

// No knob of the modules knows the wheel. Some have a box for each way, which shows an arrow for a cursor: the
// nearest such box turns the knob, so that the wheel works over the knob's picture too, which may lie beside it.
std::optional<Click> ClickThatTurnsKnob(const Gauge& gauge, Point at, bool up) {
  // In the units of the gauge's face, so the reach on the screen grows with the gauge. A box at
  // exactly this distance still counts.
  constexpr double kKnobReach = 60;
  if (std::ranges::count(kKnobPanels, gauge.name) > 0 && Mouse::Takes(gauge, at, mouse::kRightClick)) {
    return Click{at, up ? mouse::kRightClick : mouse::kLeftClick};
  }
  const MouseRect* nearest = nullptr;
  double nearest_distance = kKnobReach;
  for (const MouseRect& rect : gauge.mouse_rects) {
    const double distance = DistanceOutside(rect.box, at);
    if (rect.cursor != (up ? Cursor::UpArrow : Cursor::DownArrow) || distance > nearest_distance) continue;
    // Of boxes equally near, the first in the gauge's list wins.
    if (nearest && distance == nearest_distance) continue;
    nearest = &rect;
    nearest_distance = distance;
  }
  if (!nearest) return std::nullopt;
  return Click{nearest->box.Centre(), mouse::kLeftClick};
}

}  // namespace

void Stage::ShowView(int view) {
  if (!HasIndex(Views(), view)) return;
  view_ = view;
  Shrink();
}

// With nothing under the pointer, or a gauge already enlarged, the empty name brings back the
// view.
void Stage::ToggleEnlarged() {
  const std::optional<Pane> pane = PaneAtPointer();
  Enlarge(pane && !IsEnlarged() ? pane->slot : "");
}

void Stage::Enlarge(std::string_view gauge) {
  enlarged_ = gauge;
  laid_out_ = false;
  OpenOnlyShownWindows();
}

// The view's own window stays open while a gauge is enlarged. A window with several gauges is
// toggled once: after that its visibility agrees with open_windows_.
void Stage::OpenOnlyShownWindows() {
  open_windows_ = {Views()[view_].window};
  if (PlacedGauge* gauge = panel_.Find(enlarged_)) open_windows_.insert(gauge->placement().window);
  for (const PlacedGauge& gauge : panel_.gauges()) {
    const int window = gauge.placement().window;
    if (window > kMainPanelWindow && panel_.IsVisible(window) != open_windows_.contains(window)) panel_.Toggle(window);
  }
}

// A window that differs was toggled by something other than the stage. If the view's own window
// was closed, the first view comes back; if it was the enlarged gauge's, the current view does. A
// newly opened window brings up its view, or its gauge enlarged if no view has it. The first
// difference ends the search, since the change of view settles all windows anew.
void Stage::FollowPanelWindows() {
  for (const PlacedGauge& gauge : panel_.gauges()) {
    const int window = gauge.placement().window;
    if (window <= kMainPanelWindow || panel_.IsVisible(window) == open_windows_.contains(window)) continue;
    if (open_windows_.contains(window)) return ShowView(window == Views()[view_].window ? 0 : view_);
    const auto view = std::ranges::find(Views(), window, &View::window);
    return view != Views().end() ? ShowView(view - Views().begin()) : Enlarge(gauge.placement().gauge);
  }
}

// Surfaces whose pictures go are given an empty view size; Add gives a real one to those that are
// shown again.
void Stage::Clear() {
  for (const Picture& picture : pictures_) {
    if (DisplaySurface* surface = picture.pane.gauge->surface()) surface->SetViewSize({});
  }
  pictures_.clear();
}

void Stage::Add(const Slot& slot) {
  for (const Pane& pane : Arrange(panel_, slot)) {
    Picture& picture = pictures_.emplace_back(pane);
    DisplaySurface* surface = pane.gauge->surface();
    if (!surface) continue;
    // The last picture serves until the render thread has made one of the new size.
    surface->SetViewSize(PixelSizeOf(ScreenOf(pane)));
    picture.screen.Load(renderer_, Rasterised(surface->Latest(), ScreenOf(pane), ScreenOf(pane)));
  }
}

void Stage::LayOut() {
  Clear();
  laid_out_ = true;
  // Before the call of Scroll below, which adds to it.
  scrolled_ = 0;
  backdrop_ = {};
  if (enlarged_ == kScrollingGauge) {
    const Size size = panel_.Find(enlarged_)->gauge().size;
    // Takes the room's full width: a gauge of 1000 by 1500 in a room of 1200 by 800 becomes 1800
    // high and can scroll by 1000. A pointer halfway down the room then scrolls it by 500, which
    // puts the middle of the gauge under the pointer.
    Add({enlarged_, {room_.x, room_.y, room_.width, room_.width * size.height / size.width}});
    return Scroll((pointer_.y - room_.y) / room_.height * (pictures_.front().pane.shown.height - room_.height));
  }
  if (IsEnlarged()) return Add({enlarged_, room_.Grown(-kMargin)});

  const Layout& layout = Views()[view_].layout;
  // Keeps the layout's proportions, on which the single scale in Within relies.
  const Rect area = FitInside(room_, layout.size);
  backdrop_.Load(renderer_, Rasterised(RecordBackdrop(panel_, layout), area, area));
  backdrop_corner_ = area.Corner();
  for (const Slot& slot : layout.slots) Add({slot.gauge, Within(area, layout.size, slot.room)});
}

void Stage::Scroll(double pixels) {
  if (pictures_.empty()) return;
  Pane& pane = pictures_.front().pane;
  const double before = scrolled_;
  // Whole pixels, and no further than the ends: from 960 of 1000, a step of 90 moves the picture
  // by 40. The inner maximum keeps the upper limit from falling below 0 when the picture is
  // shorter than the room.
  scrolled_ = std::round(std::clamp(scrolled_ + pixels, 0.0, std::max(pane.shown.height - room_.height, 0.0)));
  pane.area = pane.shown = pane.shown.Moved({0, before - scrolled_});
}

void Stage::Draw(Rect room) {
  // The exchange stands first so that room_ is updated even when the layout is stale anyway.
  if (std::exchange(room_, room) != room || !laid_out_) LayOut();
  // The enlarged overhead scrolls: what is above the room belongs to the tab bar.
  const SDL_Rect clip = PixelsOf(room_);
  SDL_RenderSetClipRect(renderer_, &clip);
  backdrop_.Draw(renderer_, backdrop_corner_);
  for (Picture& picture : pictures_) Draw(picture);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Stage::Draw(Picture& picture) {
  const Pane& pane = picture.pane;
  // Rasterising is the costly part, so it is done only when the recorded commands differ from
  // those last drawn. An empty recording leaves the former picture in place.
  if (Recording now = pane.gauge->RecordElements(); !now.commands.empty() && !SamePicture(now, picture.recorded)) {
    picture.elements.Load(renderer_, Rasterised(now, pane.area, pane.shown));
    picture.recorded = std::move(now);
  }
  picture.elements.Draw(renderer_, pane.shown.Corner());

  DisplaySurface* surface = pane.gauge->surface();
  if (!surface) return;
  // The count rises when the surface hands over an image, not with each frame drawn.
  surface->TakeView([&](const Image& image) {
    picture.screen.Load(renderer_, image);
    ++display_pictures_shown_;
  });
  picture.screen.Draw(renderer_, ScreenOf(pane).Corner());
}

std::optional<Pane> Stage::PaneAtPointer() const {
  if (!room_.Contains(pointer_)) return std::nullopt;
  // Later pictures are drawn over earlier ones, so the search from the back finds the topmost.
  for (const Picture& picture : std::views::reverse(pictures_)) {
    if (picture.pane.shown.Contains(pointer_)) return picture.pane;
  }
  return std::nullopt;
}

void Stage::MovePointer(Point at) {
  pointer_ = at;
  // While a button is down, moves go to the pane where it was pressed, even once the pointer has
  // left it, so a drag is not cut short.
  if (const std::optional<Pane> pane = pressed_ ? pressed_ : PaneAtPointer()) {
    mouse_.Move(pane->gauge->gauge(), pane->OnFace(at));
  }
}

void Stage::Press(MouseFlags button, bool is_double_click) {
  pressed_ = PaneAtPointer();
  if (pressed_) return mouse_.Press(pressed_->gauge->gauge(), pressed_->OnFace(pointer_), button, is_double_click);
  // A click beside the enlarged gauge closes it.
  if (IsEnlarged() && room_.Contains(pointer_)) Shrink();
}

void Stage::Release() {
  mouse_.Release();
  pressed_.reset();
}

void Stage::TurnWheel(bool up) {
  // The overhead uses the wheel for scrolling, even over its knobs.
  if (enlarged_ == kScrollingGauge) return Scroll(up ? -kScrollStep : kScrollStep);
  const std::optional<Pane> pane = PaneAtPointer();
  // Not while a button is held: the press and release made below would end that drag.
  if (!pane || pressed_) return;
  const Gauge& gauge = pane->gauge->gauge();
  const Point at = pane->OnFace(pointer_);
  const std::optional<Click> click = ClickThatTurnsKnob(gauge, at, up);
  // No knob here, so the gauge gets the wheel's turn itself.
  if (!click) return Mouse::Wheel(gauge, at, up);
  mouse_.Press(gauge, click->at, click->button);
  mouse_.Release();
}

// Goes by the pane under the pointer, even during a drag that began on another.
Cursor Stage::CursorAtPointer() const {
  const std::optional<Pane> pane = PaneAtPointer();
  return pane ? Mouse::CursorAt(pane->gauge->gauge(), pane->OnFace(pointer_)) : Cursor::None;
}

std::string_view Stage::TooltipAtPointer() const {
  const std::optional<Pane> pane = PaneAtPointer();
  return pane ? Mouse::TooltipAt(pane->gauge->gauge(), pane->OnFace(pointer_)) : std::string_view();
}

}  // namespace k40::sim
