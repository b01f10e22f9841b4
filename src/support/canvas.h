#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/recording.h"

namespace k40 {

// Points given in braces, or held in an array or a vector.
class Points : public std::span<const Point> {
 public:
  using span::span;
  constexpr Points(std::initializer_list<Point> points) : span(points.begin(), points.size()) {}
};

// An outline of one or more figures. Angles are degrees clockwise from three o'clock; a sweep may be negative.
class Path {
 public:
  Path& MoveTo(Point to);
  Path& LineTo(Point to);  // starts a figure when none is open, as do the next three
  Path& Lines(Points points);
  Path& Arc(Rect ellipse, double start, double sweep);
  Path& Spline(Points points, double tension = 0.5);
  Path& CurveTo(Point control1, Point control2, Point to);
  Path& Close();

  Path& Polygon(Points points);
  Path& Rectangle(Rect box);
  Path& RoundedRectangle(Rect box, double radius);
  Path& Ellipse(Rect box);
  Path& Pie(Rect ellipse, double start, double sweep);
  Path& ClosedSpline(Points points, double tension = 0.5);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  Path& Clear();

 private:
  std::vector<Vertex> vertices_;
};

struct TextStyle {
  Color color;
  double size = 10;  // of the em, in canvas units
  bool bold = false;
  std::string_view family{};  // empty or unknown: the display font

  constexpr TextStyle In(Color other) const { return {other, size, bold, family}; }
  constexpr TextStyle Sized(double other) const { return {color, other, bold, family}; }
};

// A stretch of a picture, kept to be drawn again on any canvas: its commands with their own styles, and the steps by
// which the transform moved between them, so that it can be drawn from any transform.
struct CanvasPart {
  enum class Step : std::uint8_t { Translate, Rotate, Scale, Set, Save, Restore };
  struct Move {
    Step step = Step::Set;
    Transform to;               // Translate: (x0, y0). Rotate: xx, in degrees. Scale: (xx, yy). Set: all of it
    std::uint32_t command = 0;  // the part's command that it comes before
  };

  Recording recording;      // its `transforms` are left empty
  std::vector<Move> moves;  // in the order made
};

// Records a picture. It is meant to be kept and used again, so that a frame allocates nothing.
class Canvas {
 public:
  // Puts transform and clip back when it ends: `const auto scope = canvas.Save();`
  class [[nodiscard]] Scope {
   public:
    explicit Scope(Canvas& canvas);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Canvas& canvas_;
    Transform transform_;
  };

  // Starts an empty, transparent picture of this many canvas units.
  void Begin(Size size);
  void Clear(Color color);
  const Recording& recording() const { return recording_; }

  // Each transform applies to what is drawn next, inside the transforms so far.
  Scope Save() { return Scope(*this); }
  void Translate(Point by);
  void Rotate(double degrees_clockwise);
  void RotateAbout(Point centre, double degrees_clockwise);
  void Scale(double x, double y);
  const Transform& transform() const { return transform_; }
  void SetTransform(const Transform& transform);

  // Clips narrow the one in force, and stay where they are when the transform changes.
  void Clip(Rect box);
  void Clip(const Path& path);
  void ClipOut(Rect box);
  void ClipOut(const Path& path);

  void Line(Point from, Point to, const Pen& pen);
  void Lines(Points points, const Pen& pen);
  void Polygon(Points points, const Pen& pen);
  void Rectangle(Rect box, const Pen& pen);
  void RoundedRectangle(Rect box, double radius, const Pen& pen);
  void Ellipse(Rect box, const Pen& pen);
  void Arc(Rect ellipse, double start, double sweep, const Pen& pen);
  void Spline(Points points, const Pen& pen, double tension = 0.5);
  void Stroke(const Path& path, const Pen& pen);

  void FillPolygon(Points points, const Brush& brush);
  void FillRectangle(Rect box, const Brush& brush);
  void FillRoundedRectangle(Rect box, double radius, const Brush& brush);
  void FillEllipse(Rect box, const Brush& brush);
  void FillPie(Rect ellipse, double start, double sweep, const Brush& brush);
  void FillClosedSpline(Points points, const Brush& brush, double tension = 0.5);
  void Fill(const Path& path, const Brush& brush);

  // Thousands of like shapes as one command.
  void FillRectangles(std::span<const Rect> boxes, Color color);
  void FillEllipses(std::span<const Rect> boxes, Color color);

  // Texts are Latin-1 ("\xB0" is the degree sign) and may hold line breaks. The display font advances 0.6 em a
  // character. A left- or right-aligned text keeps a sixth of an em from its point.
  void Text(std::string_view text, Point top_left, const TextStyle& style);
  void Text(std::string_view text, Point top, const TextStyle& style, Align align);
  void TextInBox(std::string_view text, Rect box, const TextStyle& style, Align align);
  void CentredText(std::string_view text, Point centre, const TextStyle& style);

  void Image(std::shared_ptr<const Picture> picture, Rect box);

  // What is drawn between the two becomes a part, and drawing the part again anywhere records exactly what drawing
  // the same there would: the same commands, under the transforms that the same moves make from that transform. A
  // part closes every scope that it opens.
  void StartPart();
  void EndPart(CanvasPart& part);
  void DrawPart(const CanvasPart& part);

 private:
  struct PartStart {
    std::size_t commands = 0;
    std::size_t vertices = 0;
    std::size_t texts = 0;
    std::size_t characters = 0;
    std::size_t pens = 0;
    std::size_t brushes = 0;
    std::size_t pictures = 0;
  };
  void Note(CanvasPart::Step step, const Transform& to = {}) {
    if (in_part_)
      part_moves_.push_back({step, to, static_cast<std::uint32_t>(recording_.commands.size() - part_start_.commands)});
  }
  void Make(const CanvasPart::Move& move, std::vector<Transform>& saved);

  void Add(Recording::Op op, std::size_t style = 0, std::span<const Vertex> vertices = {});
  void AddFigure(Recording::Op op, std::size_t style, Points points, bool closed);
  void AddBoxes(Recording::Op op, std::size_t style, std::span<const Rect> boxes);
  void AddText(std::string_view text, Point at, const TextStyle& style, Align align, Anchor anchor);
  Range AddCharacters(std::string_view text);

  Recording recording_;
  Transform transform_;
  Path shape_;
  bool in_part_ = false;
  PartStart part_start_;
  std::vector<CanvasPart::Move> part_moves_;
  std::vector<Transform> part_saved_;
};

}  // namespace k40
