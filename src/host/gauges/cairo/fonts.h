#pragma once

#include <cairo.h>

#include <string_view>

#include "platform/recording.h"

namespace k40::sim {

// Draws one line with the present source and transform.
void ShowText(cairo_t* cr, const Recording::Text& text, std::string_view family, std::string_view latin1);

}  // namespace k40::sim
