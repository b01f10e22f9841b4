// Knobs, selectors, toggle switches and wheels. Angles are degrees clockwise from twelve o'clock.
#pragma once

#include <span>
#include <string_view>

#include "support/artwork/plates.h"

namespace k40::artwork {

// A round, fluted knob without a pointer, with its push function written on the cap.
void DrawKnob(Canvas& canvas, Point centre, double radius, std::string_view cap_text = {});
// A selector with a bar grip that points at its position.
void DrawSelector(Canvas& canvas, Point centre, double radius, double angle);

struct Detent {
  double angle = 0;
  std::string_view label{};
};
// The ticks and names of a selector's positions, just outside a knob of that radius.
void DrawDetents(Canvas& canvas, Point centre, double radius, std::span<const Detent> detents, double text_size,
                 Color color = kLettering);

enum class Lever { Up = -1, Centre = 0, Down = 1 };
// A toggle switch whose nut has that radius; the lever reaches about half as far again.
void DrawToggle(Canvas& canvas, Point centre, double radius, Lever lever);
// A bar that joins the levers of toggles on one line, so that they move as one: drawn over them.
void DrawGangBar(Canvas& canvas, Point first_nut, Point last_nut, double radius, Lever lever);

// A ribbed wheel that rolls up and down.
void DrawThumbwheel(Canvas& canvas, Rect box);

// The outer ring of two controls on one shaft, with a mark at its position.
void DrawRing(Canvas& canvas, Point centre, double radius, double angle);

// The slot in which a lever travels, and the steel stem between its pivot and its handle.
void DrawSlot(Canvas& canvas, Rect box);
void DrawStem(Canvas& canvas, Point pivot, Point handle, double width);

}  // namespace k40::artwork
