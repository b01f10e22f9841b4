/*
 * Runs a drawing once, at construction, on a canvas that records it, and answers questions about
 * the recording. The queries walk the recorded commands in drawing order; a command's style is an
 * index into texts, pens or brushes, depending on its operation, and its transform is applied to
 * give places on the canvas. Points are compared for equality with no tolerance, so a test must
 * give the exact place.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "displays/units/composition.h"
#include "support/canvas.h"

namespace k40::deck {

// What a drawing recorded, with every place in canvas units after its transforms.
class DrawnPicture {
 public:
  struct Label {
    std::string text;
    Point at;
    Color color;
    double size = 0;
  };

  explicit DrawnPicture(const std::function<void(Canvas&)>& draw) {
    canvas_.Begin({kDuWidth, kDuHeight});
    draw(canvas_);
  }
  explicit DrawnPicture(DisplayUnit unit) : DrawnPicture([unit](Canvas& canvas) { DrawDisplayUnit(canvas, unit); }) {}

  std::vector<Label> Labels() const {
    const Recording& recording = canvas_.recording();
    std::vector<Label> labels;
    for (const Recording::Command& command : recording.commands) {
      if (command.op != Recording::Op::Text) continue;
      const Recording::Text& text = recording.texts[command.style];
      // The place goes through the transform but the size does not: under a scaling transform it
      // is still the size that was asked for.
      labels.push_back({recording.characters.substr(text.characters.first, text.characters.count),
                        recording.transforms[command.transform](text.at), text.color, text.size});
    }
    return labels;
  }

  // The first line of text that is exactly this one; an empty label when there is none.
  Label Find(std::string_view text) const {
    const std::vector<Label> labels = Labels();
    const auto found = std::ranges::find(labels, text, &Label::text);
    return found == labels.end() ? Label{} : *found;
  }
  // Find answers a miss with an empty label, so asking for an empty text gives false even if one
  // was drawn.
  bool Has(std::string_view text) const { return !Find(text).text.empty(); }

  // The first text drawn at this place wins, and the result is empty when there is none.
  std::string TextAt(Point at) const {
    const std::vector<Label> labels = Labels();
    const auto found = std::ranges::find(labels, at, &Label::at);
    return found == labels.end() ? "" : found->text;
  }

  // The points of each outline drawn with this pen, in the order drawn.
  std::vector<std::vector<Point>> StrokesWith(const Pen& pen) const {
    const Recording& recording = canvas_.recording();
    std::vector<std::vector<Point>> strokes;
    for (const Recording::Command& command : recording.commands) {
      // The operation is tested first, since style is an index into the pens just for a stroke.
      if (command.op != Recording::Op::Stroke || recording.pens[command.style] != pen) continue;
      std::vector<Point>& points = strokes.emplace_back();
      for (const Vertex& vertex :
           std::span(recording.vertices).subspan(command.vertices.first, command.vertices.count)) {
        points.push_back(recording.transforms[command.transform](vertex.at));
      }
    }
    return strokes;
  }

  // The topmost outline, or filled shape, that has a corner or an end at each of the points.
  std::optional<Pen> PenThrough(Points points) const {
    const Recording::Command* command = Topmost(Recording::Op::Stroke, points);
    return command ? std::optional(canvas_.recording().pens[command->style]) : std::nullopt;
  }
  std::optional<Color> FillThrough(Points points) const {
    const Recording::Command* command = Topmost(Recording::Op::Fill, points);
    return command ? std::optional(canvas_.recording().brushes[command->style].color) : std::nullopt;
  }

 private:
  // A later command is drawn over an earlier one, so the last match is kept. The pointer leads
  // into this picture's own recording, and is null when nothing matches.
  const Recording::Command* Topmost(Recording::Op op, Points points) const {
    const Recording& recording = canvas_.recording();
    const Recording::Command* topmost = nullptr;
    for (const Recording::Command& command : recording.commands) {
      if (command.op != op) continue;
      const auto vertices = std::span(recording.vertices).subspan(command.vertices.first, command.vertices.count);
      const auto placed = [&](const Vertex& vertex) { return recording.transforms[command.transform](vertex.at); };
      // The vertices are transformed as they are compared, so the points are given in canvas
      // units. Their order does not matter, and the shape may have further corners: two corners of
      // a rectangle are enough to find it.
      const auto touches = [&](Point point) { return std::ranges::find(vertices, point, placed) != vertices.end(); };
      if (std::ranges::all_of(points, touches)) topmost = &command;
    }
    return topmost;
  }

  Canvas canvas_;
};

}  // namespace k40::deck
