// The text fields of a tuning and control panel's screen.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "fbw/tuning/state.h"
#include "platform/gauge.h"

namespace k40::fbw {

inline constexpr Color kTcpWhite{250, 250, 250};
inline constexpr Color kTcpCyan{12, 229, 229};
inline constexpr Color kTcpGreen{92, 200, 73};

// A field keeps its colour, also from page to page, until it is given another.
class TcpField {
 public:
  explicit TcpField(Element& element) : element_(&element) {}

  // Written in place, so that a page written again on every frame keeps its fields' storage.
  void Write(std::string_view text) const { element_->text.assign(text); }
  void Write(std::string_view text, Color color) const {
    element_->text.assign(text);
    element_->color = color;
  }

 private:
  Element* element_;
};

// The fields beside one line key. The two data layers share a box, so that one line can carry two colours.
struct TcpLine {
  TcpField label;
  TcpField data;
  TcpField second_layer;
  TcpField prompt;
};

// Lines are counted from 0, at the top.
struct TcpFields {
  std::array<TcpLine, 4> left;
  std::array<TcpLine, 4> right;
  std::array<TcpField, 3> centre;
};

// Fills the fields, which start empty, with the page that the screen shows.
void WriteTcpPage(const TcpFields& fields, const TcpScreen& screen);

}  // namespace k40::fbw
