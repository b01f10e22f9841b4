#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace k40 {

class Picture;

// Lengths of dash, gap, dash, gap in pen widths; all 0 is a solid line, and the second pair may be left out.
using Dashes = std::array<float, 4>;
inline constexpr Dashes kDashed{3, 1};
inline constexpr Dashes kDotted{1, 1};

struct Pen {
  Color color;
  double width = 1;
  Dashes dashes{};
  double edge = 0;  // above 0: only two edge lines are drawn, each this fraction of the width

  constexpr Pen() = default;
  constexpr Pen(Color color_) : color(color_) {}
  constexpr Pen(Color color_, auto width_, Dashes dashes_ = {}) : color(color_), width(width_), dashes(dashes_) {}
  bool operator==(const Pen&) const = default;
};

enum class Pattern : std::uint8_t {
  Solid,
  HatchDown,    // thin lines falling to the right, `color` on `second`
  HatchUp,      // thin lines rising to the right
  WideHatchUp,  // broad bands rising to the right
  Gradient,     // from `color` at the shape's top to `second` at its bottom
};

struct Brush {
  Color color;
  Pattern pattern = Pattern::Solid;
  Color second = kTransparent;

  constexpr Brush() = default;
  constexpr Brush(Color color_) : color(color_) {}
  constexpr Brush(Color color_, Pattern pattern_, Color second_) : color(color_), pattern(pattern_), second(second_) {}
  bool operator==(const Brush&) const = default;
};

enum class Align : std::uint8_t { Left, Centre, Right };

// Where a text's anchor lies: at the top of its first line, or half way up its capitals.
enum class Anchor : std::uint8_t { Top, Middle };

// A run of one of the recording's arrays.
struct Range {
  std::uint32_t first = 0;
  std::uint32_t count = 0;

  bool operator==(const Range&) const = default;
};

// How an outline reaches a point. A curve takes three points in a row: two control points and its end.
enum class Verb : std::uint8_t { Move, Line, Curve, Close };

struct Vertex {
  Point at;
  Verb verb = Verb::Move;

  bool operator==(const Vertex&) const = default;
};

// A picture as a flat list of drawing commands: a module records it, the host rasterises it, tests read it.
struct Recording {
  enum class Op : std::uint8_t {
    Clear,           // the whole surface becomes the colour of `brushes[style]`, whatever the clip
    Stroke,          // `vertices` with `pens[style]`
    Fill,            // `vertices`, even-odd, with `brushes[style]`
    FillRectangles,  // each pair of `vertices` is a corner and a size; `brushes[style]`
    FillEllipses,    // the same, for the ellipses inside them
    Text,            // `texts[style]`
    Image,           // `pictures[style]`, stretched over the corner and size in `vertices`
    Clip,            // narrows the clip to the inside of `vertices`
    ClipOut,         // narrows it to their outside
    SaveClip,
    RestoreClip,
  };

  struct Command {
    Op op = Op::Clear;
    std::uint32_t transform = 0;  // index into `transforms`
    std::uint32_t style = 0;
    Range vertices;

    bool operator==(const Command&) const = default;
  };

  // One line of Latin-1 text.
  struct Text {
    Range characters;
    Range family;
    Point at;
    double size = 10;  // of the em
    Color color;
    bool bold = false;
    Align align = Align::Left;
    Anchor anchor = Anchor::Top;

    bool operator==(const Text&) const = default;
  };

  Size size;  // in canvas units; the host stretches this over the surface
  std::vector<Command> commands;
  std::vector<Vertex> vertices;
  std::vector<Transform> transforms;
  std::vector<Pen> pens;
  std::vector<Brush> brushes;
  std::vector<Text> texts;
  std::string characters;
  std::vector<std::shared_ptr<const Picture>> pictures;

  bool operator==(const Recording&) const = default;
};

}  // namespace k40
