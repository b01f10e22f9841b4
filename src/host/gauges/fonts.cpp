#include "host/gauges/fonts.h"

#include <array>
#include <iterator>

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
};

// The displays are laid out for 0.6 em a character, and B612 Mono advances 0.65.
constexpr double kDisplayNarrowing = 0.6 / 0.65;

constexpr Substitute kSubstitutes[] = {
    {"VeltraneK40DispL", "B612 Mono", kDisplayNarrowing, 1, 0.92, 0.73},  // also for every unknown family
    {"VeltraneK40EFB", "Liberation Sans", 1, 1, 0.905, 0.69},
    {"B612", "B612", 1, 1, 0.92, 0.73},
    {"Arial", "Liberation Sans", 1, 1, 0.905, 0.69},
    {"Arial Narrow", "Liberation Sans Narrow", 1, 1, 0.905, 0.69},
    {"Courier New", "Liberation Mono", 1, 1, 0.83, 0.66},
    {"Quartz", "DSEG7 Classic", 0.68, 0.72, 0.86, 0.72, '!'},  // whose '!' is a blank as wide as a digit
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

double LeftEdge(cairo_t* cr, const Recording::Text& text, const std::string& utf8) {
  if (text.align == Align::Left) return text.at.x + kPadding * text.size;
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  return text.at.x - (text.align == Align::Centre ? extents.x_advance / 2 : extents.x_advance + kPadding * text.size);
}

}  // namespace

void ShowText(cairo_t* cr, const Recording::Text& text, std::string_view family, std::string_view latin1) {
  const std::size_t index = FindSubstitute(family);
  const Substitute& font = kSubstitutes[index];
  std::string utf8 = Latin1ToUtf8(latin1);
  for (char& c : utf8) {
    if (c >= 0 && c <= ' ') c = font.blank;
  }
  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, text.size * font.width_scale, text.size * font.height_scale);
  cairo_set_font_face(cr, Face(index, text.bold));
  cairo_set_font_options(cr, FontOptions());
  cairo_set_font_matrix(cr, &scale);
  const double drop = text.anchor == Anchor::Top ? font.baseline : font.cap_height / 2;
  cairo_move_to(cr, LeftEdge(cr, text, utf8), text.at.y + drop * text.size);
  cairo_show_text(cr, utf8.c_str());
  cairo_new_path(cr);
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (const unsigned char c : latin1) {
    if (c >= 0x80) utf8 += static_cast<char>(0xC0 | c >> 6);
    utf8 += static_cast<char>(c >= 0x80 ? 0x80 | (c & 0x3F) : c);
  }
  return utf8;
}

// Bytes that are not the UTF-8 form of a Latin-1 character pass unchanged.
std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const bool is_pair = (utf8[i] & 0xFE) == 0xC2 && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80;
    latin1 += is_pair ? static_cast<char>((utf8[i] & 3) << 6 | (utf8[i + 1] & 0x3F)) : utf8[i];
    i += is_pair;
  }
  return latin1;
}

}  // namespace k40::sim
