#include "host/gauges/cairo/fonts.h"

#include "host/gauges/latin1.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

// An installed face that stands in for a family which the modules ask for. Lengths are in the asked font's ems.
struct Substitute {
  std::string_view family;
  const char* face;
  double width_scale;
  double height_scale;
  double baseline;  // below the top of the line
  double cap_height;
  char blank = ' ';
  double punctuation_shift = 0;  // B612 Mono sets its stops at the left of their cell, which tears numbers apart
  bool lacks_plus = false;       // seven segments make none
};

// The displays are laid out for 0.6 em a character, and B612 Mono advances 0.65.
constexpr double kDisplayNarrowing = 0.6 / 0.65;
constexpr double kEicasNarrowing = 0.48 / 0.65;  // five digits of size 13 fill a box of 35
constexpr double kEfbNarrowing = 0.76;           // a capital takes about half an em

constexpr Substitute kSubstitutes[] = {
    {"VeltraneK40DispL", "B612 Mono", kDisplayNarrowing, 1, 0.92, 0.73, ' ', 0.16},  // also for every unknown family
    {"VeltraneK40EICAS", "B612 Mono", kEicasNarrowing, 1, 0.92, 0.73, ' ', 0.13},
    {"VeltraneK40EFB", "Liberation Sans", kEfbNarrowing, 1, 0.905, 0.69},
    {"B612", "B612", 1, 1, 0.92, 0.73},
    {"Arial", "Liberation Sans", 1, 1, 0.905, 0.69},
    {"Arial Narrow", "Liberation Sans Narrow", 1, 1, 0.905, 0.69},
    {"Courier New", "Liberation Mono", 1, 1, 0.83, 0.66},
    {"Quartz", "DSEG7 Classic", 0.68, 0.72, 0.86, 0.72, '!', 0, true},  // whose '!' is a blank as wide as a digit
};

constexpr double kPadding = 1.0 / 6;

std::size_t FindSubstitute(std::string_view family) {
  for (std::size_t i = 0; i < std::size(kSubstitutes); ++i) {
    if (EqualsIgnoringCase(kSubstitutes[i].family, family)) return i;
  }
  return 0;
}

cairo_font_face_t* Face(std::size_t substitute, bool bold) {
  static const auto faces = [] {
    std::array<std::array<cairo_font_face_t*, 2>, std::size(kSubstitutes)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = {cairo_toy_font_face_create(kSubstitutes[i].face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
                cairo_toy_font_face_create(kSubstitutes[i].face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)};
    }
    return all;
  }();
  return faces[substitute][bold];
}

// Unhinted, so that a text takes the same room at every scale.
const cairo_font_options_t* FontOptions() {
  static const cairo_font_options_t* const options = [] {
    cairo_font_options_t* made = cairo_font_options_create();
    cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
    return made;
  }();
  return options;
}

// From the text's anchor to where its first glyph starts.
double Indent(cairo_t* cr, const Recording::Text& text, const std::vector<cairo_glyph_t>& glyphs) {
  if (text.align == Align::Left) return kPadding * text.size;
  cairo_text_extents_t extents;
  cairo_glyph_extents(cr, glyphs.data(), Count(glyphs), &extents);
  return -(text.align == Align::Centre ? extents.x_advance / 2 : extents.x_advance + kPadding * text.size);
}

// One glyph for each character, starting at the origin.
std::vector<cairo_glyph_t> LayOut(cairo_t* cr, std::string_view latin1, char blank) {
  std::string utf8 = Latin1ToUtf8(latin1);
  std::ranges::replace_if(
      utf8, [](unsigned char c) { return c <= ' '; }, blank);
  std::vector<cairo_glyph_t> glyphs(latin1.size());
  cairo_glyph_t* room = glyphs.data();
  int count = Count(glyphs);
  const cairo_status_t status = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, utf8.data(),
                                                                 Count(utf8), &room, &count, nullptr, nullptr, nullptr);
  if (status != CAIRO_STATUS_SUCCESS) glyphs.clear();
  return glyphs;
}

// Turns the minus that stands at `origin` into a plus.
void CrossMinus(cairo_t* cr, cairo_glyph_t origin) {
  cairo_text_extents_t minus;
  cairo_glyph_extents(cr, &origin, 1, &minus);
  const Point centre{origin.x + minus.x_bearing + minus.width / 2, origin.y + minus.y_bearing + minus.height / 2};
  const Point half{0.4 * minus.height, minus.width / 2};
  cairo_rectangle(cr, centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y);
  cairo_fill(cr);
}

}  // namespace

void ShowText(cairo_t* cr, const Recording::Text& text, std::string_view family, std::string_view latin1) {
  const std::size_t index = FindSubstitute(family);
  const Substitute& font = kSubstitutes[index];
  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, text.size * font.width_scale, text.size * font.height_scale);
  cairo_set_font_face(cr, Face(index, text.bold));
  cairo_set_font_options(cr, FontOptions());
  cairo_set_font_matrix(cr, &scale);

  std::vector<cairo_glyph_t> glyphs = LayOut(cr, font.lacks_plus ? ReplaceAll(latin1, "+", "-") : latin1, font.blank);
  const double drop = text.anchor == Anchor::Top ? font.baseline : font.cap_height / 2;
  const Point start = text.at + Point{Indent(cr, text, glyphs), drop * text.size};
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const bool is_stop = Contains(".,:;", latin1.substr(i, 1));
    glyphs[i].x += start.x + (is_stop ? font.punctuation_shift * text.size : 0);
    glyphs[i].y += start.y;
    if (font.lacks_plus && latin1[i] == '+') CrossMinus(cr, glyphs[i]);
  }
  cairo_show_glyphs(cr, glyphs.data(), Count(glyphs));
}

}  // namespace k40::sim
