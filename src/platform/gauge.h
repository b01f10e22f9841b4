#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/host.h"

namespace k40 {

class Canvas;
struct Recording;

// What the host tells a gauge, in this order; PreUpdate and PreDraw come once a frame.
enum class Service {
  ConnectToWindow = 14,
  PreInstall = 2,
  PostInstall = 3,
  PreInitialize = 4,
  PostInitialize = 5,
  PreUpdate = 6,
  PreDraw = 10,
  PreKill = 12,
  Disconnect = 15,
};

// Mouse events. A rectangle's mask is a sum of them; its handler is given the one that happened.
using MouseFlags = std::uint32_t;
namespace mouse {
inline constexpr MouseFlags kRightClick = 0x80000000;
inline constexpr MouseFlags kLeftClick = 0x20000000;
inline constexpr MouseFlags kLeftDouble = 0x04000000;
inline constexpr MouseFlags kLeftDrag = 0x00800000;
inline constexpr MouseFlags kRepeat = 0x00200000;  // in a mask: the click is repeated while the button is held
inline constexpr MouseFlags kMove = 0x00100000;
inline constexpr MouseFlags kRightRelease = 0x00080000;
inline constexpr MouseFlags kLeftRelease = 0x00020000;
inline constexpr MouseFlags kWheelUp = 0x00004000;
inline constexpr MouseFlags kWheelDown = 0x00002000;
inline constexpr MouseFlags kEitherClick = kLeftClick | kRightClick;
}  // namespace mouse

enum class Cursor { None = -1, UpArrow = 1, DownArrow = 2, Hand = 5 };

// Where boxes overlap, the later one takes the event.
struct MouseRect {
  Rect box;  // relative to the parent's box
  MouseFlags mask = 0;
  std::function<void(Point in_box, MouseFlags event)> handler;
  Cursor cursor = Cursor::Hand;
  std::vector<MouseRect> children;
  // Shown by the host beside the pointer while it rests in the box; a box may carry a tip and take no events.
  std::string tooltip;
};

// A link of a gauge's element chain, which the host draws in order.
struct Element {
  enum class Kind { StaticImage, Icon, String };

  Kind kind = Kind::Icon;
  Rect box;
  bool hidden = false;

  // Images and icons are drawings, made in the gauge's canvas units each time the host wants the picture.
  std::function<void(Canvas&)> paint;

  // Strings: one line of fixed-pitch text at the top of `box`.
  std::string text;
  std::string font;
  double font_size = 10;
  Color color;
  bool centred = false;
  std::function<void(Element&)> update;  // called each frame while the string is shown
};

// The pixels behind a gauge that makes its own picture. Any thread may use it.
class Surface {
 public:
  virtual Size PixelSize() const = 0;
  // Shows a picture. One that equals the last is not rasterised again.
  virtual void Present(const Recording& recording) = 0;
  // Copies the picture, four bytes a pixel; false unless `bytes` has exactly its length.
  virtual bool CopyPixels(std::span<std::uint8_t> bytes) = 0;

 protected:
  ~Surface() = default;
};

// A module describes each gauge once; the host copies the description for each place where it shows the gauge.
struct Gauge {
  std::string name;
  Size size;  // the canvas units of its elements and mouse rectangles
  std::function<void(Gauge&, Service)> on_service;
  std::vector<Element> elements;
  std::vector<MouseRect> mouse_rects;
  Rect screen;  // not empty: the gauge draws this area itself, over its elements, through `surface`

  // Set by the host before the first service.
  std::string parameter;
  Surface* surface = nullptr;
};

// The 2D panel windows, by the idents of the panel configuration.
class Windows {
 public:
  virtual bool IsVisible(int ident) = 0;
  virtual void Toggle(int ident) = 0;
  // Shows the mouse pointer of a cursor file over all the host's windows; an empty path brings back the host's own.
  virtual void SetPointerFile(const std::string& path) = 0;

 protected:
  ~Windows() = default;
};

}  // namespace k40
