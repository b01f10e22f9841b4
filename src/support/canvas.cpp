/*
 * Turns drawing calls into a Recording: flat lists of commands, vertices, transforms, styles,
 * texts and characters that refer to each other by index. Path builds outlines from moves, lines
 * and curves, and Canvas appends them through Add, which stamps each command with the current
 * transform. Begin must start each recording, as it empties the lists. Between StartPart and
 * EndPart the transform steps are noted as well, so that the commands drawn there can be copied
 * into a CanvasPart. DrawPart later replays that part under whatever transform is then current.
 */
#include "support/canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "support/numbers.h"

namespace k40 {
namespace {

using Op = Recording::Op;

constexpr double kLineSpacing = 1.15;  // ems

// The ellipse's own parameter at which a ray from its centre meets it; the two differ unless it is a circle.
double EllipseParameter(Rect ellipse, double degrees) {
  const double ray = Radians(degrees);
  // For an ellipse 2 wide and 1 high, a ray at 45 degrees gives atan2(2, 1), about 63 degrees; the
  // point there is (0.447, 0.447), which does lie on the ray.
  const double parameter =
      std::atan2(std::abs(ellipse.width) * std::sin(ray), std::abs(ellipse.height) * std::cos(ray));
  // atan2 answers within one turn about zero. Taking the result nearest to the ray keeps whole
  // turns, so that 0 and 360 degrees stay a full turn apart and do not become the same place.
  return ray + std::remainder(parameter - ray, 2 * kPi);
}

// The index of `value` in a list to which equal values come in runs.
template <typename T>
std::size_t Intern(std::vector<T>& list, const T& value) {
  // Compares with the last entry alone, which keeps it quick however long the list. The values A,
  // A, B, A get the indices 0, 0, 1, 2, so equal values may occur more than once.
  if (list.empty() || !(list.back() == value)) list.push_back(value);
  return list.size() - 1;
}

// The recording holds 32-bit indices, so its lists must stay below 2^32 entries.
std::uint32_t Index(std::size_t index) { return static_cast<std::uint32_t>(index); }

// Clockwise from the top left.
std::array<Point, 4> Corners(Rect box) {
  return {box.Corner(), {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x, box.Bottom()}};
}

// An arc of an ellipse in curves, as offsets from the ellipse's centre. A quarter turn or less makes one curve.
struct ArcPiece {
  Point from, leave;  // the start, and the way from it to the first control point
  Point to, arrive;   // the end, and the way from the second control point to it
};
struct ArcShape {
  Point first;
  int pieces = 0;
  ArcPiece piece[5];  // a full turn, rounding to five at worst
};

// Nothing for an arc that cannot be drawn.
std::optional<ArcShape> WorkOutArc(Point size, double start, double sweep) {
  if (!std::isfinite(start + sweep)) return std::nullopt;
  const Rect ellipse{0, 0, size.x, size.y};
  const double from = EllipseParameter(ellipse, start);
  // The limit of one turn either way also bounds the number of pieces, for which the array has a
  // fixed length.
  const double to = EllipseParameter(ellipse, start + std::clamp(sweep, -360.0, 360.0));
  if (!std::isfinite(to - from)) return std::nullopt;
  const Point radius{size.x / 2, size.y / 2};
  const auto point = [&](double t) { return Point{radius.x * std::cos(t), radius.y * std::sin(t)}; };
  const auto tangent = [&](double t) { return Point{-radius.x * std::sin(t), radius.y * std::cos(t)}; };

  ArcShape shape;
  shape.first = point(from);
  // One curve per quarter turn begun: 90 degrees make one, 100 make two and 360 make four. The
  // small deduction stops a quarter that rounding left a hair too long from making a second, and
  // an arc without sweep still gets one.
  shape.pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (kPi / 2) - 1e-9)));
  const double step = (to - from) / shape.pieces;
  // The usual length of the control arms for a circular arc, about 0.552 of the radius for a
  // quarter turn. It is negative for an anticlockwise sweep, which turns the tangents round to
  // match.
  const double reach = 4.0 / 3 * std::tan(step / 4);
  for (int i = 0; i < shape.pieces; ++i) {
    const double a = from + i * step;
    const double b = a + step;
    shape.piece[i] = {point(a), tangent(a) * reach, point(b), tangent(b) * reach};
  }
  return shape;
}

// Pages draw the same few circles and corners again and again, wherever they lie, and the sines and cosines of an
// arc depend on its size and angles alone. Each render thread keeps the last few.
const std::optional<ArcShape>& ShapeOfArc(Point size, double start, double sweep) {
  using Key = std::array<std::uint64_t, 4>;
  struct Kept {
    Key key;
    std::optional<ArcShape> shape;
  };
  constexpr std::size_t kKept = 8;
  // Plain data, so that a thread leaves nothing to clear up when it ends or the module goes.
  thread_local std::array<Kept, kKept> kept;
  // Slots in use. It grows to kKept and stays there, and from then on `oldest` goes round the
  // array to choose the slot to overwrite.
  thread_local std::size_t count = 0;
  thread_local std::size_t oldest = 0;

  // Keys are compared as bits, not as numbers. A NaN therefore matches itself and is found again,
  // while 0.0 and -0.0 count as different.
  const Key key = {std::bit_cast<std::uint64_t>(size.x), std::bit_cast<std::uint64_t>(size.y),
                   std::bit_cast<std::uint64_t>(start), std::bit_cast<std::uint64_t>(sweep)};
  for (std::size_t i = 0; i < count; ++i) {
    if (kept[i].key == key) return kept[i].shape;
  }
  // A hit does not renew an entry, so the slot filled longest ago goes first. The reference
  // returned refers to the slot itself, and a later call on the same thread may overwrite it.
  Kept& slot = count < kKept ? kept[count++] : kept[std::exchange(oldest, (oldest + 1) % kKept)];
  slot = {key, WorkOutArc(size, start, sweep)};
  return slot.shape;
}

// The curves of a spline through the points, after its first point.
std::size_t SplineCurveVertices(Points points) { return 3 * (points.size() - 1); }
void WriteSplineCurves(Points points, double tension, Vertex* out) {
  const int last = Count(points) - 1;
  // Past either end the end point itself stands in for its missing neighbour, so the slope there
  // comes from one span alone.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  // A third of the tension times the way between the two neighbours: with neighbours 12 apart and
  // a tension of 0.5, the control point lies 2 from its point.
  const auto slope = [&](int i) { return (at(i + 1) - at(i - 1)) * (tension / 3); };
  // Writes exactly SplineCurveVertices(points) vertices, and `out` must have room for them.
  for (int i = 0; i < last; ++i) {
    *out++ = {at(i) + slope(i), Verb::Curve};
    *out++ = {at(i + 1) - slope(i + 1), Verb::Curve};
    *out++ = {at(i + 1), Verb::Curve};
  }
}

}  // namespace

Path& Path::Clear() {
  vertices_.clear();
  return *this;
}

Path& Path::MoveTo(Point to) {
  vertices_.push_back({to, Verb::Move});
  return *this;
}

Path& Path::LineTo(Point to) {
  // The first point of a path, or the first after a Close, has nothing to be joined to and starts
  // a figure.
  const bool figure_open = !vertices_.empty() && vertices_.back().verb != Verb::Close;
  vertices_.push_back({to, figure_open ? Verb::Line : Verb::Move});
  return *this;
}

Path& Path::Lines(Points points) {
  for (const Point point : points) LineTo(point);
  return *this;
}

// Adds no Move of its own, so a point must already stand before it. The three vertices of a curve
// are told apart by their order alone.
Path& Path::CurveTo(Point control1, Point control2, Point to) {
  for (const Point point : {control1, control2, to}) vertices_.push_back({point, Verb::Curve});
  return *this;
}

Path& Path::Close() {
  vertices_.push_back({{}, Verb::Close});
  return *this;
}

Path& Path::Arc(Rect ellipse, double start, double sweep) {
  // Refers into the thread's kept shapes. Nothing below asks for another shape, so it stays as it
  // is until the loop is done.
  const std::optional<ArcShape>& shape = ShapeOfArc({ellipse.width, ellipse.height}, start, sweep);
  if (!shape) return *this;
  const Point centre = ellipse.Centre();
  // Joins the arc to an open figure by a straight line, or starts a figure if there is none. Pie
  // and RoundedRectangle get their straight sides this way.
  LineTo(centre + shape->first);
  for (int i = 0; i < shape->pieces; ++i) {
    const ArcPiece& piece = shape->piece[i];
    CurveTo(centre + piece.from + piece.leave, centre + piece.to - piece.arrive, centre + piece.to);
  }
  return *this;
}

Path& Path::Spline(Points points, double tension) {
  if (points.empty()) return *this;
  LineTo(points[0]);
  // The curves are written in place: the vertices are made first, and then filled from this index
  // on.
  const std::size_t first = vertices_.size();
  vertices_.resize(first + SplineCurveVertices(points));
  WriteSplineCurves(points, tension, &vertices_[first]);
  return *this;
}

Path& Path::ClosedSpline(Points points, double tension) {
  if (points.empty()) return *this;
  const int count = Count(points);
  // Wraps round both ends, which the slopes need: with four points, -1 is point 3 and 5 is point
  // 1.
  const auto at = [&](int i) { return points[(i + count) % count]; };
  const auto slope = [&](int i) { return (at(i + 1) - at(i - 1)) * (tension / 3); };
  MoveTo(points[0]);
  for (int i = 0; i < count; ++i) CurveTo(at(i) + slope(i), at(i + 1) - slope(i + 1), at(i + 1));
  return Close();
}

Path& Path::Polygon(Points points) {
  return points.empty() ? *this : MoveTo(points[0]).Lines({points.data() + 1, points.size() - 1}).Close();
}

Path& Path::Rectangle(Rect box) { return Polygon(Corners(box)); }

Path& Path::RoundedRectangle(Rect box, double radius) {
  // The diameter of the corners, held to the shorter side so that they cannot overlap. A radius of
  // 10 in a box 100 by 12 gives 12, and the ends become half circles.
  const double d = std::min({2 * radius, box.width, box.height});
  // Starts at the lower end of the top left corner and goes clockwise. Each arc draws the side
  // that leads to it, and Close draws the last.
  return MoveTo({box.x, box.y + d / 2})
      .Arc({box.x, box.y, d, d}, 180, 90)
      .Arc({box.Right() - d, box.y, d, d}, 270, 90)
      .Arc({box.Right() - d, box.Bottom() - d, d, d}, 0, 90)
      .Arc({box.x, box.Bottom() - d, d, d}, 90, 90)
      .Close();
}

// Starts where angle 0 lies, so the line by which Arc joins has no length.
Path& Path::Ellipse(Rect box) { return MoveTo({box.Right(), box.Centre().y}).Arc(box, 0, 360).Close(); }

Path& Path::Pie(Rect ellipse, double start, double sweep) {
  return MoveTo(ellipse.Centre()).Arc(ellipse, start, sweep).Close();
}

// The scope holds the transform, since commands carry their own, but the clip is changed by
// commands and has to be saved by one too.
Canvas::Scope::Scope(Canvas& canvas) : canvas_(canvas), transform_(canvas.transform_) {
  canvas_.Note(CanvasPart::Step::Save);
  canvas_.Add(Op::SaveClip);
}

Canvas::Scope::~Scope() {
  // The transform goes back first, so that the RestoreClip command is recorded under the one that
  // SaveClip had.
  canvas_.transform_ = transform_;
  canvas_.Note(CanvasPart::Step::Restore);
  canvas_.Add(Op::RestoreClip);
}

void Canvas::Begin(Size size) {
  recording_.size = size;
  // Clearing keeps the memory of the lists, so a later recording of like size need not allocate it
  // again.
  recording_.commands.clear();
  recording_.vertices.clear();
  recording_.transforms.clear();
  recording_.pens.clear();
  recording_.brushes.clear();
  recording_.texts.clear();
  recording_.characters.clear();
  recording_.pictures.clear();
  transform_ = {};
  // Drops a part that was started and not ended.
  in_part_ = false;
}

void Canvas::Clear(Color color) { Add(Op::Clear, Intern(recording_.brushes, Brush(color))); }

void Canvas::Translate(Point by) {
  Note(CanvasPart::Step::Translate, {.x0 = by.x, .y0 = by.y});
  // The offset passes through the current transform, so it runs along the axes as already turned
  // and scaled: after Scale(2, 2), a move by 5 shifts the origin by 10.
  const Point origin = transform_(by);
  transform_.x0 = origin.x;
  transform_.y0 = origin.y;
}

void Canvas::Rotate(double degrees_clockwise) {
  // The angle travels in xx, and Make reads it from there. Scale and Translate pack their
  // arguments in the same manner.
  Note(CanvasPart::Step::Rotate, {.xx = degrees_clockwise});
  const double c = CosDeg(degrees_clockwise);
  const double s = SinDeg(degrees_clockwise);
  const Transform t = transform_;
  // Turns the axes and leaves the origin. From the identity, 90 degrees give xx 0, yx 1, xy -1 and
  // yy 0: the x axis then points down.
  transform_ = {t.xx * c + t.xy * s, t.yx * c + t.yy * s, t.xy * c - t.xx * s, t.yy * c - t.yx * s, t.x0, t.y0};
}

void Canvas::RotateAbout(Point centre, double degrees_clockwise) {
  // The last call is the first to act on a point: it brings the centre to the origin, the turn
  // follows, and the first call puts it back.
  Translate(centre);
  Rotate(degrees_clockwise);
  Translate(centre * -1);
}

void Canvas::Scale(double x, double y) {
  Note(CanvasPart::Step::Scale, {.xx = x, .yy = y});
  const Transform t = transform_;
  transform_ = {t.xx * x, t.yx * x, t.xy * y, t.yy * y, t.x0, t.y0};
}

void Canvas::SetTransform(const Transform& transform) {
  Note(CanvasPart::Step::Set, transform);
  transform_ = transform;
}

// shape_ is a scratch path that many calls here share. Add copies its vertices at once, so the
// next call may clear it.
void Canvas::Clip(Rect box) { Clip(shape_.Clear().Rectangle(box)); }
void Canvas::Clip(const Path& path) { Add(Op::Clip, 0, path.vertices()); }
void Canvas::ClipOut(Rect box) { ClipOut(shape_.Clear().Rectangle(box)); }
void Canvas::ClipOut(const Path& path) { Add(Op::ClipOut, 0, path.vertices()); }

void Canvas::Line(Point from, Point to, const Pen& pen) {
  const Vertex ends[] = {{from, Verb::Move}, {to, Verb::Line}};
  Add(Op::Stroke, Intern(recording_.pens, pen), ends);
}

void Canvas::Lines(Points points, const Pen& pen) {
  AddFigure(Op::Stroke, Intern(recording_.pens, pen), points, false);
}
void Canvas::Polygon(Points points, const Pen& pen) {
  AddFigure(Op::Stroke, Intern(recording_.pens, pen), points, true);
}
void Canvas::Rectangle(Rect box, const Pen& pen) { Polygon(Corners(box), pen); }
void Canvas::Ellipse(Rect box, const Pen& pen) { Stroke(shape_.Clear().Ellipse(box), pen); }

void Canvas::RoundedRectangle(Rect box, double radius, const Pen& pen) {
  Stroke(shape_.Clear().RoundedRectangle(box, radius), pen);
}

void Canvas::Arc(Rect ellipse, double start, double sweep, const Pen& pen) {
  Stroke(shape_.Clear().Arc(ellipse, start, sweep), pen);
}

// As a path would hold it, written straight into the recording.
void Canvas::Spline(Points points, const Pen& pen, double tension) {
  // The command goes in before its vertices, so that its first index is the place where they will
  // start. Its count stays 0 until they are written, and without points it remains an empty
  // command.
  Add(Op::Stroke, Intern(recording_.pens, pen));
  if (points.empty()) return;
  const std::size_t first = recording_.vertices.size();
  const std::size_t count = 1 + SplineCurveVertices(points);
  recording_.vertices.resize(first + count);
  recording_.vertices[first] = {points[0], Verb::Move};
  WriteSplineCurves(points, tension, &recording_.vertices[first + 1]);
  recording_.commands.back().vertices.count = Index(count);
}

void Canvas::Stroke(const Path& path, const Pen& pen) {
  Add(Op::Stroke, Intern(recording_.pens, pen), path.vertices());
}

void Canvas::FillPolygon(Points points, const Brush& brush) {
  AddFigure(Op::Fill, Intern(recording_.brushes, brush), points, true);
}
void Canvas::FillRectangle(Rect box, const Brush& brush) { FillPolygon(Corners(box), brush); }
void Canvas::FillEllipse(Rect box, const Brush& brush) { Fill(shape_.Clear().Ellipse(box), brush); }

void Canvas::FillRoundedRectangle(Rect box, double radius, const Brush& brush) {
  Fill(shape_.Clear().RoundedRectangle(box, radius), brush);
}

void Canvas::FillPie(Rect ellipse, double start, double sweep, const Brush& brush) {
  Fill(shape_.Clear().Pie(ellipse, start, sweep), brush);
}

void Canvas::FillClosedSpline(Points points, const Brush& brush, double tension) {
  Fill(shape_.Clear().ClosedSpline(points, tension), brush);
}

void Canvas::Fill(const Path& path, const Brush& brush) {
  Add(Op::Fill, Intern(recording_.brushes, brush), path.vertices());
}

void Canvas::FillRectangles(std::span<const Rect> boxes, Color color) {
  AddBoxes(Op::FillRectangles, Intern(recording_.brushes, Brush(color)), boxes);
}

void Canvas::FillEllipses(std::span<const Rect> boxes, Color color) {
  AddBoxes(Op::FillEllipses, Intern(recording_.brushes, Brush(color)), boxes);
}

void Canvas::Text(std::string_view text, Point top_left, const TextStyle& style) {
  AddText(text, top_left, style, Align::Left, Anchor::Top);
}

void Canvas::Text(std::string_view text, Point top, const TextStyle& style, Align align) {
  AddText(text, top, style, align, Anchor::Top);
}

void Canvas::TextInBox(std::string_view text, Rect box, const TextStyle& style, Align align) {
  // The box gives the top and the place to align to; lines are neither wrapped to its width nor
  // cut at its height.
  const double x = align == Align::Left ? box.x : align == Align::Right ? box.Right() : box.Centre().x;
  AddText(text, {x, box.y}, style, align, Anchor::Top);
}

void Canvas::CentredText(std::string_view text, Point centre, const TextStyle& style) {
  // Half the height between the first line and the last: three lines of size 20 rise by 2 * 1.15 *
  // 20 / 2 = 23. A break at the end of the text counts too.
  const double rise = static_cast<double>(std::ranges::count(text, '\n')) * kLineSpacing * style.size / 2;
  AddText(text, {centre.x, centre.y - rise}, style, Align::Centre, Anchor::Middle);
}

void Canvas::Image(std::shared_ptr<const Picture> picture, Rect box) {
  // No picture, no command.
  if (picture) AddBoxes(Op::Image, Intern(recording_.pictures, picture), {&box, 1});
}

void Canvas::Add(Op op, std::size_t style, std::span<const Vertex> vertices) {
  // The range starts at the present size, so the command must be made before the vertices are
  // appended. They must not come from the recording itself, whose list may move as it grows.
  recording_.commands.push_back({op,
                                 Index(Intern(recording_.transforms, transform_)),
                                 Index(style),
                                 {Index(recording_.vertices.size()), Index(vertices.size())}});
  recording_.vertices.insert(recording_.vertices.end(), vertices.begin(), vertices.end());
}

// As a path of these points would hold them, written straight into the recording.
void Canvas::AddFigure(Op op, std::size_t style, Points points, bool closed) {
  Add(op, style);
  if (points.empty()) return;
  const std::size_t first = recording_.vertices.size();
  // Closing takes one vertex more: four points become Move, Line, Line, Line, Close.
  const std::size_t count = points.size() + (closed ? 1 : 0);
  recording_.vertices.resize(first + count);
  Vertex* out = &recording_.vertices[first];
  out[0] = {points[0], Verb::Move};
  for (std::size_t i = 1; i < points.size(); ++i) out[i] = {points[i], Verb::Line};
  if (closed) out[points.size()] = {{}, Verb::Close};
  recording_.commands.back().vertices.count = Index(count);
}

void Canvas::AddBoxes(Op op, std::size_t style, std::span<const Rect> boxes) {
  if (boxes.empty()) return;
  Add(op, style);
  // Two vertices per box, the corner and then the size, not the opposite corner: a box 30 by 40 at
  // (10, 20) is held as (10, 20), (30, 40).
  recording_.commands.back().vertices.count = Index(2 * boxes.size());
  for (const Rect& box : boxes) {
    recording_.vertices.push_back({box.Corner()});
    recording_.vertices.push_back({{box.width, box.height}});
  }
}

void Canvas::AddText(std::string_view text, Point at, const TextStyle& style, Align align, Anchor anchor) {
  // Stored once, and shared by all the lines of this text.
  const Range family = AddCharacters(style.family);
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Takes the break along with the line. The last line has none, and the minimum keeps the
    // removal within the text.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    if (!line.empty()) {
      // The style of a text command is its index in the texts, so Add has to see the size before
      // the entry is pushed.
      Add(Op::Text, recording_.texts.size());
      recording_.texts.push_back({AddCharacters(line), family, at, style.size, style.color, style.bold, align, anchor});
    }
    // Empty lines move the place down as well, though they record nothing.
    at.y += kLineSpacing * style.size;
  }
}

void Canvas::StartPart() {
  in_part_ = true;
  // The lengths of the lists mark where the part begins. There is one such mark, so a second
  // StartPart replaces the first and parts do not nest.
  part_start_ = {recording_.commands.size(),   recording_.vertices.size(), recording_.texts.size(),
                 recording_.characters.size(), recording_.pens.size(),     recording_.brushes.size(),
                 recording_.pictures.size()};
  part_moves_.clear();
}

// Copies out what was recorded since StartPart and makes the indices relative to the part. The
// canvas keeps its own commands, so the part is drawn this time as well.
void Canvas::EndPart(CanvasPart& part) {
  in_part_ = false;
  const PartStart& start = part_start_;
  Recording& to = part.recording;
  // The part's styles are those that its commands can refer to: the ones added since it started, and the last one
  // before, which a style used again at once refers to.
  const auto tail = [](const auto& list, std::size_t from, auto& into) {
    // With three pens at the start, a stroke that uses the third again refers to index 2. Copying
    // from 2 on makes that index 0 in the part.
    const std::size_t first = from > 0 ? from - 1 : 0;
    into.assign(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
    return Index(first);
  };
  const std::uint32_t pens = tail(recording_.pens, start.pens, to.pens);
  const std::uint32_t brushes = tail(recording_.brushes, start.brushes, to.brushes);
  const std::uint32_t pictures = tail(recording_.pictures, start.pictures, to.pictures);
  // A part has no transforms of its own: DrawPart works them out from the moves, and the commands'
  // index is set to 0 meanwhile.
  to.transforms.clear();
  to.vertices.assign(recording_.vertices.begin() + static_cast<std::ptrdiff_t>(start.vertices),
                     recording_.vertices.end());
  to.characters.assign(recording_.characters, start.characters);
  to.texts.assign(recording_.texts.begin() + static_cast<std::ptrdiff_t>(start.texts), recording_.texts.end());
  for (Recording::Text& text : to.texts) {
    text.characters.first -= Index(start.characters);
    text.family.first -= Index(start.characters);
  }
  to.commands.assign(recording_.commands.begin() + static_cast<std::ptrdiff_t>(start.commands),
                     recording_.commands.end());
  for (Recording::Command& command : to.commands) {
    command.transform = 0;
    command.vertices.first -= Index(start.vertices);
    // The operation decides which list the style refers to, and so which offset to take off.
    // Clipping has no style and keeps its 0.
    switch (command.op) {
      case Op::Stroke: command.style -= pens; break;
      case Op::Clear:
      case Op::Fill:
      case Op::FillRectangles:
      case Op::FillEllipses: command.style -= brushes; break;
      case Op::Image: command.style -= pictures; break;
      case Op::Text: command.style -= Index(start.texts); break;
      default: break;
    }
  }
  // Hands the moves over and takes the part's old list in exchange, whose memory then serves the
  // next StartPart.
  std::swap(part.moves, part_moves_);
}

// Through the canvas's own steps, so that each transform comes out to the bit as drawing would have made it.
void Canvas::Make(const CanvasPart::Move& move, std::vector<Transform>& saved) {
  const Transform& to = move.to;
  switch (move.step) {
    case CanvasPart::Step::Translate: return Translate({to.x0, to.y0});
    case CanvasPart::Step::Rotate: return Rotate(to.xx);
    case CanvasPart::Step::Scale: return Scale(to.xx, to.yy);
    case CanvasPart::Step::Set: return SetTransform(to);
    case CanvasPart::Step::Save: saved.push_back(transform_); return Note(CanvasPart::Step::Save);
    case CanvasPart::Step::Restore:
      // A part may begin inside a scope that ends within it. Its Restore then finds nothing saved,
      // and the transform stays as it is.
      if (!saved.empty()) {
        transform_ = saved.back();
        saved.pop_back();
      }
      return Note(CanvasPart::Step::Restore);
  }
}

// Replays the part under the current transform, with the part's moves applied on top, except that
// a Set replaces it. Afterwards the transform is as those moves left it.
void Canvas::DrawPart(const CanvasPart& part) {
  const Recording& from = part.recording;
  // Both offsets must be read before the part's data is appended. With 500 vertices already there,
  // a command that started at 12 in the part starts at 512.
  const std::uint32_t vertices = Index(recording_.vertices.size());
  const std::uint32_t characters = Index(recording_.characters.size());
  recording_.vertices.insert(recording_.vertices.end(), from.vertices.begin(), from.vertices.end());
  recording_.characters += from.characters;
  std::vector<Transform>& saved = part_saved_;
  saved.clear();
  std::size_t made = 0;
  for (std::size_t i = 0; i < from.commands.size(); ++i) {
    // Makes the moves that were noted before command i, so that it gets the transform it was drawn
    // with. `made` runs on across commands, and each move is made once.
    for (; made < part.moves.size() && part.moves[made].command <= i; ++made) Make(part.moves[made], saved);
    const Recording::Command& command = from.commands[i];
    std::size_t style = command.style;
    switch (command.op) {
      // Interned anew, so a part whose first pen equals the canvas's last one shares its entry.
      case Op::Stroke: style = Intern(recording_.pens, from.pens[command.style]); break;
      case Op::Clear:
      case Op::Fill:
      case Op::FillRectangles:
      case Op::FillEllipses: style = Intern(recording_.brushes, from.brushes[command.style]); break;
      case Op::Image: style = Intern(recording_.pictures, from.pictures[command.style]); break;
      case Op::Text: {
        Recording::Text text = from.texts[command.style];
        text.characters.first += characters;
        text.family.first += characters;
        style = recording_.texts.size();
        recording_.texts.push_back(text);
        break;
      }
      default: break;
    }
    // As Intern does, written out so that the compiler keeps Intern inside Add, where every command passes.
    std::vector<Transform>& transforms = recording_.transforms;
    if (transforms.empty() || !(transforms.back() == transform_)) transforms.push_back(transform_);
    recording_.commands.push_back({command.op,
                                   Index(transforms.size() - 1),
                                   Index(style),
                                   {vertices + command.vertices.first, command.vertices.count}});
  }
  // The moves after the last command draw nothing, but what follows on the canvas depends on them.
  for (; made < part.moves.size(); ++made) Make(part.moves[made], saved);
}

Range Canvas::AddCharacters(std::string_view text) {
  // An offset and a length, not a view, since the string may move as it grows.
  const Range range{Index(recording_.characters.size()), Index(text.size())};
  recording_.characters += text;
  return range;
}

}  // namespace k40
