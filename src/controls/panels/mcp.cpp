// The mode control panel.
#include "controls/actions/mcp.h"

#include <algorithm>

#include "common/config.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state/autoflight.h"
#include "controls/state/electrical.h"
#include "fmc/state.h"
#include "interface/glareshield.h"
#include "platform/aircraft.h"
#include "platform/variables.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using namespace artwork;

// Draws the mode control panel and builds its click boxes. Tables of keys, windows and small
// buttons feed both DrawMcp and McpGauge, so moving an entry moves its picture and its click area
// together. Modes, digits and switch positions are read afresh from the shared autoflight state,
// the host autopilot and the tokens whenever the panel is drawn. Clicks go straight to the action
// handlers, so a change shows here only once it has reached that shared state.
constexpr Size kSize{780, 185};
constexpr double kLabelSize = 8;
constexpr Color kDigits{252, 252, 252};

// The windows and the lamps light from the battery on, as the other glareshield lamps do.
bool IsLit() { return electrical.power_level >= kBatteryPower; }

// An armed mode counts as much as an active one, so a key lights when its mode arms and stays lit
// as the mode takes over.
bool IsSelected(LatMode mode) { return autoflight.ap_lat_mode == mode || autoflight.ap_lat_mode_armed == mode; }
bool IsSelected(VertMode mode) { return autoflight.ap_vert_mode == mode || autoflight.ap_vert_mode_armed == mode; }
// Unlike IsSelected, this looks at the active mode alone. While VNAV is only armed its key is lit,
// but the speed and vertical speed windows keep their digits.
bool IsInVnav() { return autoflight.ap_vert_mode == VertMode::VnavSpd || autoflight.ap_vert_mode == VertMode::VnavPth; }
// Host autopilot flags count only while the panel follows that autopilot; otherwise they cannot
// light anything, whatever they hold.
bool HostShows(bool flag) { return McpFollowsHostAutopilot() && flag; }

bool IsAutopilotLit() {
  return autoflight.ap_engaged.left || autoflight.ap_engaged.right || HostShows(host_ap.ap_master_prev);
}

bool IsAutothrottleLit() {
  const AtMode mode = autoflight.at_mode;
  return mode == AtMode::Spd || mode == AtMode::ThrRef || mode == AtMode::N1Hold ||
         HostShows(host_ap.ap_mach_hold || host_ap.ap_speed_hold);
}

struct ModeKey {
  Point corner;
  const char* name;
  void (*press)();
  // Tells only whether the mode calls for light. DrawMcp tests the power first, so these functions
  // need not.
  bool (*lit)();

  constexpr Rect Box() const { return {corner.x, corner.y, 38, 22}; }
};

constexpr ModeKey kModeKeys[] = {
    {{16, 38}, "A/P", OnMcpApButton, IsAutopilotLit},
    {{86, 146}, "A/T", OnMcpAtButton, IsAutothrottleLit},
    {{238, 70},
     "LNAV",
     OnMcpLnavButton,
     [] { return IsSelected(LatMode::Lnav) || (config.LnavDefAp && lnav.lnav_engaged); }},
    {{238, 108},
     "VNAV",
     OnMcpVnavButton,
     [] { return IsSelected(VertMode::VnavSpd) || IsSelected(VertMode::VnavPth); }},
    {{238, 146}, "FLCH", OnMcpFlchButton, [] { return IsSelected(VertMode::FlchSpd); }},
    {{385, 146}, "HOLD", OnMcpHdgHoldButton, [] { return IsSelected(LatMode::HdgHold); }},
    {{586, 146}, "V/S", OnMcpVsButton, [] { return IsSelected(VertMode::VerticalSpeed); }},
    {{665, 146},
     "HOLD",
     OnMcpAltHoldButton,
     [] { return IsSelected(VertMode::Alt) || HostShows(host_ap.ap_alt_hold); }},
    {{728, 108}, "LOC", OnMcpLocButton, [] { return IsSelected(LatMode::Loc); }},
    {{728, 146},
     "APP",
     OnMcpAppButton,
     [] { return IsSelected(VertMode::GlideSlope) || HostShows(host_ap.ap_approach_hold); }},
};

// A default Reading has neither reference nor digits, which is how a window is blanked.
struct Reading {
  const char* reference = "";
  std::string digits;
};

// In Mach, 0.84 is scaled to 84 and printed as .840: the last zero is fixed text, not a measured
// digit.
Reading McpSpeedText() {
  if (IsInVnav()) return {};
  // In hundredths, as the autoflight computer's own panel shows it.
  if (IsMcpSpeedInMach()) return {"MACH", Format(".%2.0f0", 100 * ReadToken(Token::DialledMach))};
  // The limits 0 and 999 match the three-digit field, which pads with zeros: 95 shows as 095.
  return {"IAS", Format("%03.0f", Plausible(ReadToken(Token::DialledSpeed), 0, 999, 0))};
}

Reading McpHeadingText() {
  // Only active LNAV blanks the window, so the heading can still be read while LNAV is armed.
  if (autoflight.ap_lat_mode == LatMode::Lnav) return {};
  // Rounding has to come before the test for zero. A heading of 0.3 becomes 0 and shows as 360;
  // unrounded, it would miss the test and print as 000.
  const double heading = Wrap360(Round(ReadToken(Token::DialledHeading)));
  return {autoflight.mcp_hdg_trk ? "TRK" : "HDG", Format("%03.0f", heading == 0 ? 360 : heading)};
}

Reading McpVsText() {
  if (IsInVnav()) return {};
  // The four places include a minus sign: 700 shows as 0700 and -700 as -700, while -1800 takes
  // five characters.
  return {"V/S", Format("%04d", Truncate(LimitMagnitude(ReadToken(Token::DialledClimbRate), 9900)))};
}

// The fraction is dropped, not rounded, and short values are padded to five digits, so 5000 shows
// as 05000.
Reading McpAltitudeText() { return {"", Format("%05d", Truncate(host_ap.apalt))}; }

// A window's value is dialled by clicking on it, or under its digits: the left half decreases, the right increases.
// The halves meet in the middle of the digits, and reach out to the ends of the glass, its label included.
struct DialWindow {
  Rect glass;
  // The area of the digits, which may hang below the glass to take in the plus and minus marks.
  Rect dial;
  Reading (*read)();
  // Here and in the helpers below, way is -1 for the decreasing half and 1 for the increasing
  // half.
  void (*turn)(int way, Click click);

  constexpr Rect DialHalf(int way) const {
    const double width = dial.width / 2;
    // The right half starts one unit after the left one ends, so the two never share an edge. The
    // speed dial, 42 wide from x 178, splits into 178 to 199 and 200 to 221.
    return {way < 0 ? dial.x : dial.x + width + 1, dial.y, width, dial.height};
  }
  // Widens a half outwards only, leaving its inner edge alone. For the speed window the left half
  // grows to 134 to 199 and the right half to 200 to 224, the ends of the glass. Taking the
  // outermost edge keeps the whole half where the dial already reaches as far as the glass.
  constexpr Rect ClickHalf(int way) const {
    const Rect half = DialHalf(way);
    const double left = std::min(half.x, glass.x);
    const double right = std::max(half.Right(), glass.Right());
    return way < 0 ? Rect{left, half.y, half.Right() - left, half.height}
                   : Rect{half.x, half.y, right - half.x, half.height};
  }
};

// The vertical speed dial is 26 high where the others are 44, so it ends above the marks and
// clicks on those marks do not reach it.
constexpr DialWindow kWindows[] = {
    {{134, 32, 90, 26}, {178, 32, 42, 44}, McpSpeedText, OnMcpSpeedKnob},
    {{354, 32, 88, 26}, {396, 32, 42, 44}, McpHeadingText, OnMcpHeadingKnob},
    {{497, 32, 106, 26}, {529, 31, 70, 26}, McpVsText, OnMcpVsWheel},
    {{631, 32, 88, 26}, {631, 32, 88, 44}, McpAltitudeText, OnMcpAltitudeKnob},
};

constexpr Rect kFlightDirectorSwitch{24, 127, 27, 28};
constexpr Rect kArmSwitches{62, 33, 48, 33};
constexpr Rect kSpareKey{86, 108, 38, 22};
constexpr Rect kSpeedKnob{165, 113, 30, 34};
constexpr Rect kSpeedTransfer{234, 35, 30, 34};
constexpr Rect kDisengageBar{286, 149, 75, 26};
constexpr Rect kHeadingKnob{378, 88, 40, 40};
constexpr Rect kVsWheel{535, 78, 34, 72};
constexpr Rect kAltitudeKnob{660, 92, 40, 40};

struct SmallButton {
  Rect box;
  void (*press)();
  const char* before;  // the words beside it
  const char* after;
};

// Two of these share OnMcpHdgTrkSwitch: the one between HDG and TRK, and the one under the HDG/TRK
// label, which needs no words of its own.
constexpr SmallButton kSmallButtons[] = {
    {{168, 5, 17, 13}, OnMcpIasMachButton, "IAS", "MACH"},
    {{265, 11, 17, 17}, OnMcpClbConButton, "CLB", "CON"},
    {{391, 5, 17, 13}, OnMcpHdgTrkSwitch, "HDG", "TRK"},
    {{735, 34, 17, 13}, OnMcpHdgTrkSwitch, "", ""},
};

struct Label {
  const char* text;
  Point centre;
};

constexpr Label kLabels[] = {
    {"F/D\nON", {37.5, 106}}, {"OFF", {37.5, 174}},      {"A/T ARM", {86, 13}}, {"L", {74, 24}},
    {"R", {98, 24}},          {"OFF", {86, 74}},         {"SPEED", {180, 100}}, {"A/P\nDISENGAGE", {323, 136}},
    {"HEADING", {398, 81}},   {"VERT SPEED", {550, 20}}, {"DOWN", {588, 86}},   {"UP", {582, 136}},
    {"ALTITUDE", {675, 20}},  {"HDG/TRK", {748, 25}},
};

void DrawDialWindow(Canvas& canvas, const DialWindow& window) {
  DrawWindow(canvas, window.glass);
  // Without power the window's read function is not called at all; the glass and the marks are
  // still drawn.
  const Reading reading = IsLit() ? window.read() : Reading{};
  const double middle = window.glass.Centre().y;
  // The reference is centred between the left ends of glass and dial, at x 156 for the speed
  // window.
  DrawLabel(canvas, reading.reference, {(window.glass.x + window.dial.x) / 2, middle}, 10, kDigits);
  if (!reading.digits.empty()) {
    canvas.CentredText(reading.digits, {window.dial.Centre().x, middle}, {kDigits, 24, false, "Quartz"});
  }
  for (const int way : {-1, 1}) {
    // Where the dial ends with the glass, the marks only point at its halves.
    const Point mark{window.DialHalf(way).Centre().x, window.glass.Bottom() + 10};
    // The marks sit at y 68. Three dials reach down to 76 and get a key behind each mark; the
    // vertical speed dial ends at 57 and gets none.
    if (window.dial.Contains(mark)) DrawKey(canvas, {mark.x - 9, mark.y - 6, 18, 12}, "");
    DrawPlusOrMinus(canvas, mark, 3, way);
  }
}

void DrawSmallButton(Canvas& canvas, const SmallButton& button) {
  const Point centre = button.box.Centre();
  const double radius = button.box.height / 2 + 1;
  // Half the word's width is added to the distance, so the gap between button and word stays 3
  // however long the word is.
  const auto beside = [&](const char* word) { return Point{radius + 3 + LabelWidth(word, kLabelSize) / 2, 0}; };
  DrawRoundButton(canvas, centre, radius);
  DrawLabel(canvas, button.before, centre - beside(button.before), kLabelSize);
  DrawLabel(canvas, button.after, centre + beside(button.after), kLabelSize);
}

void DrawSwitches(Canvas& canvas) {
  const auto lever = [](bool on) { return on ? Lever::Up : Lever::Down; };
  // Large enough to tell up from down at a glance on a whole flight deck.
  DrawToggle(canvas, kFlightDirectorSwitch.Centre(), 13, lever(autoflight.fd_switch[Side::Capt]));
  // One switch with two levers: a bar joins them.
  const bool armed = autoflight.at_armed.left || HostShows(ReadFlag(Token::HostAtArmed));
  // The levers stand at x 74 and 98, under the L and R labels. Both are drawn from the one armed
  // value, so they cannot disagree.
  const Point left = kArmSwitches.Centre() - Point{12, 0};
  const Point right = kArmSwitches.Centre() + Point{12, 0};
  for (const Point nut : {left, right}) DrawToggle(canvas, nut, 11, lever(armed));
  DrawGangBar(canvas, left, right, 11, lever(armed));
}

void DrawMcp(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  for (const double x : {60, 470, 628}) DrawSeam(canvas, {x, 76}, {x, 176});
  for (const Label& label : kLabels) DrawLabel(canvas, label.text, label.centre, kLabelSize);
  for (const DialWindow& window : kWindows) DrawDialWindow(canvas, window);
  for (const ModeKey& key : kModeKeys) DrawModeKey(canvas, key.Box(), key.name, IsLit() && key.lit());
  for (const SmallButton& button : kSmallButtons) DrawSmallButton(canvas, button);
  DrawSwitches(canvas);
  // Truncation makes a fraction such as 0.6 count as 0, so the bar is not drawn as set until the
  // variable reaches 1.
  DrawDisengageBar(canvas, kDisengageBar, Truncate(ReadNamed(kApDisengageBar)) != 0);
  DrawKey(canvas, kSpareKey, "");
  DrawRoundButton(canvas, kSpeedTransfer.Centre(), 14, "XFR");
  DrawKnob(canvas, kSpeedKnob.Centre(), 20);
  DrawKnob(canvas, kHeadingKnob.Centre(), 20, "SEL");
  DrawThumbwheel(canvas, kVsWheel);
  DrawKnob(canvas, kAltitudeKnob.Centre(), 20, "PUSH");
}

}  // namespace

Gauge McpGauge() {
  Gauge gauge = PanelGauge("MCP", kSize, DrawMcp);
  // This assignment replaces the whole list, so the loops that append to it must come after. The
  // last three boxes have no handler: speed and vertical speed are turned at their windows.
  gauge.mouse_rects = {
      PushBox(kFlightDirectorSwitch, OnMcpFdSwitch),
      PushBox(kArmSwitches, OnMcpAtArmSwitch),
      PushBox(kSpeedTransfer, OnMcpSpeedKnobPush),
      PushBox(kDisengageBar, OnAutopilotDisengageBar),
      PushBox(kHeadingKnob, OnMcpHdgSelButton),
      PushBox(kAltitudeKnob, [] { ApplyAltitudeIntervention(0); }),
      PushBox(kSpareKey),
      PushBox(kSpeedKnob),
      PushBox(kVsWheel),
  };
  for (const ModeKey& key : kModeKeys) gauge.mouse_rects.push_back(PushBox(key.Box(), key.press));
  for (const SmallButton& button : kSmallButtons) gauge.mouse_rects.push_back(PushBox(button.box, button.press));
  for (const DialWindow& window : kWindows) {
    for (const int way : {-1, 1}) {
      // The handler runs long after this loop. It can hold a reference to the window because
      // kWindows lasts as long as the program, but must copy way, which ends with each pass.
      const auto turn = [&window, way](Click click) { window.turn(way, click); };
      const MouseRect half = TurnBox(window.ClickHalf(way), turn, mouse::kEitherClick | mouse::kRepeat);
      gauge.mouse_rects.push_back(WithCursor(way < 0 ? Cursor::DownArrow : Cursor::UpArrow, half));
    }
  }
  return gauge;
}

}  // namespace k40::deck
