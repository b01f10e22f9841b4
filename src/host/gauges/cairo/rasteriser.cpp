/*
 * Replays a recording of drawing commands into an image's pixels through Cairo, and also lays one
 * image over another and writes one as PNG. A single `Player` runs the commands in order, because
 * the clip that one command sets holds for those after it. For a drawing command it first works
 * out the way from canvas units to pixels, then checks the coordinates against it, and only then
 * hands them to Cairo.
 */
#include "host/gauges/rasteriser.h"

#include <algorithm>
#include <cmath>

#include "host/gauges/cairo/fonts.h"
#include "support/numbers.h"

namespace k40::sim {

const bool kHasRasteriser = true;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo draws straight into the image's own pixels, which outlive the surface.
Surface SurfaceOf(const Image& image) {
  const Size size = image.PixelSize();
  // Rows follow one another without a gap at four bytes a pixel, so an image 100 wide has a stride
  // of 400. A const image does not protect its pixels here: painting through this surface changes
  // them.
  return {cairo_image_surface_create_for_data(image.Bytes().data(), CAIRO_FORMAT_ARGB32, size.width, size.height,
                                              4 * size.width),
          cairo_surface_destroy};
}

// The temporary surface may go at once, since the Cairo context keeps a reference of its own.
Painter PainterOf(const Image& image) { return {cairo_create(SurfaceOf(image).get()), cairo_destroy}; }

using Op = Recording::Op;
using Vertices = std::span<const Vertex>;

constexpr double kFarthestPixel = 1e6;  // Cairo's fixed-point coordinates overflow not far beyond
constexpr double kShortestDashPixels = 0.5;
constexpr double kLargestTextPixels = 2000;
constexpr double kHatchPitch = 8;  // canvas units
constexpr int kHatchTilePixels = 32;

std::string_view Characters(const Recording& recording, Range range) {
  return std::string_view(recording.characters).substr(range.first, range.count);
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

void SetSource(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  // The source holds its own reference, so this gives up the caller's. A pattern passed in here
  // must not be used or destroyed again.
  cairo_pattern_destroy(pattern);
}

cairo_pattern_t* Hatch(const Brush& brush) {
  constexpr double kTile = kHatchTilePixels;
  const Surface tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatchTilePixels, kHatchTilePixels),
                     cairo_surface_destroy);
  const Painter painter(cairo_create(tile.get()), cairo_destroy);
  cairo_t* cr = painter.get();
  SetColor(cr, brush.second);
  cairo_paint(cr);
  // The lines run at 45 degrees from 32 pixels before the tile to 32 past it, downwards from -32
  // to 64 or upwards from 64 to -32.
  const double top = brush.pattern == Pattern::HatchDown ? -kTile : 2 * kTile;
  // The middle line joins two corners of the tile, and its neighbours clip the other two. Without
  // them the stripes would be notched where tiles meet.
  for (const double shift : {-kTile, 0.0, kTile}) {
    cairo_move_to(cr, shift - kTile, top);
    cairo_line_to(cr, shift + 2 * kTile, kTile - top);
  }
  SetColor(cr, brush.color);
  cairo_set_line_width(cr, kTile * (brush.pattern == Pattern::WideHatchUp ? 0.27 : 0.11));
  cairo_stroke(cr);

  cairo_surface_flush(tile.get());
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile.get());
  cairo_matrix_t scale;
  // A pattern's matrix leads from the canvas to the tile, so a factor of 32 / 8 = 4 shrinks the
  // tile: 8 canvas units span its 32 pixels.
  cairo_matrix_init_scale(&scale, kTile / kHatchPitch, kTile / kHatchPitch);
  cairo_pattern_set_matrix(pattern, &scale);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  return pattern;
}

// Over the height of the present path.
cairo_pattern_t* Gradient(cairo_t* cr, const Brush& brush) {
  double left = 0, top = 0, right = 0, bottom = 0;
  // The path must already be traced. For one from y 10 to y 30, the first colour lies at 10 and
  // the second at 30.
  cairo_path_extents(cr, &left, &top, &right, &bottom);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
  for (const auto& [offset, c] : {std::pair(0, brush.color), std::pair(1, brush.second)}) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
  }
  return pattern;
}

// An upright ellipse with a soft edge, into a surface of one byte a pixel.
void Stamp(cairo_surface_t* mask, Point centre, Point radius) {
  // Written so that a radius that is not a number is turned away too. It also keeps the division
  // by `radius.y` below from meeting zero.
  if (!(radius.x > 0 && radius.y > 0)) return;
  unsigned char* const pixels = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const int right = std::min(cairo_image_surface_get_width(mask), Truncate(centre.x + radius.x + 1));
  const int bottom = std::min(cairo_image_surface_get_height(mask), Truncate(centre.y + radius.y + 1));
  for (int y = std::max(0, Truncate(centre.y - radius.y)); y < bottom; ++y) {
    // Stretches the height so that the ellipse becomes a circle of `radius.x`: with radii 4 and 2,
    // a point 2 below the centre counts as 4 away.
    const double down = (y + 0.5 - centre.y) * radius.x / radius.y;
    for (int x = std::max(0, Truncate(centre.x - radius.x)); x < right; ++x) {
      const double across = x + 0.5 - centre.x;
      // The edge fades over one pixel: for a radius of 4, the cover is 1 at distance 3.5, a half
      // at 4 and 0 at 4.5.
      const double cover = std::clamp(radius.x + 0.5 - std::sqrt(across * across + down * down), 0.0, 1.0);
      unsigned char& pixel = pixels[y * stride + x];
      // The larger cover wins rather than the sum, so overlapping ellipses of a translucent colour
      // come out even.
      pixel = std::max(pixel, static_cast<unsigned char>(cover * 255));
    }
  }
}

class Player {
 public:
  Player(const Recording& recording, Image& image, Rect area)
      : recording_(recording), painter_(PainterOf(image)), cr_(painter_.get()), area_(area) {
    // `Clip` relies on this rule to cut a shape out of the whole area.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_tolerance(cr_, 0.2);
    ResetClip();
  }

  void Play(const Recording::Command& command) {
    const Vertices vertices = Vertices(recording_.vertices).subspan(command.vertices.first, command.vertices.count);
    // These three need no transform and come before its check, so a bad one cannot skip a save or
    // a restore. The two must pair up in the recording: after a restore without a save, Cairo
    // draws nothing more.
    switch (command.op) {
      case Op::Clear: return Clear(recording_.brushes[command.style].color);
      case Op::SaveClip: return cairo_save(cr_);
      case Op::RestoreClip: return cairo_restore(cr_);
      default: break;
    }
    if (!UseTransform(recording_.transforms[command.transform])) return;
    switch (command.op) {
      case Op::Stroke: return Stroke(vertices, recording_.pens[command.style]);
      case Op::Fill: return Fill(vertices, recording_.brushes[command.style]);
      case Op::FillRectangles: return FillRectangles(vertices, recording_.brushes[command.style].color);
      case Op::FillEllipses: return FillEllipses(vertices, recording_.brushes[command.style].color);
      case Op::Text: return Write(recording_.texts[command.style]);
      case Op::Image: return Show(static_cast<const Image&>(*recording_.pictures[command.style]), vertices);
      case Op::Clip: return Clip(vertices, false);
      case Op::ClipOut: return Clip(vertices, true);
      default: break;
    }
  }

 private:
  // One bad number must cost one shape only: Cairo would refuse all further drawing after it.
  bool UseTransform(const Transform& t) {
    const double sx = area_.width / recording_.size.width;
    const double sy = area_.height / recording_.size.height;
    // A recording 400 wide shown in an area 200 wide at x 10 has a scale of 0.5, so its x of 100
    // lands on pixel 60.
    to_pixels_ = {t.xx * sx, t.yx * sy, t.xy * sx, t.yy * sy, t.x0 * sx + area_.x, t.y0 * sy + area_.y};
    // The geometric mean of the two scales: 4 across and 1 down give 2.
    pixels_per_unit_ = std::sqrt(std::abs(to_pixels_.xx * to_pixels_.yy - to_pixels_.xy * to_pixels_.yx));
    // The negated form also refuses values that are not numbers. A flat transform has to stop here
    // because Cairo takes no matrix that cannot be inverted.
    if (!(pixels_per_unit_ > 1e-6 && pixels_per_unit_ < kFarthestPixel) || !InReach({})) return false;
    const cairo_matrix_t matrix{to_pixels_.xx, to_pixels_.yx, to_pixels_.xy,
                                to_pixels_.yy, to_pixels_.x0, to_pixels_.y0};
    cairo_set_matrix(cr_, &matrix);
    return true;
  }

  bool InReach(Point point) const {
    const Point pixel = to_pixels_(point);
    return std::abs(pixel.x) < kFarthestPixel && std::abs(pixel.y) < kFarthestPixel;
  }

  bool Trace(Vertices vertices) {
    // Looks at each vertex before adding the first, so a refused shape leaves no half path for the
    // next one to inherit.
    if (!std::ranges::all_of(vertices, [this](const Vertex& vertex) { return InReach(vertex.at); })) return false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Point p = vertices[i].at;
      switch (vertices[i].verb) {
        case Verb::Move: cairo_move_to(cr_, p.x, p.y); break;
        case Verb::Line: cairo_line_to(cr_, p.x, p.y); break;
        case Verb::Close: cairo_close_path(cr_); break;
        case Verb::Curve:
          // A curve takes three vertices in a row, two control points and the end, so the
          // recording must hold two more after this one.
          cairo_curve_to(cr_, p.x, p.y, vertices[i + 1].at.x, vertices[i + 1].at.y, vertices[i + 2].at.x,
                         vertices[i + 2].at.y);
          i += 2;
          break;
      }
    }
    return true;
  }

  void TraceWholeArea() {
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, area_.x, area_.y, area_.width, area_.height);
  }

  void ResetClip() {
    cairo_reset_clip(cr_);
    TraceWholeArea();
    cairo_clip(cr_);
  }

  void Clip(Vertices vertices, bool outside) {
    if (!Trace(vertices)) return;
    // Cairo keeps the traced path in pixels, so changing the matrix does not move it. Inside the
    // shape, the area's rectangle makes a second layer, which the even-odd rule counts as outside.
    if (outside) TraceWholeArea();
    cairo_clip(cr_);
  }

  void Clear(Color color) {
    cairo_save(cr_);
    // Clears the whole area whatever clip is set, and the restore brings that clip back.
    ResetClip();
    // Replaces the pixels, alpha included, where the usual operator would blend a translucent
    // colour with what was there.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetColor(cr_, color);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }

  void SetDashes(const Dashes& dashes, double width) {
    double lengths[4];
    const int count = dashes[2] > 0 ? 4 : dashes[0] > 0 ? 2 : 0;
    // Dashes are given in line widths: 3 and 1 at width 2 make 6 and 2 units. The lower limit
    // keeps a tiny pattern from breaking into countless dashes, and from lengths of zero, which
    // Cairo refuses.
    for (int i = 0; i < count; ++i) lengths[i] = std::max(kShortestDashPixels / pixels_per_unit_, dashes[i] * width);
    cairo_set_dash(cr_, lengths, count, 0);
  }

  void Stroke(Vertices vertices, const Pen& pen) {
    const double hairline = 1 / pixels_per_unit_;
    // A width of zero gives a line one pixel wide at any scale, which is 0.5 units at 2 pixels a
    // unit.
    const double width = pen.width > 0 ? std::min(pen.width, hairline * kFarthestPixel) : hairline;
    if (!Trace(vertices)) return;
    SetColor(cr_, pen.color);
    SetDashes(pen.dashes, width);
    cairo_set_line_width(cr_, width);
    if (pen.edge <= 0) return cairo_stroke(cr_);

    // Leaves only the two edges of the line, by erasing its middle. The group keeps the erasing
    // off the picture beneath, and popping it also brings back the operator.
    cairo_push_group(cr_);
    cairo_stroke_preserve(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_dash(cr_, nullptr, 0, 0);
    // A width of 10 with an edge of 0.2 loses its middle 6 and keeps 2 on each side. From an edge
    // of 0.5 on, nothing is cut.
    cairo_set_line_width(cr_, width * std::max(0.0, 1 - 2 * pen.edge));
    // Past the ends as well, or the smoothed pixels of an end that falls inside a pixel leave a faint line across.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
  }

  void Fill(Vertices vertices, const Brush& brush) {
    if (!Trace(vertices)) return;
    if (brush.pattern == Pattern::Solid) {
      SetColor(cr_, brush.color);
    } else {
      SetSource(cr_, brush.pattern == Pattern::Gradient ? Gradient(cr_, brush) : Hatch(brush));
    }
    cairo_fill(cr_);
  }

  // Each pair is a corner and a size.
  void ForEachBox(Vertices pairs, const auto& use) const {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      const Rect box = Rect::Between(pairs[i].at, pairs[i].at + pairs[i + 1].at);
      if (InReach(box.Corner()) && InReach({box.Right(), box.Bottom()})) use(box);
    }
  }

  void FillRectangles(Vertices pairs, Color color) {
    ForEachBox(pairs, [this](Rect box) { cairo_rectangle(cr_, box.x, box.y, box.width, box.height); });
    SetColor(cr_, color);
    // Under the even-odd rule, the overlap of two boxes would stay empty.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  }

  // Cairo is slow at thousands of small curves, so they are stamped into a mask, which it then paints through.
  void FillEllipses(Vertices pairs, Color color) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, Round(area_.Right()), Round(area_.Bottom())),
        cairo_surface_destroy);
    const Point pixels_per_unit{std::hypot(to_pixels_.xx, to_pixels_.yx), std::hypot(to_pixels_.xy, to_pixels_.yy)};
    ForEachBox(pairs, [&](Rect box) {
      Stamp(mask.get(), to_pixels_(box.Centre()),
            {box.width / 2 * pixels_per_unit.x, box.height / 2 * pixels_per_unit.y});
    });
    // Cairo has to be told that `Stamp` wrote the pixels without it.
    cairo_surface_mark_dirty(mask.get());
    cairo_identity_matrix(cr_);
    SetColor(cr_, color);
    cairo_mask_surface(cr_, mask.get(), 0, 0);
  }

  void Write(const Recording::Text& text) {
    const double pixels = text.size * pixels_per_unit_;
    if (!InReach(text.at) || !(pixels >= 1 && pixels < kLargestTextPixels)) return;
    SetColor(cr_, text.color);
    ShowText(cr_, text, Characters(recording_, text.family), Characters(recording_, text.characters));
  }

  void Show(const Image& image, Vertices box) {
    const Point corner = box[0].at;
    const Point size = box[1].at;
    if (!InReach(corner) || !InReach(corner + size) || !(size.x > 1e-3 && size.y > 1e-3)) return;
    cairo_translate(cr_, corner.x, corner.y);
    // One unit is now one pixel of the picture. The changed matrix does no harm later, since each
    // drawing command sets its own.
    cairo_scale(cr_, size.x / image.PixelSize().width, size.y / image.PixelSize().height);
    cairo_set_source_surface(cr_, SurfaceOf(image).get(), 0, 0);
    // Without this, a scaled picture would fade at its rim into the transparency around it.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, 0, 0, image.PixelSize().width, image.PixelSize().height);
    cairo_fill(cr_);
  }

  const Recording& recording_;
  const Painter painter_;
  // Taken from `painter_`, which must therefore stay declared above it.
  cairo_t* const cr_;
  const Rect area_;
  Transform to_pixels_;
  double pixels_per_unit_ = 1;
};

}  // namespace

void Rasterise(const Recording& recording, Image& image, Rect area) {
  // The recording's size is a divisor in `UseTransform`, so zero must not get through.
  if (recording.size.width <= 0 || recording.size.height <= 0 || image.Bytes().empty()) return;
  Player player(recording, image, area);
  for (const Recording::Command& command : recording.commands) player.Play(command);
}

void Composite(const Image& layer, Image& onto, int x, int y) {
  if (layer.Bytes().empty() || onto.Bytes().empty()) return;
  const Painter painter = PainterOf(onto);
  // The layer keeps its own pixel size, with its top left corner at `x`, `y`, and its transparent
  // parts let the image below show.
  cairo_set_source_surface(painter.get(), SurfaceOf(layer).get(), x, y);
  cairo_paint(painter.get());
}

bool Image::SavePng(const std::string& path) const {
  // False for an empty image as well as for a failed write.
  return !Bytes().empty() && cairo_surface_write_to_png(SurfaceOf(*this).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace k40::sim
