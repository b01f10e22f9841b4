// The screen of a tuning and control panel: its layout, and the frame round its pages.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "fbw/readers.h"
#include "panels/frequency_memory.h"
#include "panels/tcp/fields.h"
#include "panels/tcp/gauges.h"
#include "support/canvas.h"
#include "support/numbers.h"
#include "support/panel_gauge.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

constexpr Size kScreenSize{403, 308};
constexpr double kLarge = 24;
constexpr double kSmall = 17.2;

// Places in the gauge's element chain; the glass is the first.
constexpr int kArrows = 1;  // one pair for each radio
constexpr int kTitle = kArrows + 3;
constexpr int kPageNumber = kTitle + 1;
constexpr int kStartUpMessage = kPageNumber + 1;  // two lines
constexpr int kEntryLine = kStartUpMessage + 2;
constexpr int kCentre = kEntryLine + 1;  // one for each radio
constexpr int kLines = kCentre + 3;      // the four fields of each line, left then right

constexpr double kLabelY[] = {44, 97, 152, 209};
constexpr double kDataY[] = {70, 125, 180, 235};
constexpr double kArrowsY[] = {91, 145, 201};

void DrawGlass(Canvas& canvas) {
  canvas.FillRectangle(FaceOf(kScreenSize), Brush{{14, 18, 22}, Pattern::Gradient, {5, 7, 9}});
}

void DrawTransferArrows(Canvas& canvas, Rect box) {
  for (const double way : {-1.0, 1.0}) {
    const Point tip = box.Centre() + Point{way * box.width / 2, 0};
    canvas.Line(box.Centre() + Point{way * 11, 0}, tip - Point{way * 9, 0}, {kTcpCyan, 2.5});
    canvas.FillPolygon({tip, {tip.x - way * 11, box.y}, {tip.x - way * 11, box.Bottom()}}, kTcpCyan);
  }
}

Element TextField(Rect box, double size, bool centred = false) {
  return {.kind = Element::Kind::String,
          .box = box,
          .font = "VeltraneK40TCP",
          .font_size = size,
          .color = kTcpWhite,
          .centred = centred};
}

void AddLine(std::vector<Element>& elements, Side side, int line) {
  const bool left = side == Side::Left;
  const double data_x = !left ? 191 : line == 0 ? 32 : 36;
  const bool wide = left && line == 0;
  const Element data = TextField({data_x, kDataY[line], wide ? 390 : 180, 50}, kLarge);
  elements.insert(elements.end(), {TextField({left ? data_x : 201, kLabelY[line], wide ? 276 : 170, 50}, kSmall), data,
                                   data, TextField({left ? 20 : 206, kDataY[line], 180, 50}, kLarge)});
}

void AddFields(std::vector<Element>& elements) {
  for (const double y : kArrowsY) {
    const Rect box{167, y, 73, 11};
    elements.push_back({.box = box, .paint = [box](Canvas& canvas) { DrawTransferArrows(canvas, box); }});
  }
  elements.insert(elements.end(), {TextField({23, 24, 363, 40}, 20, true), TextField({323, 31, 50, 30}, 14, true),
                                   TextField({50, 120, 300, 50}, kLarge), TextField({100, 170, 300, 50}, kLarge),
                                   TextField({20, 263, 240, 55}, 21)});
  for (int line = 0; line < 3; ++line) elements.push_back(TextField({167, kDataY[line], 75, 50}, kLarge, true));
  for (const Side side : kSides) {
    for (int line = 0; line < 4; ++line) AddLine(elements, side, line);
  }
}

TcpFields FieldsOf(std::span<Element> elements) {
  const auto field = [&](int index) { return TcpField(elements[index]); };
  const auto line = [&](int number) {
    const int first = kLines + 4 * number;
    return TcpLine{field(first), field(first + 1), field(first + 2), field(first + 3)};
  };
  return {{line(0), line(1), line(2), line(3)},
          {line(4), line(5), line(6), line(7)},
          {field(kCentre), field(kCentre + 1), field(kCentre + 2)}};
}

struct Heading {
  TcpPage page;
  const char* title;
  const char* number = "";
};
constexpr Heading kHeadings[] = {
    {TcpPage::VhfRadios, "VHF", "1/2"},
    {TcpPage::VhfStored, "VHF", "2/2"},
    {TcpPage::Hf, "HF"},
    {TcpPage::SatPhone, "SAT-PHONE"},
    {TcpPage::Cabin, "CABIN INTERPHONE"},
    {TcpPage::Gpws, "GPWS"},
    {TcpPage::WeatherRadar, "WEATHER RADAR"},
    {TcpPage::Transponder, "TRANSPONDER"},
    {TcpPage::AltnNav, "ALTN NAV", "1/2"},
    {TcpPage::AltnNavRadio, "ALTN NAV RADIO", "2/2"},
    {TcpPage::Menu, "MENU", "V1.2.1"},
};

// Only the captain's panel shows the software's version.
void WriteHeading(std::span<Element> elements, const TcpScreen& screen) {
  const Heading& heading = *std::ranges::find(kHeadings, screen.tcp_page, &Heading::page);
  elements[kTitle].text = heading.title;
  if (screen.tcp_page != TcpPage::Menu || NumberOf(screen) == 1) elements[kPageNumber].text = heading.number;
}

// A save that the file refused, on one line of the message's length: the reason where there is one.
std::string MemoryNotSavedText(FileFault why) {
  return why == FileFault::None ? "MEMORY NOT SAVED" : std::string("MEMORY ") + FaultText(why);
}

std::string EntryLineText(const TcpScreen& screen) {
  constexpr const char* kStations[] = {"", "DOOR 1/2", "PA CALL", "GND CREW", "GALLEY FWD"};
  if (tcp_radios.tcp_cabin_call != CabinCall::None) return kStations[static_cast<int>(tcp_radios.tcp_cabin_call)];
  if (screen.tcp_msg_invalid) return "INVALID ENTRY";
  if (screen.tcp_msg_inactive) return "FUNCTION INACTIVE";
  if (screen.tcp_msg_not_saved) return MemoryNotSavedText(*screen.tcp_msg_not_saved);
  return screen.tcp_clear_mode ? "CLEAR" : screen.tcp_entry;
}

void ShowStartUp(std::span<Element> elements, const TcpScreen& screen) {
  for (const int shown : {kTitle, kStartUpMessage, kStartUpMessage + 1}) elements[shown].hidden = false;
  if (screen.tcp_page != (NumberOf(screen) == 3 ? TcpPage::Transponder : TcpPage::Cabin)) return;
  elements[kStartUpMessage].text = "SYSTEM NOT AVAILABLE";
  elements[kStartUpMessage + 1].text = "ON THIS PANEL";
}

void ShowPage(std::span<Element> elements, const TcpScreen& screen) {
  elements[kArrows + static_cast<int>(tcp_radios.tcp_vhf_select)].hidden = screen.tcp_page != TcpPage::VhfRadios;
  elements[kTitle].hidden = elements[kPageNumber].hidden = false;
  for (Element& field : elements.subspan(kEntryLine)) {
    field.hidden = false;
    field.text.clear();
  }
  elements[kEntryLine].text = EntryLineText(screen);
  WriteTcpPage(FieldsOf(elements), screen);
}

// All that a screen's picture is made of but its fields' colours, which the picture itself carries. Writing the
// picture twice from the same inputs leaves it as the first writing did, so that it is written only when they change.
// The alternate navigation page shows the present position and is written on every frame.
struct ScreenInputs {
  TcpScreen screen;
  TcpRadios radios;
  TcpSettings settings;
  std::array<double, 8> stored_frequencies{};
  std::array<std::uint64_t, 6> bits{};  // of the values that the page shows, so that -0 differs from 0

  bool operator==(const ScreenInputs&) const = default;
};

std::uint64_t BitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

std::array<std::uint64_t, 6> ShownValueBits(const TcpScreen& screen) {
  std::array<double, 4> read{};
  switch (screen.tcp_page) {
    case TcpPage::VhfRadios:
      read = {ReadComActiveMhz(Side::Left), ReadComStandbyMhz(Side::Left), ReadComActiveMhz(Side::Right),
              ReadComStandbyMhz(Side::Right)};
      break;
    case TcpPage::Transponder: read[0] = ReadTransponderCode(); break;
    case TcpPage::AltnNavRadio: read = {ReadNav1ActiveMhz(), ReadNav1Course()}; break;
    default: break;
  }
  return {BitsOf(tcp_radios.tcp_data_freq),
          BitsOf(tcp_settings.wxr_tilt),
          BitsOf(read[0]),
          BitsOf(read[1]),
          BitsOf(read[2]),
          BitsOf(read[3])};
}

// False when the screen already shows what these inputs make.
bool TakeInputs(std::optional<ScreenInputs>& last, const TcpScreen& screen) {
  if (screen.tcp_page == TcpPage::AltnNav) {
    last.reset();
    return true;
  }
  ScreenInputs inputs{screen, tcp_radios, tcp_settings, tcp_stored_freq, ShownValueBits(screen)};
  if (inputs == last) return false;
  last = std::move(inputs);
  return true;
}

void UpdateTcpScreen(std::span<Element> elements, const TcpScreen& screen) {
  for (Element& element : elements.subspan(kArrows)) element.hidden = true;
  if (screen.tcp_screen_state == 0) return;
  WriteHeading(elements, screen);
  if (screen.tcp_screen_state != kTcpScreenReady) return ShowStartUp(elements, screen);
  ShowPage(elements, screen);
}

}  // namespace

Gauge TcpScreenGauge(int screen_number) {
  Gauge gauge = PanelGauge(Format("TCP_Screen_%d", screen_number), kScreenSize, DrawGlass);
  AddFields(gauge.elements);
  gauge.on_service = [&screen = tcp_screens.at(screen_number - 1), shown = std::optional<ScreenInputs>(),
                      elements = static_cast<const Element*>(nullptr)](Gauge& placed, Service service) mutable {
    if (service != Service::PreDraw) return;
    // A gauge placed again starts from its own first picture.
    if (std::exchange(elements, placed.elements.data()) != placed.elements.data()) shown.reset();
    if (TakeInputs(shown, screen)) UpdateTcpScreen(placed.elements, screen);
  };
  return gauge;
}

}  // namespace k40::fbw
