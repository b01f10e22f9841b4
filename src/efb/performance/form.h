// What the TAKEOFF and LANDING pages have in common: a form of option boxes and typed fields between two columns of
// buttons.
#pragma once

#include <span>
#include <string>

#include "efb/frame.h"
#include "efb/performance/computation/runway_wind.h"

namespace k40::deck {

inline constexpr double kEfbSmallText = 9;
inline Color EfbAmber() { return EfbDimmed({233, 183, 62}); }

struct EfbOptionBox {
  const char* label;
  Point corner;
  TouchBand band;
  EfbPopup popup;  // none: the box opens the airport search
  const std::string& value;
  const char* placeholder;
  Point value_at;
  double value_size = 11;
  double placeholder_x = value_at.x;
  double placeholder_size = value_size;
  bool keeps_field_selected = false;
  TouchBand frame{};  // where the pointer frames the box; the box itself when empty
};

struct EfbEntryBox {
  EfbField field;
  EfbField next;  // that ENTER moves on to
  const char* label;
  Point label_at;
  Rect box;
  TouchBand band;
  std::string (*value)();
  TouchBand frame{};  // as for the option boxes
};

struct PerformanceForm {
  EfbPage page;
  const char* title;
  const std::string& airport;
  const bool& calculated;
  std::span<const EfbOptionBox> options;
  std::span<const EfbEntryBox> fields;
  void (*commit_entry)();
  void (*copy_by_key)();
  void (*copy_by_touch)();
  bool (*has_all_inputs)();
  void (*calculate)();
  void (*draw_own_items)(const EfbFrame&);
  void (*draw_results)(const EfbFrame&);
};

// Acts on the frame's keys, then draws.
void DrawPerformanceForm(const EfbFrame& frame, const PerformanceForm& form);
void OnPerformanceFormTouch(const EfbClick& click, const PerformanceForm& form);

// A button of the left or right column, beside its bezel key.
Rect EfbButtonBox(EfbKey key);
void DrawEfbSideButton(const EfbFrame& frame, EfbPage page, EfbKey key, const char* label, bool is_active);

void DrawInactiveOptionBox(const EfbFrame& frame, Point corner, const char* text, Point text_at);
void DrawRunwayWind(const EfbFrame& frame, RunwayWind wind, double crosswind_limit_kt);
void DrawFahrenheit(const EfbFrame& frame, double celsius);

// "440000 LB", in the configured unit.
std::string EfbWeightText(double pounds);
std::string EfbWindText(double direction, double speed);

}  // namespace k40::deck
