// The windows of the mode control panel, and the diagnostics beside it.
#include <cmath>
#include <string>

#include "fbw/autoflight/state.h"
#include "fbw/mcp_panel/layers.h"
#include "fbw/readers.h"
#include "fbw/readout_text.h"
#include "fbw/thrust/state.h"
#include "interface/autoflight.h"
#include "interface/overhead.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

struct Lettering {
  const char* font;
  double size;
  bool centred;
};
constexpr Lettering kDigits{"Quartz", 24, true};
constexpr Lettering kSmallDigits{"Quartz", 16, true};
constexpr Lettering kReference{"Arial", 9, true};
constexpr Lettering kDiagnostic{"Arial", 15, false};

bool light_test_on = false;  // as the panel's pass began
// The constant exists for its initialiser, which hands the flag to `start_values` when the program
// loads.
[[maybe_unused]] const bool kept = start_values.Keep(light_test_on);

bool Always() { return true; }
bool IsLightTestOn() { return light_test_on; }

// The light test shows its eights for two seconds in three.
std::string UnlessTested(std::string text, const char* eights) {
  if (!IsLightTestOn()) return text;
  // At 31.5 seconds the remainder is 1.5 and the eights show; at 32 it is 2 and the window goes
  // blank for a second.
  return std::fmod(ReadToken(Token::LocalSecond), 3) < 2 ? eights : "";
}

std::string SpeedText() {
  // Mach shows two decimals and a fixed last zero: 0.84 becomes 84 and reads .840. An airspeed
  // gets a leading blank where Mach has its point.
  return UnlessTested(mcp.mach_select ? "." + FixedPoint(100 * ReadAutopilotMachLock(), 0, 2) + "0"
                                      : " " + FixedPoint(Plausible(ReadAutopilotAirspeedLock(), 0, 999, 0), 0, 3),
                      "888");
}

std::string HeadingText() {
  const double heading = ReadAutopilotHeadingLock();
  // Below half a degree the heading would round to 000, so north is written as 360, which is also
  // what 359.7 rounds to. Others are filled with zeros: 7 reads 007.
  return UnlessTested(heading < 0.5 ? "360" : FixedPoint(heading, 0, 3, Padding::Zeros), "888");
}

// The width of five counts the sign, so 800 reads +0800 and lines up with the eights of the test.
std::string VerticalSpeedText() { return UnlessTested(Format("%+05.0f", ReadAutopilotVerticalHold()), "+8888"); }
// Whole tenths, so that steps which add up to nothing do not read -0.0.
std::string PathAngleText() { return Format("%+03.1f", Round(10 * mcp.fpa_tgt) / 10.0); }
std::string AltitudeText() { return UnlessTested(FixedPoint(ReadAutopilotAltitudeLock(), 0, 5), "88888"); }

// Speed intervention hands the window back to the pilot while VNAV stays engaged.
bool VnavOwnsSpeed() { return InVnav() && !mcp.spd_intv; }
// Under VNAV the window also opens when there is no VNAV speed kept. The IAS and MACH labels ask
// VnavOwnsSpeed alone and stay dark then.
bool ShowsSpeed() { return !VnavOwnsSpeed() || guidance.vnav_spd_kept == kNoVnavSpeed; }
bool ShowsVerticalSpeed() { return autoflight.vert_mode == VertMode::VerticalSpeed || IsLightTestOn(); }
// This readout shares its box with the vertical speed, so the two rules must never both hold. In
// the test the vertical speed carries the eights and the path angle gives way, even in Fpa.
bool ShowsPathAngle() { return autoflight.vert_mode == VertMode::Fpa && !IsLightTestOn(); }

struct Readout {
  Rect box;
  Lettering lettering;
  std::string (*text)();
  bool (*shown)();
};
constexpr Readout kReadouts[] = {
    {{175, 37, 53, 24}, kDigits, SpeedText, ShowsSpeed},
    {{424, 37, 40, 24}, kDigits, HeadingText, Always},
    {{567, 36, 62, 25}, kDigits, VerticalSpeedText, ShowsVerticalSpeed},
    {{567, 36, 62, 25}, kDigits, PathAngleText, ShowsPathAngle},
    {{685, 38, 70, 25}, kDigits, AltitudeText, Always},
    // The lower row lights only in the test.
    {{201, 60, 27, 24}, kSmallDigits, [] { return UnlessTested("250", "888"); }, IsLightTestOn},
    {{437, 60, 27, 24}, kSmallDigits, [] { return UnlessTested("360", "888"); }, IsLightTestOn},
    {{710, 60, 45, 25}, kSmallDigits, [] { return UnlessTested("18000", "88888"); }, IsLightTestOn},
};

struct Reference {
  Rect box;
  const char* text;
  bool (*shown)();
};
// Outside the test one label of each pair shows, by the selected reference; in the test both do.
// IAS and MACH stay dark while VNAV owns the speed, test or not.
constexpr Reference kReferences[] = {
    {{143, 40, 28, 10}, "IAS", [] { return !VnavOwnsSpeed() && (!mcp.mach_select || IsLightTestOn()); }},
    {{143, 48, 36, 10}, "MACH", [] { return !VnavOwnsSpeed() && (mcp.mach_select || IsLightTestOn()); }},
    {{377, 40, 30, 10}, "HDG", [] { return !mcp.hdg_trk_select || IsLightTestOn(); }},
    {{376, 48, 30, 10}, "TRK", [] { return mcp.hdg_trk_select || IsLightTestOn(); }},
    {{530, 38, 30, 10}, "V/S", [] { return !mcp.fpa_select || IsLightTestOn(); }},
    {{530, 48, 30, 10}, "FPA", [] { return mcp.fpa_select || IsLightTestOn(); }},
    {{180, 65, 14, 10}, "UL", IsLightTestOn},
    {{390, 65, 35, 10}, "UL RL", IsLightTestOn},
    {{685, 65, 14, 10}, "UL", IsLightTestOn},
};

// The mode readouts say what the flight mode annunciator says: the modes as published, not the ones the laws keep
// for themselves without an annunciation (wings level on the runway, or altitude hold with nothing engaged).
std::string VerticalModeText() {
  // The published value is a number, cut to a whole one before the cast. One that matches no case
  // ends at the dashes, so the line always says something.
  switch (static_cast<VertMode>(Truncate(ReadNamed(kApVertMode)))) {
    case VertMode::Alt: return "VERT MODE: ALT";
    case VertMode::VerticalSpeed: return "VERT MODE: V/S";
    case VertMode::Fpa: return "VERT MODE: FPA";
    case VertMode::FlchSpd: return "VERT MODE: FLCH SPD";
    case VertMode::VnavSpd: return "VERT MODE: VNAV SPD";
    case VertMode::VnavPth: return "VERT MODE: VNAV PTH";
    case VertMode::Toga: return "VERT MODE: TOGA";
    // Both ways of flying an approach's descent read as APP, after the key that asks for it.
    case VertMode::GlideSlope:
    case VertMode::GlidePath: return "VERT MODE: APP";
    case VertMode::Flare: return "VERT MODE: FLARE";
    default: return "VERT MODE: -------";
  }
}

std::string LateralModeText() {
  switch (static_cast<LatMode>(Truncate(ReadNamed(kApLatMode)))) {
    case LatMode::Att: return "LAT MODE:  BANK HLD";
    case LatMode::HdgHold: return "LAT MODE:  HDG HLD";
    case LatMode::HdgSel: return "LAT MODE:  HDG SEL";
    case LatMode::TrkHold: return "LAT MODE:  TRK HLD";
    case LatMode::TrkSel: return "LAT MODE:  TRK SEL";
    case LatMode::Lnav: return "LAT MODE:  LNAV";
    case LatMode::Loc: return "LAT MODE:  LOC";
    case LatMode::Fac: return "LAT MODE:  FAC";
    case LatMode::Rollout: return "LAT MODE:  ROLLOUT";
    case LatMode::Toga: return "LAT MODE:  TOGA";
    default: return "LAT MODE:  -------";
  }
}

// Five characters at least: 0.5 reads 0.500, as wide as the 0.000 of the fixed lines.
std::string Thousandths(double value) { return FixedPoint(value, 3, 5); }

// A line with a fixed text has no value.
struct DiagnosticLine {
  // Null marks a fixed line: TextElement then sets no update and the text stays as built.
  std::string (*value)();
  const char* fixed = "";
};
constexpr DiagnosticLine kDiagnosticLines[] = {
    {[] { return std::string(autoflight.ap_engaged ? "AP ON" : "AP OFF"); }},
    {VerticalModeText},
    {LateralModeText},
    {[] { return "THROTTLE: " + Thousandths(throttles.mean_lever); }},
    {nullptr, "ACTUAL CN1 LO:0.000"},
    {nullptr, "ACTUAL CN1 HI:0.000"},
    {[] { return "IAP: " + Thousandths(engine_model.inv_delta); }},
    {nullptr, "ACTUAL CN1: 0.000"},
    {[] { return "N1 PRED:" + Thousandths(engine_model.cmd_n1.left); }},
};

// Without a function the text never changes.
Element TextElement(Rect box, const Lettering& lettering, std::string (*text)(), const char* fixed = "") {
  Element element{.kind = Element::Kind::String,
                  .box = box,
                  .text = fixed,
                  .font = lettering.font,
                  .font_size = lettering.size,
                  .color = {250, 250, 250},
                  .centred = lettering.centred};
  if (text) {
    // The function pointer is captured by value, since the parameter is gone by the time the
    // element is updated.
    element.update = [text](Element& shown) {
      std::string value = text();
      // The new text is worked out in full and stored only if it differs, so an unchanged readout
      // is left untouched.
      if (value != shown.text) shown.text = std::move(value);
    };
  }
  return element;
}

}  // namespace

// One reading serves the whole pass, so the rules that show a window and the text inside it agree
// even if the switch moves meanwhile. Only a value of exactly 1 counts as the test.
void ReadMcpLightTest() { light_test_on = ReadNamed(kIndicatorLightsTestSwitch) == 1; }

std::vector<McpElement> McpTexts() {
  std::vector<McpElement> texts;
  for (const Readout& readout : kReadouts) {
    texts.push_back({TextElement(readout.box, readout.lettering, readout.text), readout.shown});
  }
  for (const Reference& reference : kReferences) {
    texts.push_back({TextElement(reference.box, kReference, nullptr, reference.text), reference.shown});
  }
  Rect line{870, 15, 200, 25};
  for (const DiagnosticLine& diagnostic : kDiagnosticLines) {
    texts.push_back({TextElement(line, kDiagnostic, diagnostic.value, diagnostic.fixed), Always});
    line.y += 20;
  }
  return texts;
}

}  // namespace k40::fbw
