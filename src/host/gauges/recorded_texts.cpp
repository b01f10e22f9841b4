/*
 * Compares recordings and lists their texts without making pixels, by following the indices that
 * commands hold into the recording's tables.
 */
#include "host/gauges/rasteriser.h"

namespace k40::sim {
namespace {

std::string_view Characters(const Recording& recording, Range range) {
  return std::string_view(recording.characters).substr(range.first, range.count);
}

}  // namespace

bool SamePicture(const Recording& a, const Recording& b) {
  // Tables are compared entry by entry, so the same picture recorded in another order counts as
  // different.
  return a.size == b.size && a.characters == b.characters && a.commands == b.commands && a.vertices == b.vertices &&
         a.transforms == b.transforms && a.pens == b.pens && a.brushes == b.brushes && a.texts == b.texts &&
         a.pictures == b.pictures;
}

std::vector<DrawnText> TextsOf(const Recording& recording) {
  std::vector<DrawnText> texts;
  for (const Recording::Command& command : recording.commands) {
    if (command.op != Recording::Op::Text) continue;
    // For a text command, style is an index into texts.
    const Recording::Text& text = recording.texts[command.style];
    texts.push_back({std::string(Characters(recording, text.characters)),
                     recording.transforms[command.transform](text.at), text.color, text.size, text.bold});
  }
  return texts;
}

}  // namespace k40::sim
